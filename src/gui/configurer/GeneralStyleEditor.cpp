/*
 * Runs a tool bar that edits the style of the loaded element and keeps a current style, which
 * applyCurrentStyle puts on an element given to it. A handler gets a value from a dialog, popup or
 * combo box, changes the element through editElement or ElementEdit together with an undo record,
 * and, for paints, strokes and arrowheads, then stores the value as current and refreshes its
 * preview. Those three therefore work without a target too. load shows an element's values but
 * leaves the stored paints, stroke and arrowheads alone.
 */
#include "gui/configurer/GeneralStyleEditor.h"

#include "action/DrawAction.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/IdEntryCheck.h"
#include "gui/LayerBrowser.h"
#include "gui/PatternPaintOffer.h"
#include "gui/Prompter.h"
#include "gui/configurer/ArrowPopup.h"
#include "gui/configurer/BorderToggle.h"
#include "gui/configurer/ElementEdit.h"
#include "gui/configurer/LineSizeCombo.h"
#include "gui/configurer/LineStylePopup.h"
#include "gui/configurer/OpacityPopup.h"
#include "gui/configurer/PaintSwatch.h"
#include "gui/configurer/PaintTransformEditor.h"
#include "gui/configurer/PropertyEditors.h"
#include "gui/configurer/StrokeChange.h"
#include "gui/configurer/XShapeConfigurerPane.h"
#include "page/IdRenamer.h"
#include "stroke/StrokeFactory.h"
#include "util/IdGenerator.h"
#include "util/NumberText.h"
#include "xcomponent/ArrowheadFactory.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xundo/UndoAtomAntiAliasing.h"
#include "xundo/UndoAtomArrowhead.h"
#include "xundo/UndoAtomBindPaint.h"
#include "xundo/UndoAtomBrushPaint.h"
#include "xundo/UndoAtomDescription.h"
#include "xundo/UndoAtomFillPaint.h"
#include "xundo/UndoAtomHyperlink.h"
#include "xundo/UndoAtomLineStyle.h"

#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString arrowIconPath = QStringLiteral(":/icons/mainFrame/arrow.png");
constexpr QSize iconSize(PaintSwatch::SIZE, PaintSwatch::SIZE);

QIcon iconOf(const QImage &image)
{
    return QIcon(QPixmap::fromImage(image));
}

// The presentation of the working document window; null without one.
PresentationModel *workingPresentation()
{
    CanvasEditor *editor = CanvasEditor::getCurrentEditor();
    CanvasInternalFrame *frame = editor ? editor->getWorkingCanvasFrame() : nullptr;
    return frame ? frame->getPresentation().get() : nullptr;
}

// The elements and all their members, recursively.
XComponentList withMembers(const XComponentList &elements)
{
    // Each element comes before its own members: a group g holding a and b gives g, a, b.
    XComponentList all;
    for (const XComponentPtr &element : elements) {
        all << element;
        all << withMembers(element->getChildren());
    }
    return all;
}

// Stores the text a one-line dialog gave for an element (`change` sets it
// and answers its record) and tells it on the message line; cancelled, the
// message line is emptied. An emptied field stores no text, and the
// message then ends with the empty text.
void storeText(const Prompter::TextAnswer &answer, const XComponentPtr &element, ObjectEditNotifier *notifier,
               const QString &message,
               const std::function<UndoAtomPtr(const QString &, const std::shared_ptr<UndoObserver> &)> &change)
{
    if (!answer.accepted) {
        LayerBrowser::showMessage(QString());
        return;
    }
    const QString text = answer.text.value_or(QString());
    // Made before the change runs, because the record that change answers is built with this
    // edit's receptor.
    ElementEdit edit(element, notifier);
    edit.finish(change(text, edit.receptor()));
    LayerBrowser::showMessage(message + text);
}

} // namespace

GeneralStyleEditor *GeneralStyleEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->generalStyleEditor() : nullptr;
}

