#pragma once

#include "gui/dialog/PageRowsTableModel.h"

// The pages of a presentation as the bitmap export options edit them, in
// place on the pages: id, border paint, border style and page duration. The
// first row, "Change All Pages", is a page of its own; what is set there
// goes to every page and to the presentation's defaults for new pages.
class BitmapPagesTableModel : public PageRowsTableModel
{
    Q_OBJECT

public:
    enum Column { NUMBER, PAGE_ID, BORDER_PAINT, BORDER_STYLE, PAGE_DURATION, COLUMN_COUNT };

    explicit BitmapPagesTableModel(const PresentationModelPtr &presentation, QObject *parent = nullptr);

    const QStringList &columnNames() const override;

    // The row number (int), the id, the paint (PaintAgentPtr), the stroke
    // (GenericStrokePtr), the duration (double).
    QVariant getValueAt(int row, int column) const override;
    // On a page row: id, paint and duration; the style with a border paint.
    // On the first row everything but the number and the id.
    bool isCellEditable(int row, int column) const override;
    void applyToAllPages(int column) override;
    bool isBooleanColumn(int) const override { return false; }

protected:
    // The id follows the identifier rules (a refused one is told); a
    // duration must be a finite number of at least 0.
    bool setPageValue(SlideModel &page, int column, const QVariant &value) override;
};
