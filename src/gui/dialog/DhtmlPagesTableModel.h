#pragma once

#include "gui/dialog/PageRowsTableModel.h"

// The pages as the slide-show (DHTML) export options edit them, in place:
// id, the page transition's simple DHTML effect and its duration,
// auto-play, page duration, border paint and border style. What is set on
// the first row goes to every page and to the presentation's defaults.
class DhtmlPagesTableModel : public PageRowsTableModel
{
    Q_OBJECT

public:
    enum Column {
        NUMBER,
        PAGE_ID,
        TRANSITION,
        TRANSITION_DURATION,
        AUTOPLAY,
        PAGE_DURATION,
        BORDER_PAINT,
        BORDER_STYLE,
        COLUMN_COUNT
    };

    // The effect of a transition without one, and the cell of a page
    // without a transition.
    static inline const QString DEFAULT_EFFECT = QStringLiteral("default");
    static inline const QString NO_TRANSITION = QStringLiteral(" ");
    // A page without a transition starts one of this many seconds.
    static constexpr float NEW_TRANSITION_DURATION = 2.0f;
    // Auto-play needs a page shown at least this long (seconds).
    static constexpr float SHORTEST_AUTOPLAY = 0.00001f;

    explicit DhtmlPagesTableModel(const PresentationModelPtr &presentation, QObject *parent = nullptr);

    const QStringList &columnNames() const override;

    // The row number (int), id, effect name, transition duration (double, 0
    // without), auto-play (bool), page duration (double), border paint
    // (PaintAgentPtr), border style (GenericStrokePtr).
    QVariant getValueAt(int row, int column) const override;
    bool isCellEditable(int row, int column) const override;
    void applyToAllPages(int column) override;
    bool isBooleanColumn(int column) const override { return column == AUTOPLAY; }


protected:
    bool setPageValue(SlideModel &page, int column, const QVariant &value) override;
};