// The order of the steps matters: the controls must be on the tool bar before their actions can be
// looked up, the actions must be known before showElementButtons hides them, and connectControls
// needs every control to exist.
GeneralStyleEditor::GeneralStyleEditor(QWidget *parent)
    : PropertyEditor(parent), m_toolBar(new QToolBar(this)), m_lineStylePopup(new LineStylePopup(this)),
      m_arrowPopup(new ArrowPopup(this)), m_opacityPopup(new OpacityPopup(this)),
      m_brushPaint(XComponent::defaultStrokePaint()), m_stroke(XComponent::defaultLineStyle()),
      m_chooserPaint(XComponent::defaultStrokePaint())
{
    // A pattern made from objects becomes the current fill.
    PatternPaintOffer::setCurrentFillReceiver(this, [this](const PaintAgentPtr &paint) { setCurrentFillPaint(paint); });

    m_toolBar->setFloatable(false);
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(iconSize);
    // Eleven buttons and the width box fill the tab's width as they are.
    m_toolBar->setContentsMargins(0, 0, 0, 0);
    m_toolBar->layout()->setSpacing(0);
    m_toolBar->layout()->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolBar);
    layout->addStretch();

    // The two paint buttons get no icon path; updateBrushSwatch and updateFillSwatch draw their
    // icons at the end of the constructor and after each change.
    m_brushButton = addButton(QString(), QStringLiteral("Define brush paint"), true);
    m_fillButton = addButton(QString(), QStringLiteral("Define fill paint"), false);
    m_lineStyleButton = addButton(QStringLiteral(":/icons/mainFrame/lineStyle.png"),
                                  QStringLiteral("Define line style"), false);
    m_arrowButton = addButton(arrowIconPath, QStringLiteral("Define arrowhead"), false);
    m_backgroundButton = addButton(QStringLiteral(":/icons/mainFrame/xmlEdit.png"),
                                   QStringLiteral("Define selected object's background"), true);
    m_opacityButton = addButton(QStringLiteral(":/icons/dialogs/opacity.png"),
                                QStringLiteral("Adjust selected object's opacity"), true);
    m_hyperlinkButton = addButton(QStringLiteral(":/icons/mainFrame/xlink.png"),
                                  QStringLiteral("Edit selected object's hyperlink"), false);
    m_tooltipButton = addButton(QStringLiteral(":/icons/mainFrame/objDesc.png"),
                                QStringLiteral("Edit selected object's tooltip"), false);
    m_idButton = addButton(QStringLiteral(":/icons/mainFrame/objName.png"), QStringLiteral("Edit selected object's ID"),
                           false);

    // Made without a parent; the tool bar takes ownership when addWidget is called.
    m_antiAliasingToggle = new BorderToggle(QStringLiteral(":/icons/mainFrame/antiAliaseOff.png"),
                                            QStringLiteral("Select to turn off anti-aliasing mode (object level)"));
    m_bindingToggle = new BorderToggle(
        QStringLiteral(":/icons/mainFrame/bindPaint.png"),
        QStringLiteral("<html>Select to transform pattern/gradient paints (if any), or<br>unselect to transform path "
                       "only."));
    for (BorderToggle *toggle : {m_antiAliasingToggle, m_bindingToggle}) {
        toggle->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
        toggle->setIconSize(iconSize);
    }
    m_toolBar->addWidget(m_antiAliasingToggle);
    m_toolBar->addWidget(m_bindingToggle);

    // With the layout's spacing at 0, this empty widget makes the 4 pixel gap before the width
    // box.
    auto *strut = new QWidget(m_toolBar);
    strut->setFixedSize(4, 1);
    m_toolBar->addWidget(strut);
    m_lineSizeCombo = new LineSizeCombo(m_toolBar);
    m_lineSizeCombo->setFixedSize(90, BUTTON_SIZE);
    m_toolBar->addWidget(m_lineSizeCombo);

    // A tool bar shows and hides its widgets through their actions.
    const auto actionOf = [this](QWidget *control) {
        // addButton answers the button and not the action that addWidget made for it, so the
        // action is searched for by its widget. A control that is not on the bar gives null, which
        // showElementButtons would dereference.
        for (QAction *action : m_toolBar->actions()) {
            if (m_toolBar->widgetForAction(action) == control)
                return action;
        }
        return static_cast<QAction *>(nullptr);
    };
    // Kept apart from the other element actions because its visibility has a second condition, the
    // kind of notifier.
    m_backgroundAction = actionOf(m_backgroundButton);
    for (QWidget *control : std::initializer_list<QWidget *>{m_opacityButton, m_hyperlinkButton, m_tooltipButton,
                                                             m_idButton, m_bindingToggle})
        m_elementActions << actionOf(control);

    updateBrushSwatch(m_brushPaint);
    updateFillSwatch(m_fillPaint);
    showElementButtons(false, false);
    connectControls();
}

