/*
 * Paints one book entry by printing it straight onto the widget, in points. showPage only stores a
 * copy of the book and the index and asks for a repaint. paintEvent does the rest with the
 * coordinates from sheetTransform, and prints the entry anew each time.
 */
#include "gui/PrintRenderingPanel.h"

#include "gui/FlowLayout.h"

#include <QPaintEvent>
#include <QPainter>

#include <exception>

PrintRenderingPanel::PrintRenderingPanel(QWidget *parent)
    : QWidget(parent)
{
    new FlowLayout(this, 5, 5);
    // Qt then skips erasing the background, so paintEvent has to fill the exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_dashedStroke = QPen(Qt::black, 1.0, Qt::CustomDashLine);
    // Dash and gap of 6 units (Qt counts them in line widths).
    m_dashedStroke.setDashPattern({6.0, 6.0});
}

void PrintRenderingPanel::showPage(const PrintBook &book, int index)
{
    m_book = book;
    m_index = index;
    update();
}

QTransform PrintRenderingPanel::sheetTransform(const PageFormat &format, const QSizeF &panel)
{
    const double sheetWidth = format.getWidth() + 2 * SHEET_MARGIN;
    const double sheetHeight = format.getHeight() + 2 * SHEET_MARGIN;
    QTransform transform;
    // An empty panel or sheet gives the identity, which avoids dividing by zero below.
    if (sheetWidth <= 0 || sheetHeight <= 0 || panel.isEmpty())
        return transform;
    // Picks the smaller of the two possible scales. Letter is 612 by 792 points and its sheet 648
    // by 828: a panel of 324 by 600 is limited by its width, 324 / 648 = 0.5, and one of 648 by
    // 414 by its height, 414 / 828 = 0.5.
    if (panel.width() / panel.height() <= sheetWidth / sheetHeight) {
        const double s = panel.width() / sheetWidth;
        transform.translate(SHEET_MARGIN * s, (panel.height() - sheetHeight * s) / 2);
        transform.scale(s, s);
    } else {
        const double s = panel.height() / sheetHeight;
        transform.translate((panel.width() - sheetWidth * s) / 2, SHEET_MARGIN * s);
        transform.scale(s, s);
    }
    if (format.getOrientation() == PageFormat::REVERSE_LANDSCAPE) {
        transform.translate(sheetWidth, sheetHeight);
        transform.rotate(180);
    }
    return transform;
}

void PrintRenderingPanel::paintEvent(QPaintEvent *event)
{
    QPainter graphics(this);
    // Filled in widget coordinates; the transform set below would displace this rectangle.
    graphics.fillRect(event->rect(), palette().window());
    if (m_index < 0 || m_index >= m_book.size())
        return;
    const PrintBook::Entry &entry = m_book.at(m_index);
    graphics.setTransform(sheetTransform(entry.format, size()));
    const QRectF paper(0, 0, entry.format.getWidth(), entry.format.getHeight());
    // Keeps the dashed pen out of the page's own painting.
    graphics.save();
    graphics.fillRect(paper, Qt::white);
    graphics.setPen(m_dashedStroke);
    graphics.setBrush(Qt::NoBrush);
    graphics.drawRect(paper);
    graphics.restore();
    if (!entry.printable)
        return;
    // An exception must not pass through Qt's event dispatch, so it ends here.
    try {
        entry.printable->print(graphics, entry.format, m_index);
    } catch (const std::exception &failure) {
        // A page that cannot be painted leaves its sheet blank.
        qWarning("Print preview of page %d failed: %s", m_index + 1, failure.what());
    }
}
