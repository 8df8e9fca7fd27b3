/*
 * Only hands the parent on; the class's overrides sit inline in its header.
 */
#include "gui/dialog/EmptyAdvancedPaintSource.h"

EmptyAdvancedPaintSource::EmptyAdvancedPaintSource(QWidget *parent)
    : AdvancedPaintSource(parent)
{
}