void GeneralStyleEditor::connectControls()
{
    connect(m_brushButton, &QToolButton::clicked, this, [this] { runEdit([this] { chooseBrushPaint(); }); });
    connect(m_fillButton, &QToolButton::clicked, this, [this] { runEdit([this] { chooseFillPaint(); }); });
    // Opening this popup, or the arrow popup below, changes nothing and so does not go through
    // runEdit; what is chosen in them does.
    connect(m_lineStyleButton, &QToolButton::clicked, this,
            [this] { m_lineStylePopup->popup(belowButton(m_lineStyleButton)); });
    connect(m_arrowButton, &QToolButton::clicked, this, [this] { m_arrowPopup->popup(belowButton(m_arrowButton)); });
    connect(m_lineStylePopup, &PreviewMenu::chosen, this,
            [this](int index) { runEdit([this, index] { lineStyleChosen(index); }); });
    connect(m_lineStylePopup->moreAction(), &QAction::triggered, this,
            [this] { runEdit([this] { moreLineStyles(); }); });
    connect(m_lineSizeCombo, &LineSizeCombo::widthChosen, this,
            [this](const QString &text) { runEdit([this, text] { lineWidthChosen(text); }); });
    connect(m_arrowPopup, &PreviewMenu::chosen, this,
            [this](int index) { runEdit([this, index] { arrowheadsChosen(index); }); });
    connect(m_arrowPopup->noneAction(), &QAction::triggered, this,
            [this] { runEdit([this] { applyArrowheads({}); }); });
    connect(m_arrowPopup->moreAction(), &QAction::triggered, this, [this] { runEdit([this] { moreArrowheads(); }); });
    // clicked is not emitted by setChecked, so load, clear and applyCurrentStyle can set the
    // toggles without starting an edit. With toggled in its place, applyCurrentStyle, which blocks
    // no signals, could change the loaded element.
    connect(m_antiAliasingToggle, &QToolButton::clicked, this,
            [this](bool selected) { runEdit([this, selected] { antiAliasingClicked(selected); }); });
    connect(m_bindingToggle, &QToolButton::clicked, this,
            [this](bool selected) { runEdit([this, selected] { bindingClicked(selected); }); });
    connect(m_opacityButton, &QToolButton::clicked, this, [this] { runEdit([this] { openOpacityPopup(); }); });
    connect(m_hyperlinkButton, &QToolButton::clicked, this, [this] { runEdit([this] { editHyperlink(); }); });
    connect(m_tooltipButton, &QToolButton::clicked, this, [this] { runEdit([this] { editTooltip(); }); });
    connect(m_idButton, &QToolButton::clicked, this, [this] { runEdit([this] { editId(); }); });
    connect(m_backgroundButton, &QToolButton::clicked, this, [this] { runEdit([this] { editBackground(); }); });
}

GeneralStyleEditor::~GeneralStyleEditor() = default;

QToolButton *GeneralStyleEditor::addButton(const QString &iconPath, const QString &toolTip, bool wideMargin)
{
    auto *button = new QToolButton(m_toolBar);
    button->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
    button->setIconSize(iconSize);
    button->setAutoRaise(true);
    button->setToolTip(toolTip);
    if (!iconPath.isEmpty())
        button->setIcon(QIcon(iconPath));
    if (wideMargin)
        button->setContentsMargins(14, 1, 14, 1);
    m_toolBar->addWidget(button);
    return button;
}

void GeneralStyleEditor::showElementButtons(bool shown, bool background)
{
    // The const view keeps the loop from detaching the list.
    for (QAction *action : std::as_const(m_elementActions))
        action->setVisible(shown);
    // The background button needs both flags: with an element shown but no drawing tool as its
    // notifier, it stays hidden.
    m_backgroundAction->setVisible(shown && background);
}

bool GeneralStyleEditor::hasTarget() const
{
    // An edit needs the element to change and the notifier to report to; handlers test this before
    // they dereference getElement().
    return getElement() && getNotifier();
}

