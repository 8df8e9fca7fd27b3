#pragma once

#include "gui/configurer/PropertyEditor.h"
#include "paint/PaintAgent.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/ArrowStyle.h"
#include "xundo/UndoAtom.h"

#include <QList>

#include <functional>
#include <memory>

class ArrowPopup;
class BorderToggle;
class LineSizeCombo;
class LineStylePopup;
class OpacityPopup;
class QAction;
class QToolBar;
class QToolButton;
class UndoObserver;
class XComponent;

// The "General" tab of every kind: a tool bar that shows and edits the
// outline (brush) paint, the fill paint, the line style and width, the
// arrowheads, anti-aliasing, paint binding, opacity, hyperlink, tooltip, ID
// and background of the element a tool works on.
//
// It also holds the current style, the one new elements get
// (applyCurrentStyle): brush paint, fill paint, stroke, arrowheads and both
// opacities. Every paint, stroke and arrowhead edit changes the current
// style, with or without an element; with one loaded it changes the
// element too, with its undo record, and reports the change to the
// notifier. Paints and strokes are shared and never changed: each edit
// makes a new stroke or takes a new paint. The state before an edit is
// copied when the edit starts, never when the element is loaded.
//
// The element buttons (background, opacity, hyperlink, tooltip, ID and the
// paint binding toggle) show only while an element is loaded, the
// background button only when a tool loaded it. Idle, the editor stays
// enabled: it then edits the current style. GUI thread only.
class GeneralStyleEditor : public PropertyEditor
{
    Q_OBJECT

public:
    static constexpr int BUTTON_SIZE = 25;

    // The shared editor; null without an application owner.
    static GeneralStyleEditor *getInstance();

    explicit GeneralStyleEditor(QWidget *parent = nullptr);
    ~GeneralStyleEditor() override;

    // Shows the element's paints, line width and style, arrowheads and
    // flags and the element buttons; nothing without an element.
    void load(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    // Forgets element and notifier, hides the element buttons and
    // deselects both toggles; the editor stays enabled.
    void clear() override;
    // Gives the element the current style: brush and fill paints and
    // opacities, the arrowheads when the style has some, the stroke, and
    // anti-aliasing unless its toggle is selected; then the binding toggle
    // is deselected. Null is ignored.
    void applyCurrentStyle(const XComponentPtr &element);

    void updateBrushSwatch(const PaintAgentPtr &paint);
    void updateFillSwatch(const PaintAgentPtr &paint);
    // No current arrowheads; the arrowhead button shows its icon.
    void clearCurrentArrowheads();
    // The paint (a pattern made from the selection) becomes the current
    // fill paint, the fill swatch and the paint the chooser opens on next.
    void setCurrentFillPaint(const PaintAgentPtr &paint);

    // The current style.
    const PaintAgentPtr &getCurrentBrushPaint() const { return m_brushPaint; }
    const PaintAgentPtr &getCurrentFillPaint() const { return m_fillPaint; }
    float getCurrentBrushOpacity() const { return m_brushOpacity; }
    float getCurrentFillOpacity() const { return m_fillOpacity; }
    const GenericStrokePtr &getCurrentStroke() const { return m_stroke; }
    const QList<ArrowStyle> &getCurrentArrowheads() const { return m_arrowheads; }

    // The controls, left to right.
    QToolBar *toolBar() const { return m_toolBar; }
    QToolButton *brushButton() const { return m_brushButton; }
    QToolButton *fillButton() const { return m_fillButton; }
    QToolButton *lineStyleButton() const { return m_lineStyleButton; }
    QToolButton *arrowButton() const { return m_arrowButton; }
    QToolButton *backgroundButton() const { return m_backgroundButton; }
    QToolButton *opacityButton() const { return m_opacityButton; }
    QToolButton *hyperlinkButton() const { return m_hyperlinkButton; }
    QToolButton *tooltipButton() const { return m_tooltipButton; }
    QToolButton *idButton() const { return m_idButton; }
    BorderToggle *antiAliasingToggle() const { return m_antiAliasingToggle; }
    BorderToggle *bindingToggle() const { return m_bindingToggle; }
    LineSizeCombo *lineSizeCombo() const { return m_lineSizeCombo; }
    LineStylePopup *lineStylePopup() const { return m_lineStylePopup; }
    ArrowPopup *arrowPopup() const { return m_arrowPopup; }
    OpacityPopup *opacityPopup() const { return m_opacityPopup; }

private:
    QToolButton *addButton(const QString &iconPath, const QString &toolTip, bool wideMargin);
    // Each control calls its handler; a failure is told and goes no further.
    void connectControls();
    // Shows or hides the element buttons (their tool-bar actions).
    void showElementButtons(bool shown, bool background);
    // The element and notifier to edit, when both are there.
    bool hasTarget() const;
    // The record of an edit, from the element before and after it.
    using RecordFactory = UndoAtomPtr (*)(const std::shared_ptr<UndoObserver> &, const XComponentPtr &,
                                          const XComponentPtr &);
    // With an element loaded: `change` edits it, and the edit is reported
    // to the notifier with its record. Nothing without an element.
    void editElement(const std::function<void(XComponent &)> &change, RecordFactory record);
    QPoint belowButton(const QToolButton *button) const;

    void chooseBrushPaint();
    void chooseFillPaint();
    void lineStyleChosen(int index);
    void moreLineStyles();
    void lineWidthChosen(const QString &text);
    // The current stroke becomes `current`, and a loaded element gets the
    // stroke `forElement` makes from its own (one "Line Style" record).
    void applyStroke(const GenericStrokePtr &current,
                     const std::function<GenericStrokePtr(const GenericStrokePtr &)> &forElement);
    void arrowheadsChosen(int index);
    void moreArrowheads();
    // The arrowheads become current and a loaded element's.
    void applyArrowheads(const QList<ArrowStyle> &arrowheads);
    void antiAliasingClicked(bool selected);
    void bindingClicked(bool selected);
    void openOpacityPopup();
    void editHyperlink();
    void editTooltip();
    void editId();
    void editBackground();

    void showStrokePreview(const GenericStrokePtr &stroke);
    void showArrowheadPreview(const QList<ArrowStyle> &arrowheads);

    QToolBar *m_toolBar;
    QToolButton *m_brushButton;
    QToolButton *m_fillButton;
    QToolButton *m_lineStyleButton;
    QToolButton *m_arrowButton;
    QToolButton *m_backgroundButton;
    QToolButton *m_opacityButton;
    QToolButton *m_hyperlinkButton;
    QToolButton *m_tooltipButton;
    QToolButton *m_idButton;
    BorderToggle *m_antiAliasingToggle;
    BorderToggle *m_bindingToggle;
    LineSizeCombo *m_lineSizeCombo;
    LineStylePopup *m_lineStylePopup;
    ArrowPopup *m_arrowPopup;
    OpacityPopup *m_opacityPopup;
    // The tool-bar actions of the element buttons, the background's apart.
    QList<QAction *> m_elementActions;
    QAction *m_backgroundAction = nullptr;

    // The current style.
    PaintAgentPtr m_brushPaint;
    PaintAgentPtr m_fillPaint;
    GenericStrokePtr m_stroke;
    QList<ArrowStyle> m_arrowheads;
    float m_fillOpacity = 1.0f;
    float m_brushOpacity = 1.0f;
    // The paint the paint chooser opens on: its last choice, or the paint
    // handed to it from outside.
    PaintAgentPtr m_chooserPaint;
};
