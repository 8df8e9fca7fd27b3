#pragma once

#include <QColor>
#include <QWidget>

class ColorSelectionModel;
class NamedColorList;
class RecentPalatte;
class ScaleSlider;
class WebPalatte;

// The "Web colors/RGB" tab of the colour chooser: the named colours, the
// colours picked recently, red, green and blue sliders and the web colours.
// It talks to the rest of the chooser only through the selection model.
// Each colour the model takes goes to the front of the recent colours,
// except while a slider is dragged (the drag adds its end colour once) or a
// recent colour is picked.
class NamedColorChooserPanel : public QWidget
{
    Q_OBJECT

public:
    NamedColorChooserPanel(ColorSelectionModel *model, QWidget *parent = nullptr);

    // The tab's title.
    static QString getDisplayName();

    void setRecentSuppressed(bool suppressed) { m_recentSuppressed = suppressed; }

    NamedColorList *colorList() const { return m_list; }
    RecentPalatte *recentPalette() const { return m_recent; }
    WebPalatte *webPalette() const { return m_web; }
    ScaleSlider *redSlider() const { return m_red; }
    ScaleSlider *greenSlider() const { return m_green; }
    ScaleSlider *blueSlider() const { return m_blue; }

private:
    QWidget *makeLeftColumn();
    QWidget *makeSliders();
    ScaleSlider *makeSlider(const QString &name);

    void slidersMoved();
    void updateChooser();
    void sliderPressed();
    void sliderReleased();
    void pickRecent(const QColor &color);

    ColorSelectionModel *m_model;
    NamedColorList *m_list = nullptr;
    RecentPalatte *m_recent = nullptr;
    WebPalatte *m_web = nullptr;
    ScaleSlider *m_red = nullptr;
    ScaleSlider *m_green = nullptr;
    ScaleSlider *m_blue = nullptr;
    // Set while the panel moves its own sliders.
    bool m_updating = false;
    // Set while a slider is dragged or a recent colour is picked.
    bool m_recentSuppressed = false;
    // The model's colour when a slider was pressed.
    QColor m_pressedColor;
};