void GeneralStyleEditor::editElement(const std::function<void(XComponent &)> &change, RecordFactory record)
{
    // Doing nothing here lets the paint and arrowhead handlers call this without a test and go on
    // to store the current style.
    if (!hasTarget())
        return;
    // An own copy of the pointer, so the element lives until the edit is finished even if the
    // target is forgotten meanwhile.
    const XComponentPtr element = getElement();
    ElementEdit edit(element, getNotifier());
    // The state before this edit, copied now: a load copies nothing.
    const XComponentPtr before = element->clone();
    // The element is changed in place and is itself the new state in the record. When the opacity
    // goes from 1 to 0.5, before still holds 1 and element holds 0.5.
    change(*element);
    edit.finish(record(edit.receptor(), before, element));
}

QPoint GeneralStyleEditor::belowButton(const QToolButton *button) const
{
    // The popups are placed in screen coordinates, so the button's bottom left corner, given in
    // its own coordinates, is mapped.
    return button->mapToGlobal(QPoint(0, button->height()));
}

// --- Loading ----------------------------------------------------------------

void GeneralStyleEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    // A null element leaves the earlier target and the controls as they are; clear is the call
    // that drops them.
    if (!element)
        return;
    // Only the swatch takes the element's paint. m_brushPaint stays, so selecting an element does
    // not change what applyCurrentStyle hands out.
    updateBrushSwatch(element->getStrokePaint());
    updateFillSwatch(element->getFillPaint());
    const GenericStrokePtr &stroke = element->getLineStyle();
    m_lineSizeCombo->setEditText(NumberText::toString(StrokeChange::paramOf(stroke).getWidth())
                                 + QStringLiteral(" px"));
    showStrokePreview(stroke);
    {
        const QSignalBlocker blocker(m_antiAliasingToggle);
        // The toggle means "off", so its state is the reverse of the element's flag: an element
        // with anti-aliasing shows it unchecked. applyCurrentStyle and antiAliasingClicked reverse
        // it in the same way.
        m_antiAliasingToggle->setChecked(!element->isAntiAliasing());
    }
    showArrowheadPreview(element->getArrowStyles());
    // The cast also gives null for a null notifier, which hides the background button.
    // editBackground repeats the cast, as replacing an object is done by the tool.
    showElementButtons(true, dynamic_cast<DrawAction *>(notifier) != nullptr);
    setTarget(element, notifier);
    const QSignalBlocker blocker(m_bindingToggle);
    m_bindingToggle->setChecked(element->isApplyTransformAll());
}

void GeneralStyleEditor::clear()
{
    // Drops the target but not the current paints, stroke or arrowheads. Unchecking the
    // anti-aliasing toggle does affect the current style: the next applyCurrentStyle turns
    // anti-aliasing on.
    forgetTarget();
    showElementButtons(false, false);
    for (BorderToggle *toggle : {m_antiAliasingToggle, m_bindingToggle}) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(false);
    }
}

void GeneralStyleEditor::applyCurrentStyle(const XComponentPtr &element)
{
    if (!element)
        return;
    element->setStrokePaint(m_brushPaint);
    element->setFillPaint(m_fillPaint);
    element->setStrokeOpacity(m_brushOpacity);
    element->setFillOpacity(m_fillOpacity);
    // An empty list means that no arrowheads are current; the element then keeps the ones it has.
    if (!m_arrowheads.isEmpty())
        element->setArrowStyles(m_arrowheads);
    element->setLineStyle(m_stroke);
    // The toggle itself holds the current value; there is no separate field for it.
    element->setAntiAliasing(!m_antiAliasingToggle->isChecked());
    // Binding is not part of the current style: nothing is set on the element, and the toggle goes
    // back to unselected.
    m_bindingToggle->setChecked(false);
}

void GeneralStyleEditor::updateBrushSwatch(const PaintAgentPtr &paint)
{
    m_brushButton->setIcon(iconOf(PaintSwatch::brushSwatch(paint)));
}

void GeneralStyleEditor::updateFillSwatch(const PaintAgentPtr &paint)
{
    m_fillButton->setIcon(iconOf(PaintSwatch::fillSwatch(paint)));
}

