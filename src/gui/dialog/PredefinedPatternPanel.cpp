/*
 * Keeps palette buttons in a flow layout and makes the records for the predefined patterns. The
 * layout is the only list of entries: addEntry() and removeEntry() change it and entries() reads
 * the buttons back from it, so its order is the palette's order.
 */
#include "gui/dialog/PredefinedPatternPanel.h"

#include "gui/FlowLayout.h"
#include "gui/dialog/PaintPickerButton.h"
#include "paint/PredefinedXPatternPaintParam.h"

PredefinedPatternPanel::PredefinedPatternPanel(QWidget *parent)
    : QWidget(parent), m_layout(new FlowLayout(this, 3, 1))
{
    m_layout->setLeading(true);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

QList<std::shared_ptr<PredefinedXPatternPaintParam>> PredefinedPatternPanel::createPredefinedRecords()
{
    struct Entry
    {
        int style;
        int spacing;
        float dash; // 0: solid
    };
    // For example {0, 12, 8} gives style 0 with spacing 12 and the dash list {8}, while {0, 12, 0}
    // takes the default line style.
    static constexpr Entry entries[] = {
        {0, 12, 0}, {0, 12, 8}, {1, 12, 0}, {1, 12, 8}, {2, 12, 0}, {2, 12, 8}, {3, 8, 0}, {3, 8, 6},
        {4, 8, 0},  {4, 8, 6},  {5, 12, 0}, {5, 12, 6}, {5, 6, 0},  {6, 12, 0}, {7, 12, 0},
    };
    QList<std::shared_ptr<PredefinedXPatternPaintParam>> records;
    for (const Entry &entry : entries) {
        const BasicStrokeParam line =
            entry.dash > 0 ? BasicStrokeParam(QList<float>{entry.dash}) : PredefinedXPatternPaintParam::defaultLineStyle();
        records.append(std::make_shared<PredefinedXPatternPaintParam>(entry.style, entry.spacing, line));
    }
    return records;
}

void PredefinedPatternPanel::addEntry(PaintPickerButton *button)
{
    m_layout->addWidget(button);
    m_layout->invalidate();
}

void PredefinedPatternPanel::removeEntry(PaintPickerButton *button)
{
    m_layout->removeWidget(button);
    // The button is still a child of the panel until the event loop deletes it, so it is hidden to
    // vanish at once.
    button->hide();
    button->deleteLater();
    m_layout->invalidate();
}

QList<PaintPickerButton *> PredefinedPatternPanel::entries() const
{
    QList<PaintPickerButton *> buttons;
    for (int i = 0; i < m_layout->count(); ++i) {
        // The cast gives null for an item without a widget or with one of another class, and such
        // items are left out.
        if (auto *button = qobject_cast<PaintPickerButton *>(m_layout->itemAt(i)->widget()))
            buttons.append(button);
    }
    return buttons;
}
