/*
 * Fills the base combo from two parallel lists, label and stroke constant at the same index; 0
 * preselects CAP_BUTT.
 */
#include "gui/dialog/EndCapCombo.h"

#include "stroke/GenericStroke.h"

EndCapCombo::EndCapCombo(QWidget *parent)
    : StrokeConstantCombo({QStringLiteral("CAP_BUTT"), QStringLiteral("CAP_SQUARE"), QStringLiteral("CAP_ROUND")},
                          {GenericStroke::CAP_BUTT, GenericStroke::CAP_SQUARE, GenericStroke::CAP_ROUND}, 0, parent)
{
}