void GeneralStyleEditor::clearCurrentArrowheads()
{
    // Affects the current style alone; a loaded element keeps its arrowheads.
    m_arrowheads.clear();
    showArrowheadPreview(m_arrowheads);
}

void GeneralStyleEditor::setCurrentFillPaint(const PaintAgentPtr &paint)
{
    // Changes no element and leaves m_fillOpacity as it was. The paint also becomes the one the
    // next paint dialog starts from, for brush and fill alike.
    m_fillPaint = paint;
    updateFillSwatch(paint);
    m_chooserPaint = paint;
}

void GeneralStyleEditor::showStrokePreview(const GenericStrokePtr &stroke)
{
    m_lineStyleButton->setIcon(iconOf(StrokeFactory::createPreviewImage(stroke, iconSize.width(), iconSize.height())));
}

void GeneralStyleEditor::showArrowheadPreview(const QList<ArrowStyle> &arrowheads)
{
    // Without arrowheads there is nothing to preview, so the button returns to its plain icon.
    if (arrowheads.isEmpty())
        m_arrowButton->setIcon(QIcon(arrowIconPath));
    else
        m_arrowButton->setIcon(
            iconOf(ArrowheadFactory::createPreviewImage(arrowheads, iconSize.height(), iconSize.width(), 2.0)));
}

// --- Paints -----------------------------------------------------------------

void GeneralStyleEditor::chooseBrushPaint()
{
    const Prompter::PaintChoice choice = Prompter::get().choosePaint(window(), m_chooserPaint);
    // A negative status ends the edit with nothing changed. Zero goes on with the default stroke
    // paint at opacity 1 and leaves m_chooserPaint alone; a positive status takes the paint and
    // opacity from the dialog.
    if (choice.status < 0)
        return;
    PaintAgentPtr paint = XComponent::defaultStrokePaint();
    float opacity = 1.0f;
    if (choice.status > 0) {
        m_chooserPaint = choice.paint;
        // The clone keeps the brush paint apart from the object held in m_chooserPaint, which the
        // fill chooser starts from as well. A null choice stays null.
        paint = choice.paint ? choice.paint->clone() : nullptr;
        opacity = choice.opacity;
    }
    editElement(
        [&](XComponent &element) {
            element.setStrokePaint(paint);
            element.setStrokeOpacity(opacity);
        },
        &UndoAtomBrushPaint::create);
    // Reached without a target too, so a paint chosen with nothing loaded still becomes the
    // current one.
    m_brushPaint = paint;
    m_brushOpacity = opacity;
    updateBrushSwatch(paint);
}

void GeneralStyleEditor::chooseFillPaint()
{
    const Prompter::PaintChoice choice = Prompter::get().choosePaint(window(), m_chooserPaint);
    if (choice.status < 0)
        return;
    // Stays null for status zero, so the fill is then set to no paint, where the brush would fall
    // back to its default.
    PaintAgentPtr paint;
    float opacity = 1.0f;
    if (choice.status > 0) {
        m_chooserPaint = choice.paint;
        paint = choice.paint;
        opacity = choice.opacity;
    }
    editElement(
        [&](XComponent &element) {
            element.setFillPaint(paint);
            element.setFillOpacity(opacity);
        },
        &UndoAtomFillPaint::create);
    m_fillPaint = paint;
    m_fillOpacity = opacity;
    updateFillSwatch(paint);
    // Whether the transform controls apply depends on the kind of fill, so they are switched to
    // match the new paint. The editor may be absent, hence the test.
    if (PaintTransformEditor *fillEdit = PaintTransformEditor::getInstance())
        fillEdit->setControlsEnabled(XShapeConfigurerPane::isEditableFill(paint));
}

// --- Strokes ----------------------------------------------------------------

void GeneralStyleEditor::applyStroke(const GenericStrokePtr &current,
                                     const std::function<GenericStrokePtr(const GenericStrokePtr &)> &forElement)
{
    // The element's stroke is derived from its own and the current one from m_stroke, so one
    // choice changes one property in both. With an element of width 5 and a current stroke of
    // width 1, choosing a dash pattern leaves the widths at 5 and 1.
    if (hasTarget()) {
        // Made first: a stroke the factory refuses changes nothing.
        const GenericStrokePtr stroke = forElement(getElement()->getLineStyle());
        editElement([&stroke](XComponent &element) { element.setLineStyle(stroke); }, &UndoAtomLineStyle::create);
    }
    // Stored after the element's edit, so an exception on the way leaves the current stroke as it
    // was.
    m_stroke = current;
    showStrokePreview(current);
}

