#pragma once

#include "page/PrintBook.h"

#include <QPen>
#include <QTransform>
#include <QWidget>

// The sheet view of the print preview: one entry of a book printed on a
// white sheet of its paper, with a margin of 18 points on every side,
// fitted into the panel.
class PrintRenderingPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr double SHEET_MARGIN = 18.0;

    explicit PrintRenderingPanel(QWidget *parent = nullptr);

    // Shows the book's entry at the index (none when out of range).
    void showPage(const PrintBook &book, int index);

    // Where the paper of the format stands in a panel of the size: the
    // sheet of (paper + 36) is scaled to the panel's width when the panel is
    // no wider in proportion than the sheet, else to its height, and centred
    // along the other direction. The paper's origin maps to the result's.
    static QTransform sheetTransform(const PageFormat &format, const QSizeF &panel);

    const QPen &getDashedStroke() const { return m_dashedStroke; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PrintBook m_book;
    int m_index = 0;
    QPen m_dashedStroke;
};
