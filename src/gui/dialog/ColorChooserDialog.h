#pragma once

#include "paint/PaintAgent.h"

#include <QColor>
#include <QDialog>

class AdvancedPaintSource;
class ColorSelectionModel;
class NamedColorChooserPanel;
class PreviewPanel;
class QColorDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;

// The dialog through which the program picks a paint: a solid colour with an
// opacity (from the named, recent and web colours, the RGB sliders or the
// standard colour tab), a texture or pattern of the panel on the right, no
// paint ("  blank "), or the caller's default. One instance is shared and
// shown many times: the caller prepares it, shows it modally and then reads
// getStatus(), the paint and the opacity. Nothing is reset between showings
// but what showing does (an advanced paint turns into the colour's paint).
//
// Closing the window (its close box, Escape) leaves the status as the last
// closing set it.
class ColorChooserDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int STATUS_CANCEL = -1;
    static constexpr int STATUS_DEFAULT = 0;
    static constexpr int STATUS_OK = 1;

    // Always modal; packed and centred on the screen.
    explicit ColorChooserDialog(QWidget *owner = nullptr);
    ~ColorChooserDialog() override;

    // Null is ignored. A colour paint also sets the colour (made opaque) and
    // the opacity slider to its alpha in percent; the colour chooser's own
    // selection stays.
    void setSelectedPaint(const PaintAgentPtr &paint);
    // Shows or hides "Ok - use texture" and the textures and patterns panel.
    void setAdvancedPaintVisible(bool visible);
    void setOpacityEnabled(bool enabled);
    // Offers the "  blank " (no paint) choice, or hides it.
    void setNullPaintAllowed(bool allowed);

    int getStatus() const { return m_status; }
    float getOpacity() const { return m_opacity; }
    // The colour with the opacity as alpha; invalid when there is no paint.
    QColor getSelectedColor() const;
    // The opaque colour; invalid when there is no paint.
    QColor getSelectedOpaqueColor() const;
    // A copy of the selected paint; null for no paint.
    PaintAgentPtr getSelectedPaintAgent() const;
    const PaintAgentPtr &selectedPaint() const { return m_selectedPaint; }
    bool isColorChanged() const { return m_colorChanged; }

    // The textures and patterns panel; the dialog keeps it.
    AdvancedPaintSource *advancedPaintChooser() const { return m_advanced; }
    // Puts `chooser` in the place of the present panel, which is deleted.
    void setAdvancedPaintChooser(AdvancedPaintSource *chooser);

    ColorSelectionModel *colorSelectionModel() const { return m_model; }
    NamedColorChooserPanel *namedColorPanel() const { return m_namedPanel; }
    QSlider *opacitySlider() const { return m_opacitySlider; }
    QLineEdit *opacityField() const { return m_opacityField; }

    // Showing: "Ok - use texture" follows the advanced chooser, and a paint
    // that is not a colour becomes a colour paint (fresh identifier) of the
    // current colour.
    void setVisible(bool visible) override;

private:
    QWidget *makeCentre();
    QWidget *makeOpacityRow(QWidget *parent);
    QWidget *makeRightPanel();
    QWidget *makeButtons();
    QPushButton *makeButton(const QString &name, const QString &text);
    void connectAdvancedChooser();

    void colorChosen();
    void blankChosen();
    void okChosen();
    void textureChosen();
    void closeWith(int status);
    void opacityTextEntered();
    void opacitySliderMoved(int value);
    void updateTextureButton();
    void refreshPreview();
    bool isAdvancedShown() const;

    ColorSelectionModel *m_model;
    QColor m_color = Qt::black;
    float m_opacity = 1.0f;
    PaintAgentPtr m_selectedPaint;
    int m_status = STATUS_CANCEL;
    bool m_colorChanged = false;

    QTabWidget *m_tabs = nullptr;
    NamedColorChooserPanel *m_namedPanel = nullptr;
    QColorDialog *m_standard = nullptr;
    QLineEdit *m_opacityField = nullptr;
    QSlider *m_opacitySlider = nullptr;
    PreviewPanel *m_preview = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_textureButton = nullptr;
    QPushButton *m_blankButton = nullptr;
    QWidget *m_rightPanel = nullptr;
    AdvancedPaintSource *m_advanced = nullptr;
};