void GeneralStyleEditor::lineStyleChosen(int index)
{
    const std::optional<QList<float>> dashes = LineStylePopup::dashArray(index);
    // dashes is captured by reference, which holds because applyStroke calls the function before
    // it returns.
    applyStroke(StrokeChange::withDashArray(m_stroke, dashes), [&dashes](const GenericStrokePtr &stroke) {
        return StrokeChange::withDashArray(stroke, dashes);
    });
}

void GeneralStyleEditor::moreLineStyles()
{
    // The dialog starts from the element's stroke when there is a target, else from the current
    // one.
    const GenericStrokePtr &shown = hasTarget() ? getElement()->getLineStyle() : m_stroke;
    const std::optional<BasicStrokeParam> param =
        Prompter::get().chooseLineStyle(window(), StrokeChange::paramOf(shown));
    if (!param)
        return;
    // Unlike a dash or width choice, the dialog's result replaces the whole stroke, so the
    // function below ignores the element's old one. A null stroke ends the edit before anything is
    // changed.
    const GenericStrokePtr stroke = StrokeFactory::createStroke(*param);
    if (!stroke)
        return;
    applyStroke(stroke, [&stroke](const GenericStrokePtr &) { return stroke; });
}

void GeneralStyleEditor::lineWidthChosen(const QString &text)
{
    const std::optional<float> width = LineSizeCombo::parseWidth(text);
    // Text that gives no width changes neither the element nor the current stroke.
    if (!width)
        return;
    applyStroke(StrokeChange::withWidth(m_stroke, *width),
                [&width](const GenericStrokePtr &stroke) { return StrokeChange::withWidth(stroke, *width); });
}

// --- Arrowheads -------------------------------------------------------------

void GeneralStyleEditor::applyArrowheads(const QList<ArrowStyle> &arrowheads)
{
    // An empty list is a valid value: it is what the popup's "none" action passes, and it takes
    // the arrowheads off the element as well as out of the current style.
    editElement([&arrowheads](XComponent &element) { element.setArrowStyles(arrowheads); },
                &UndoAtomArrowhead::create);
    m_arrowheads = arrowheads;
    showArrowheadPreview(arrowheads);
}

void GeneralStyleEditor::arrowheadsChosen(int index)
{
    const QList<ArrowStyle> arrowheads = m_arrowPopup->styleSet(index);
    // An index without a style set is ignored; applying its empty list would remove the
    // arrowheads.
    if (!arrowheads.isEmpty())
        applyArrowheads(arrowheads);
}

void GeneralStyleEditor::moreArrowheads()
{
    // Without a target the dialog starts from an empty list, not from m_arrowheads.
    const QList<ArrowStyle> current = hasTarget() ? getElement()->getArrowStyles() : QList<ArrowStyle>();
    const std::optional<QList<ArrowStyle>> chosen = Prompter::get().customizeArrowheads(window(), current);
    // No value means nothing is applied. A present but empty list is applied and removes the
    // arrowheads.
    if (chosen)
        applyArrowheads(*chosen);
}

// --- Flags ------------------------------------------------------------------

void GeneralStyleEditor::antiAliasingClicked(bool selected)
{
    // Without a target this does nothing, but the click has already set the toggle, which
    // applyCurrentStyle reads.
    editElement([selected](XComponent &element) { element.setAntiAliasing(!selected); },
                &UndoAtomAntiAliasing::create);
}

void GeneralStyleEditor::bindingClicked(bool selected)
{
    if (!hasTarget())
        return;
    const XComponentPtr element = getElement();
    ElementEdit edit(element, getNotifier());
    // Not done through editElement: create gets the element and the new flag itself, in place of a
    // copy from before the change.
    edit.finish(UndoAtomBindPaint::create(edit.receptor(), element, selected));
}

void GeneralStyleEditor::openOpacityPopup()
{
    // The point is relative to the button: 98 pixels left of its left edge and 30 below its top.
    // The popup gets the notifier because it makes its edits itself.
    if (hasTarget())
        m_opacityPopup->open(getElement(), getNotifier(), m_opacityButton->mapToGlobal(QPoint(-98, 30)));
}

