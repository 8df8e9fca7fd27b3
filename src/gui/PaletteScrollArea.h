#pragma once

#include <QScrollArea>
#include <QSize>

// The scroll area of the main window's palette column: no frame and no
// horizontal scrolling. It is exactly as wide as its widget needs, wider by
// the vertical bar while that bar shows, so that the widget is never
// narrowed or cut at the side; in height it may be as small as the window
// makes it, and the widget, kept at least at its own minimum height, then
// scrolls. Taller than that, the widget takes the whole height.
class PaletteScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit PaletteScrollArea(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The widget's width and, while it shows, the vertical bar's.
    int columnWidth() const;
};
