#pragma once

#include "gui/dialog/AdvancedPaintSource.h"

#include <QColor>
#include <QString>

#include <memory>

class AdvancedPaintPaintDemoPanel;
class PaintPickerButton;
class PredefinedPatternPanel;
class QButtonGroup;
class QPushButton;
class QSpinBox;
class QToolButton;
class XPatternPaintParam;

// The "Textures and patterns:" panel of the paint chooser: a palette of
// generated line patterns, library and imported image textures and object
// patterns, one of them current. The lines or the background of a line or
// object pattern take the dialog's colour, as the two toggles say; its line
// style and (line patterns) its spacing can be changed; the demo shows the
// current paint.
//
// A line pattern's palette entry is never edited: choosing it makes a
// private copy current. Any other entry is itself current, so that its
// edits stay with it. Paints are made from deep copies, so a paint made
// before never changes. `advancePaintAgentChanged` is sent whenever a new
// current paint is made (not by addPaint).
class AdvancedPaintChooserComponent : public AdvancedPaintSource
{
    Q_OBJECT

public:
    static constexpr int MAX_TEXTURES = 15;
    static constexpr qint64 MAX_TEXTURE_BYTES = 30720;

    explicit AdvancedPaintChooserComponent(QWidget *owner = nullptr);
    ~AdvancedPaintChooserComponent() override;

    PaintAgentPtr getCurrentPaint() const override { return m_currentPaint; }
    void applyColor(float opacity, const QColor &color) override;
    // A pattern record is deeply copied, so the caller's stays as it is.
    void addPaint(std::shared_ptr<const PaintParam> record) override;

    // The current record; null when none.
    const std::shared_ptr<const PaintParam> &getCurrentRecord() const { return m_currentRecord; }
    // The palette entry of a paint an object-pattern command made: the
    // record of an object pattern; null for another kind.
    static std::shared_ptr<const PaintParam> recordOf(const PaintAgentPtr &paint);

    // The folder the library's "library/textures" is looked up in; a null
    // text (the default) is the program's home folder. For tests and
    // installations that keep the library elsewhere; read when a chooser is
    // made.
    static void setLibraryHome(const QString &home);
    // The library's textures folder; empty when there is none.
    static QString texturesFolder();

    PredefinedPatternPanel *palette() const { return m_palette; }
    AdvancedPaintPaintDemoPanel *demo() const { return m_demo; }
    QButtonGroup *paletteGroup() const { return m_group; }
    QToolButton *lineToggle() const { return m_lineToggle; }
    QToolButton *backgroundToggle() const { return m_backgroundToggle; }
    QToolButton *lineStyleButton() const { return m_lineStyleButton; }
    QSpinBox *spacingSpinner() const { return m_spinner; }
    QToolButton *importButton() const { return m_importButton; }

private:
    QWidget *makeToolRow(QWidget *parent);
    void fillPalette();
    void loadLibraryTextures();
    static std::shared_ptr<XPatternPaintParam> textureRecord(const QString &file);

    // Making a palette button: appended, grouped, selected, current.
    PaintPickerButton *addEntry(PaintPickerButton *button);
    void patternClicked(PaintPickerButton *button);
    void entryClicked(PaintPickerButton *button);
    void showEntryMenu(PaintPickerButton *button);
    void spacingChanged(int spacing);
    void chooseLineStyle();
    void importTexture();

    void setCurrent(std::shared_ptr<const PaintParam> record, std::shared_ptr<XPatternPaintParam> pattern);
    // A paint of a deep copy of the current record, made current.
    void remakeCurrentPaint();
    // Tells of the new current paint and shows it.
    void announce();
    void updateControls();
    bool isTexture() const;

    std::shared_ptr<const PaintParam> m_currentRecord;
    // The current record when it is a pattern (the same object); null else.
    std::shared_ptr<XPatternPaintParam> m_currentPattern;
    PaintAgentPtr m_currentPaint;
    PaintAgentPtr m_linePaint;
    QColor m_backgroundColor = Qt::white;

    PredefinedPatternPanel *m_palette = nullptr;
    QButtonGroup *m_group = nullptr;
    QButtonGroup *m_toggleGroup = nullptr;
    QToolButton *m_importButton = nullptr;
    QToolButton *m_lineToggle = nullptr;
    QToolButton *m_backgroundToggle = nullptr;
    QToolButton *m_lineStyleButton = nullptr;
    QSpinBox *m_spinner = nullptr;
    AdvancedPaintPaintDemoPanel *m_demo = nullptr;
};
