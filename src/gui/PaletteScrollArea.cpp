/*
 * Keeps the palette column as wide as its content. Both size hints take their width from
 * columnWidth, and the fixed horizontal policy holds the column to it. The event filter makes the
 * layout ask again when the vertical bar shows or hides.
 */
#include "gui/PaletteScrollArea.h"

#include <QEvent>
#include <QScrollBar>

PaletteScrollArea::PaletteScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The bar's coming and going changes the width the column needs.
    verticalScrollBar()->installEventFilter(this);
}

int PaletteScrollArea::columnWidth() const
{
    int width = 2 * frameWidth();
    if (const QWidget *content = widget())
        width += content->sizeHint().expandedTo(content->minimumSizeHint()).width();
    // Relative to this area, so the answer also holds before the window is shown. Content 180 wide
    // and a bar 14 wide, without a frame, give 194.
    if (verticalScrollBar()->isVisibleTo(this))
        width += verticalScrollBar()->sizeHint().width();
    return width;
}

QSize PaletteScrollArea::sizeHint() const
{
    const QWidget *content = widget();
    return QSize(columnWidth(), 2 * frameWidth() + (content ? content->sizeHint().height() : 0));
}

QSize PaletteScrollArea::minimumSizeHint() const
{
    return QSize(columnWidth(), QScrollArea::minimumSizeHint().height());
}

bool PaletteScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // Without updateGeometry the layout would keep the width it read before the bar changed.
    if (watched == verticalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