// --- Texts ------------------------------------------------------------------

void GeneralStyleEditor::editHyperlink()
{
    if (!hasTarget())
        return;
    const XComponentPtr element = getElement();
    // Read before the change, because the undo record needs the old link after setLink has
    // replaced it.
    const QString old = element->getLink();
    // The function captures local variables by reference; storeText calls it, if at all, before
    // returning. A cancelled dialog leaves the link alone.
    storeText(Prompter::get().editHyperlink(window(), old), element, getNotifier(), QStringLiteral("Hyperlink added: "),
              [&](const QString &link, const std::shared_ptr<UndoObserver> &receptor) -> UndoAtomPtr {
                  element->setLink(link, QStringLiteral("new"));
                  return std::make_shared<UndoAtomHyperlink>(receptor, link, old, element);
              });
}

void GeneralStyleEditor::editTooltip()
{
    if (!hasTarget())
        return;
    const XComponentPtr element = getElement();
    // Kept for the record, as setTooltip overwrites it.
    const QString old = element->getTooltip();
    storeText(Prompter::get().editDescription(window(), old), element, getNotifier(), QStringLiteral("Tooltip added: "),
              [&](const QString &tooltip, const std::shared_ptr<UndoObserver> &receptor) -> UndoAtomPtr {
                  element->setTooltip(tooltip);
                  return std::make_shared<UndoAtomDescription>(receptor, tooltip, old, element);
              });
}

void GeneralStyleEditor::editId()
{
    // An element is enough here: no record is made, so no notifier is needed and hasTarget is not
    // asked.
    const XComponentPtr element = getElement();
    if (!element)
        return;
    const std::optional<QString> answer =
        Prompter::get().askText(window(), QStringLiteral("Name Object"),
                                QStringLiteral("Assign a unique ID for the selected object:"), element->getId());
    // A cancelled dialog or an unchanged identifier must not mark the document as modified.
    if (!answer || *answer == element->getId())
        return;
    // An emptied field asks for a generated identifier, which is set without the entry check. Any
    // other text must be accepted first; if it is refused, the old identifier stays.
    if (answer->isEmpty())
        element->setId(IdGenerator::newId());
    else if (IdEntryCheck::accepts(window(), workingPresentation(), *answer))
        element->setId(*answer);
    else
        return;
    // An identifier has no undo record, but the document has changed.
    if (CanvasEditor *editor = CanvasEditor::getCurrentEditor())
        editor->setDocumentModified(true);
}

// --- Background ---------------------------------------------------------------

void GeneralStyleEditor::editBackground()
{
    const XComponentPtr element = getElement();
    auto *tool = dynamic_cast<DrawAction *>(getNotifier());
    if (!element || !tool)
        return;
    const std::optional<XComponentList> replacements = Prompter::get().editObjectXml(window(), element);
    // An empty list counts as a cancelled edit, so this way cannot be used to delete the element.
    if (!replacements || replacements->isEmpty())
        return;
    const UndoAtomPtr record = tool->replaceObject(element, *replacements);
    // Without a record nothing is renamed or reported, and the target stays loaded.
    if (!record)
        return;
    // The old element has left the page: an unchanged text keeps its
    // identifiers, whatever else clashes with the document is renamed.
    if (PresentationModel *presentation = workingPresentation()) {
        // The replacements are passed with their members at every depth, since children of a group
        // carry identifiers too. The one set then serves all replacements in the loop.
        QSet<QString> ids;
        IdRenamer::collectDeckIds(withMembers(*replacements), *presentation, ids);
        for (const XComponentPtr &replacement : *replacements)
            IdRenamer::makeIdsUnique(replacement, ids);
    }
    // A group only to report the new elements by; it never goes on a page.
    auto reported = std::make_shared<XCompound>();
    for (const XComponentPtr &replacement : *replacements)
        reported->addChild(replacement);
    // One report covers all replacements with one record, and the group's bounds span them
    // together: two elements side by side are reported as one area.
    tool->objectEdited(reported, QRectF(reported->getRepaintBounds()), record);
    // The target is still the replaced element; kept loaded, it would receive the next edit
    // although it is no longer on the page.
    clear();
}
