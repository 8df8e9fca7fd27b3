/*
 * A sunken line of fixed size, which layouts cannot stretch.
 */
#include "action/configurer/VerticalSeparator.h"

VerticalSeparator::VerticalSeparator(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::VLine);
    setFrameShadow(QFrame::Sunken);
    setFixedSize(2, 16);
}
