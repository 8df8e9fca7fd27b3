#pragma once

#include "gui/dialog/PageRowsTableModel.h"

// The pages as the SVG export options edit them, in place: id, transition
// (name, reversed, duration), auto-play, page duration, border paint and
// border style. What is set on the first row goes to every page (and, for
// auto-play, duration and border, to the presentation's defaults).
class SvgPagesTableModel : public PageRowsTableModel
{
    Q_OBJECT

public:
    enum Column {
        NUMBER,
        PAGE_ID,
        TRANSITION,
        REVERSED,
        TRANSITION_DURATION,
        AUTOPLAY,
        PAGE_DURATION,
        BORDER_PAINT,
        BORDER_STYLE,
        COLUMN_COUNT
    };

    // The transition cell of a page without a transition.
    static inline const QString NO_TRANSITION = QStringLiteral("default");
    // Auto-play needs a page shown at least this long (seconds).
    static constexpr float SHORTEST_AUTOPLAY = 0.016f;

    explicit SvgPagesTableModel(const PresentationModelPtr &presentation, QObject *parent = nullptr);

    const QStringList &columnNames() const override;

    // The row number (int), id, transition name, reversed (bool),
    // transition duration (double, 0 without), auto-play (bool), page
    // duration (double), border paint (PaintAgentPtr), border style
    // (GenericStrokePtr).
    QVariant getValueAt(int row, int column) const override;
    bool isCellEditable(int row, int column) const override;
    void applyToAllPages(int column) override;
    bool isBooleanColumn(int column) const override { return column == REVERSED || column == AUTOPLAY; }


protected:
    bool setPageValue(SlideModel &page, int column, const QVariant &value) override;

private:
    // A copy of the page's transition, or a new one with the cells' values.
    TransitionCatalogPtr transitionToEdit(const SlideModel &page) const;
};
