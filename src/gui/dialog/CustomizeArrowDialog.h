#pragma once

#include "stroke/GenericStroke.h"
#include "xcomponent/ArrowStyle.h"

#include <QColor>
#include <QDialog>
#include <QList>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

// The dialog in which the user edits the markers an outline carries: each
// made from a predefined marker shape scaled to a width and height in
// pixels, placed at a position along the curve with an orientation, filled
// and outlined by the chosen sources. Made per use: the caller loads it with
// setMarkers(), shows it and, when isCancelled() is false, takes getMarkers().
// The colour and line style entries ask through the prompt service.
class CustomizeArrowDialog : public QDialog
{
    Q_OBJECT

public:
    // Always modal; packed and centred on the screen. The style combo lists
    // the predefined markers.
    explicit CustomizeArrowDialog(QWidget *owner = nullptr);
    // The same with other marker styles to choose from.
    CustomizeArrowDialog(QWidget *owner, const QList<ArrowStyle> &styles);
    ~CustomizeArrowDialog() override;

    // An empty list is ignored; otherwise it becomes the marker list, its
    // first row selected and loaded.
    void setMarkers(const QList<ArrowStyle> &markers);
    // The markers; empty when the list was emptied (no markers).
    const QList<ArrowStyle> &getMarkers() const { return m_markers; }
    bool isCancelled() const { return m_cancelled; }

    static int getCellWidth();
    static int getCellHeight();

    // A marker from the controls: the chosen style's shape scaled to the
    // width and height spinners, its anchor alike, the fill and outline
    // sources (auto keeps the style's own), the marker stroke, the slider's
    // position and the orientation (one of the entries, or a number typed
    // or loaded, in degrees). None without a style or with an orientation
    // that is neither.
    std::optional<ArrowStyle> buildMarker() const;
    // The controls show the marker: slider, spinners and the angle in
    // degrees in the orientation box.
    void loadMarker(const ArrowStyle &marker);

    int getFillSource() const { return m_fillSource; }
    const QColor &getFillColor() const { return m_fillColor; }
    int getOutlineSource() const { return m_outlineSource; }
    const QColor &getOutlineColor() const { return m_outlineColor; }
    const GenericStrokePtr &getMarkerStroke() const { return m_markerStroke; }
    bool isUseParentStroke() const { return m_useParentStroke; }

    QSpinBox *widthSpinner() const { return m_widthSpinner; }
    QSpinBox *heightSpinner() const { return m_heightSpinner; }
    QPushButton *addButton() const { return m_addButton; }
    QComboBox *markerList() const { return m_markerList; }
    QPushButton *changeButton() const { return m_changeButton; }
    QPushButton *removeButton() const { return m_removeButton; }
    QPushButton *removeAllButton() const { return m_removeAllButton; }
    QLabel *positionLabel() const { return m_positionLabel; }
    QSlider *positionSlider() const { return m_slider; }
    QLabel *previewLabel() const { return m_preview; }
    QComboBox *styleCombo() const { return m_styleCombo; }
    QComboBox *orientCombo() const { return m_orientCombo; }
    QComboBox *fillCombo() const { return m_fillCombo; }
    QLabel *fillSwatch() const { return m_fillSwatch; }
    QComboBox *outlineCombo() const { return m_outlineCombo; }
    QLabel *outlineSwatch() const { return m_outlineSwatch; }
    QComboBox *lineStyleCombo() const { return m_lineStyleCombo; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    void reject() override;

private:
    // What a colour entry does to its source, colour and swatch.
    struct ColorTarget
    {
        QComboBox *combo;
        QLabel *swatch;
        int *source;
        QColor *color;
    };

    QWidget *makeSizeRow();
    QWidget *makeListRow();
    QWidget *makePositionRow();
    QWidget *makeStyleRow();
    QWidget *makePaintRow();
    QWidget *makeButtons();
    QComboBox *makeColorCombo(QWidget *parent);
    QComboBox *makeMarkerCombo(QWidget *parent);

    void addMarker();
    void changeMarker();
    void removeMarker();
    void removeAllMarkers();
    void markerSelected(int row);
    void positionChanged(int value);
    void orientationChosen();
    void writeSentence();
    void colorChosen(const ColorTarget &target, int entry);
    void lineStyleChosen(int entry);
    // The list combo shows the markers, `selected` selected (-1: none), and
    // the preview draws them.
    void showMarkers(int selected);
    void showPreview();
    std::optional<float> orientationDegrees() const;

    QList<ArrowStyle> m_predefined;
    QList<ArrowStyle> m_markers;
    int m_fillSource = -1;
    int m_outlineSource = -1;
    QColor m_fillColor;
    QColor m_outlineColor;
    GenericStrokePtr m_markerStroke;
    bool m_useParentStroke = true;
    bool m_cancelled = true;

    QSpinBox *m_widthSpinner = nullptr;
    QSpinBox *m_heightSpinner = nullptr;
    QPushButton *m_addButton = nullptr;
    QComboBox *m_markerList = nullptr;
    QPushButton *m_changeButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_removeAllButton = nullptr;
    QLabel *m_positionLabel = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_preview = nullptr;
    QComboBox *m_styleCombo = nullptr;
    QComboBox *m_orientCombo = nullptr;
    QComboBox *m_fillCombo = nullptr;
    QLabel *m_fillSwatch = nullptr;
    QComboBox *m_outlineCombo = nullptr;
    QLabel *m_outlineSwatch = nullptr;
    QComboBox *m_lineStyleCombo = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
