#pragma once

#include <QList>
#include <QWidget>

#include <memory>

class FlowLayout;
class PaintPickerButton;
class PredefinedXPatternPaintParam;

// The palette of the textures and patterns panel: its entries in rows from
// the leading edge. It starts empty; the chooser fills it with the
// predefined line patterns and the library textures.
class PredefinedPatternPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PredefinedPatternPanel(QWidget *parent = nullptr);

    // The fifteen line patterns of a new palette, in palette order.
    static QList<std::shared_ptr<PredefinedXPatternPaintParam>> createPredefinedRecords();

    // Appends the entry and lays the palette out again.
    void addEntry(PaintPickerButton *button);
    // Takes the entry out and lays the palette out again; the button is
    // hidden and deleted later, so that it may be removed from its own menu.
    void removeEntry(PaintPickerButton *button);
    // The entries in order.
    QList<PaintPickerButton *> entries() const;

    QSize sizeHint() const override { return {160, 300}; }

private:
    FlowLayout *m_layout;
};
