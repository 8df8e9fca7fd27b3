/*
 * A checkable tool button that draws its own sunken bevel while its border is Lowered. The border
 * is separate from the checked state, so the owner has to set it.
 */
#include "action/configurer/TracerToggle.h"

#include <QIcon>
#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr int bevelWidth = 2;

} // namespace

TracerToggle::TracerToggle(QWidget *parent, Border border) : QToolButton(parent), m_border(border)
{
    setCheckable(true);
    setAutoRaise(true);
    setIcon(QIcon(QStringLiteral(":/icons/mainFrame/trace.png")));
    setToolTip(QStringLiteral("enable/disable recursive tracer tool"));
}

void TracerToggle::setBorder(Border border)
{
    if (m_border == border)
        return;
    m_border = border;
    update();
}

void TracerToggle::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (m_border != Border::Lowered)
        return;
    QPainter painter(this);
    // Drawn after the base class, so the button's own painting does not cover the bevel.
    qDrawShadePanel(&painter, rect(), palette(), true, bevelWidth);
}
