/*
 * Fills the base combo from parallel lists of labels and stroke constants; index 1 preselects the
 * second entry, JOIN_MITER.
 */
#include "gui/dialog/LineJoinCombo.h"

#include "stroke/GenericStroke.h"

LineJoinCombo::LineJoinCombo(QWidget *parent)
    : StrokeConstantCombo({QStringLiteral("JOIN_BEVEL"), QStringLiteral("JOIN_MITER"), QStringLiteral("JOIN_ROUND")},
                          {GenericStroke::JOIN_BEVEL, GenericStroke::JOIN_MITER, GenericStroke::JOIN_ROUND}, 1,
                          parent)
{
}
