/*
 * Shows a symbol centred in a fixed cell and keeps its entity text; painting leaves out QLabel's
 * own text drawing.
 */
#include "gui/XUnicodeLabel.h"

#include "util/FontResolver.h"

#include <QPainter>

XUnicodeLabel::XUnicodeLabel(const QString &symbol, const QString &entity, QWidget *parent)
    : QLabel(symbol, parent), m_entity(entity)
{
    QFont font(FontResolver::resolveFamily(QStringLiteral("Dialog")));
    // A pixel size, unlike a point size, does not grow with the screen's resolution, so the glyph
    // keeps its proportion to the 24 by 24 cell.
    font.setPixelSize(14);
    setFont(font);
    setAlignment(Qt::AlignCenter);
    setFixedSize(24, 24);
}

void XUnicodeLabel::paintEvent(QPaintEvent *event)
{
    // The frame is the label's; the characters are drawn smooth.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, text());
}
