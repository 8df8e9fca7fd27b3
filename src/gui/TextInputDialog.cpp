/*
 * Runs the modal editor for the text of one XText: typed text, wrapping, alignment and markup
 * parsing go straight to the element while the dialog is open. setTargetText loads the element and
 * fills the controls; from then on the handlers change the element, redo its layout where needed
 * and tell the notifier which area to repaint, some with an undo record. The notifier is held as a
 * handle and resolved at each use, so it may be gone by then. The shared TextStyleEditor is
 * borrowed from its tab at construction and must go back before the dialog dies. OK and Cancel
 * both end in finish.
 */
#include "gui/TextInputDialog.h"

#include "gui/DialogPlacement.h"
#include "gui/FlowRegionEditor.h"
#include "gui/NotationPaletteBar.h"
#include "gui/Prompter.h"
#include "gui/TextInputPane.h"
#include "gui/configurer/TextOrientEditor.h"
#include "gui/configurer/TextPathEditor.h"
#include "gui/configurer/TextStyleEditor.h"
#include "notation/SymbolTable.h"
#include "util/NumberFormatter.h"
#include "util/NumberParser.h"
#include "util/NumberText.h"
#include "util/TextFont.h"
#include "xcomponent/XText.h"
#include "xundo/UndoAtomAlignText.h"
#include "xundo/UndoAtomAutoWrap.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

// Row is the unit converted from, column the unit converted to, both in the order of units():
// point, inch, cm. Reordering one means reordering the other. 6 inches to points is row 1, column
// 0: 6 * 72.0 = 432.
constexpr std::array<std::array<double, 3>, 3> FACTORS{{
    {1.0, 0.013888889, 0.035285816},
    {72.0, 1.0, 2.54},
    {28.34, 0.39370078, 1.0},
}};

const QString ICONS = QStringLiteral(":/icons/dialogs/ntext/");

QFont accentFont()
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    return font;
}

void accent(QCheckBox *box)
{
    box->setFont(accentFont());
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, QColor(51, 51, 255));
    palette.setColor(QPalette::ButtonText, QColor(51, 51, 255));
    box->setPalette(palette);
}

// A left- or right-aligned row with the given gaps between and around the
// widgets.
QHBoxLayout *flowRow(QWidget *row, Qt::Alignment alignment, int hgap, int vgap)
{
    // Built on the row, the layout becomes the row's own, which is why the palette code can later
    // fetch it through layout() without a null check.
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(hgap);
    layout->setContentsMargins(hgap, vgap, hgap, vgap);
    layout->setAlignment(alignment | Qt::AlignVCenter);
    return layout;
}

// Auto-default is off because a QDialog otherwise lets Enter press such a button: Enter in the
// width field would then close the dialog or clear the text besides applying the width.
QPushButton *fixedButton(const QString &text, int width, int height)
{
    auto *button = new QPushButton(text);
    button->setFixedSize(width, height);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

const QStringList &TextInputDialog::units()
{
    static const QStringList names{QStringLiteral("point"), QStringLiteral("inch"), QStringLiteral("cm")};
    return names;
}

// An index outside 0 to 2, such as the -1 of a combo without a choice, gives 0.0 instead of
// reading past the table. Callers multiply by the result, so a bad index turns a width into 0.
double TextInputDialog::conversionFactor(int from, int to)
{
    if (from < 0 || from > 2 || to < 0 || to > 2)
        return 0.0;
    return FACTORS[static_cast<size_t>(from)][static_cast<size_t>(to)];
}

// The order matters: the controls must exist before they are connected, and the style editor needs
// the holder made by buildTopArea. There is no element yet, so updateEnabledStates starts from the
// unchecked parse box and disables what depends on it.
TextInputDialog::TextInputDialog(QWidget *owner, const TextFont &font) : QDialog(owner), m_pane(new TextInputPane)
{
    Q_UNUSED(font)
    setWindowTitle(QStringLiteral("Input Text"));
    setModal(true);
    m_pane->setTabReplacement(m_tabReplacement);

    auto *content = new QVBoxLayout(this);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->addWidget(buildTopArea());
    m_pane->setMinimumSize(480, 100);
    m_pane->verticalScrollBar()->setSingleStep(16);
    content->addWidget(m_pane, 1);
    content->addWidget(buildButtonRow());

    connectControls();
    NotationPaletteBar::install(*this, SymbolTable::tables());
    takeStyleEditor();
    updateEnabledStates();
    DialogPlacement::packAndCentre(this);
    m_pane->setFocus();
}

// Covers a dialog destroyed without finish. The shared editor is a child of the holder by then and
// would be deleted with it. After finish this second call does nothing, as the pointer is already
// cleared.
TextInputDialog::~TextInputDialog()
{
    releaseStyleEditor();
}

QWidget *TextInputDialog::buildTopArea()
{
    auto *top = new QWidget;
    auto *layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stays empty until takeStyleEditor puts the shared editor in; it keeps the editor's place
    // above the options.
    m_styleEditorHolder = new QWidget;
    auto *holder = new QHBoxLayout(m_styleEditorHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_styleEditorHolder);
    layout->addWidget(buildOptionsRow());

    m_paletteBar = new QWidget;
    flowRow(m_paletteBar, Qt::AlignLeft, 2, 2);
    m_paletteToggles = new QButtonGroup(this);
    m_paletteToggles->setExclusive(true);
    m_paletteArea = new QWidget;
    flowRow(m_paletteArea, Qt::AlignLeft, 2, 2);
    layout->addWidget(m_paletteBar);
    layout->addWidget(m_paletteArea);
    return top;
}

QToolButton *TextInputDialog::makeIconButton(const QString &icon, const QString &tooltip, int size)
{
    auto *button = new QToolButton;
    button->setIcon(QIcon(ICONS + icon));
    button->setToolTip(tooltip);
    button->setFixedSize(size, size);
    return button;
}

QWidget *TextInputDialog::buildOptionsRow()
{
    auto *row = new QWidget;
    QHBoxLayout *layout = flowRow(row, Qt::AlignLeft, 4, 5);

    m_autoWrapBox = new QCheckBox(QStringLiteral("auto wrap at width"));
    m_wrapWidthField = new QLineEdit(QStringLiteral("432"));
    m_wrapWidthField->setFixedSize(45, 20);
    m_unitCombo = new QComboBox;
    m_unitCombo->addItems(units());
    m_unitCombo->setMinimumSize(50, 20);
    m_unitCombo->setFixedSize(80, 20);
    auto *separator = new QFrame;
    separator->setFrameShape(QFrame::VLine);
    separator->setFixedSize(2, 18);
    m_parseBox = new QCheckBox(QStringLiteral("parse"));
    accent(m_parseBox);

    layout->addWidget(m_autoWrapBox);
    layout->addWidget(m_wrapWidthField);
    layout->addWidget(m_unitCombo);
    layout->addWidget(separator);
    layout->addWidget(m_parseBox);

    m_alignmentGroup = new QButtonGroup(this);
    m_alignmentGroup->setExclusive(true);
    const std::array<std::pair<QString, QString>, 3> alignments{{
        {QStringLiteral("alignLeft.png"), QStringLiteral("Align left")},
        {QStringLiteral("alignCenter.png"), QStringLiteral("Align center")},
        {QStringLiteral("alignRight.png"), QStringLiteral("Align right")},
    }};
    for (size_t i = 0; i < alignments.size(); ++i) {
        QToolButton *toggle = makeIconButton(alignments[i].first, alignments[i].second, 22);
        toggle->setCheckable(true);
        toggle->setAutoRaise(true);
        toggle->setEnabled(false);
        // The button's id is the element's alignment value (0 left, 1 centre, 2 right), so
        // idClicked can feed applyAlignment directly and setTargetText can look the button up by
        // it. The order of the array therefore carries meaning.
        m_alignmentGroup->addButton(toggle, static_cast<int>(i));
        layout->addWidget(toggle);
    }
    m_alignmentGroup->button(0)->setChecked(true);

    m_styleButton = makeIconButton(QStringLiteral("textStyle.png"), QStringLiteral("Apply style to selected text"), 25);
    m_flowButton =
        makeIconButton(QStringLiteral("textFlow.png"), QStringLiteral("Flow text into rectangular regions"), 25);
    for (QToolButton *button : {m_styleButton, m_flowButton}) {
        button->setMinimumSize(22, 22);
        layout->addWidget(button);
    }
    return row;
}

QWidget *TextInputDialog::buildButtonRow()
{
    auto *row = new QWidget;
    row->setMinimumSize(100, 20);
    QHBoxLayout *layout = flowRow(row, Qt::AlignRight, 2, 3);
    m_dynamicBox = new QCheckBox(QStringLiteral(" update canvas display dynamically"));
    accent(m_dynamicBox);
    m_dynamicBox->setChecked(true);
    m_clearButton = fixedButton(QStringLiteral("Clear"), 72, 24);
    m_okButton = fixedButton(QStringLiteral("Ok"), 72, 24);
    m_cancelButton = fixedButton(QStringLiteral("Cancel"), 73, 24);
    m_cancelButton->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_dynamicBox);
    layout->addWidget(m_clearButton);
    layout->addWidget(m_okButton);
    layout->addWidget(m_cancelButton);
    return row;
}

// The signals used for boxes, combo and toggles (clicked, activated, idClicked) come from the user
// only, not from setChecked or setCurrentIndex. That lets setTargetText fill these controls
// without changing the element it is reading from.
void TextInputDialog::connectControls()
{
    connect(m_pane, &TextInputPane::keyTyped, this, &TextInputDialog::typed);
    connect(m_clearButton, &QPushButton::clicked, this, &TextInputDialog::clearText);
    // The text is pushed even when dynamic update is off, since the element may not have received
    // what was typed.
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        pushText();
        finish(RESULT_OK);
    });
    connect(m_cancelButton, &QPushButton::clicked, this, &TextInputDialog::reject);
    // Switching dynamic update on pushes at once, so the canvas catches up with what was typed
    // while it was off.
    connect(m_dynamicBox, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            pushText();
    });
    connect(m_autoWrapBox, &QCheckBox::clicked, this, &TextInputDialog::applyAutoWrap);
    connect(m_wrapWidthField, &QLineEdit::returnPressed, this, &TextInputDialog::applyAutoWrap);
    connect(m_unitCombo, &QComboBox::activated, this, &TextInputDialog::convertWrapUnit);
    connect(m_parseBox, &QCheckBox::clicked, this, &TextInputDialog::applyParse);
    connect(m_alignmentGroup, &QButtonGroup::idClicked, this, &TextInputDialog::applyAlignment);
    connect(m_styleButton, &QToolButton::clicked, this, &TextInputDialog::openStyleDialog);
    connect(m_flowButton, &QToolButton::clicked, this, &TextInputDialog::openFlowRegions);
}

// Moves the one shared style editor into this dialog; without an instance the dialog simply goes
// without it. The editor stays borrowed until releaseStyleEditor.
void TextInputDialog::takeStyleEditor()
{
    TextStyleEditor *editor = TextStyleEditor::getInstance();
    if (!editor)
        return;
    // The editor is a page of the object configurer's tabs when it shows
    // there: remember the tab so that it goes back on close.
    for (QWidget *ancestor = editor->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // The walk goes up the ancestors because a page's direct parent is the tab widget's inner
        // stack, not the QTabWidget itself. It ends at the nearest tab widget, whether or not the
        // editor is one of its pages.
        if (auto *tabs = qobject_cast<QTabWidget *>(ancestor)) {
            const int index = tabs->indexOf(editor);
            if (index >= 0) {
                m_styleEditorHome = tabs;
                m_styleEditorHomeIndex = index;
                m_styleEditorHomeLabel = tabs->tabText(index);
                // Must be read before removeTab, which changes the current index.
                m_styleEditorWasCurrent = tabs->currentIndex() == index;
                tabs->removeTab(index);
            }
            break;
        }
    }
    m_styleEditor = editor;
    m_styleEditorHolder->layout()->addWidget(editor);
    // Taking a page out of its tabs can leave it hidden, so it is shown explicitly.
    editor->show();
    connect(editor, &TextStyleEditor::changeFont, this, &TextInputDialog::changeFont);
}

// Undoes takeStyleEditor and may be called more than once: the pointer is cleared first, so a
// later call finds nothing to do.
void TextInputDialog::releaseStyleEditor()
{
    TextStyleEditor *editor = m_styleEditor.data();
    m_styleEditor.clear();
    if (!editor)
        return;
    disconnect(editor, &TextStyleEditor::changeFont, this, &TextInputDialog::changeFont);
    m_styleEditorHolder->layout()->removeWidget(editor);
    editor->hide();
    // Detached from the holder so that the dialog's destruction can't take the editor along. If
    // the former tab widget is gone, the editor stays hidden and without a parent.
    editor->setParent(nullptr);
    if (QTabWidget *tabs = m_styleEditorHome.data()) {
        // The tabs may have become fewer in the meantime, so the old index is capped: with index 3
        // and two tabs left, the editor goes in at 2, the end.
        const int index = tabs->insertTab(qMin(m_styleEditorHomeIndex, tabs->count()), editor, m_styleEditorHomeLabel);
        if (m_styleEditorWasCurrent)
            tabs->setCurrentIndex(index);
    }
    m_styleEditorHome.clear();
}

// Binds the dialog to an element and loads its state into the controls. A null element changes
// nothing; a null notifier is allowed and means that edits are made but not reported.
void TextInputDialog::setTargetText(ObjectEditNotifier *notifier, const std::shared_ptr<XText> &element)
{
    if (!element)
        return;
    m_element = element;
    m_text = element->getText();
    m_pane->setPlainText(m_text);

    m_parseState = element->isLaidOutAsMarkup();
    m_parseBox->setChecked(m_parseState);
    m_notifier = notifier ? notifier->handle() : ObjectEditNotifier::Handle();

    m_autoWrapBox->setChecked(element->isWordWrap());
    m_wrapWidthField->setText(NumberText::toString(element->getWrapWidth()));
    // The element's width is in points, so the combo and the remembered unit are both set back to
    // point; convertWrapUnit relies on m_wrapUnitIndex naming the unit of the number in the field.
    m_unitCombo->setCurrentIndex(UNIT_POINT);
    m_wrapUnitIndex = UNIT_POINT;

    changeFont(element->getPointFont().family());
    updateEnabledStates();

    const int alignment = element->getAlignment();
    // Values other than 1 and 2 select the left toggle, so button() is never asked for an id that
    // isn't there.
    m_alignmentGroup->button(alignment == 2 || alignment == 1 ? alignment : 0)->setChecked(true);
}

// The bounds are taken before the change and united with those after it, so that a text that
// shrinks also has its old area repainted. The null record means no undo step. The element must be
// owned by a shared_ptr, as shared_from_this needs one.
void TextInputDialog::applyText(ObjectEditNotifier *notifier, XText &element, const QString &text)
{
    const QRectF before(element.getRepaintBounds());
    element.setText(text);
    element.updateLayout();
    if (notifier)
        notifier->objectEdited(element.shared_from_this(), before.united(QRectF(element.getRepaintBounds())), nullptr);
}

// Callers must have checked m_element and must pass bounds measured before their change. The
// record may be null for an edit without undo; with the notifier gone, nothing is reported.
void TextInputDialog::report(const QRectF &before, const UndoAtomPtr &record)
{
    if (ObjectEditNotifier *notifier = ObjectEditNotifier::resolve(m_notifier))
        notifier->objectEdited(m_element, before.united(QRectF(m_element->getRepaintBounds())), record);
}

void TextInputDialog::pushText()
{
    m_text = m_pane->toPlainText();
    if (m_element)
        applyText(ObjectEditNotifier::resolve(m_notifier), *m_element, m_text);
}

void TextInputDialog::clearText()
{
    m_text.clear();
    if (m_element)
        applyText(ObjectEditNotifier::resolve(m_notifier), *m_element, m_text);
    m_pane->clear();
    m_pane->setFocus();
}

void TextInputDialog::typed()
{
    if (m_dynamicBox->isChecked())
        pushText();
}

// Replaces the selection, if any, and pushes regardless of the dynamic update box, which governs
// typing only.
void TextInputDialog::insertUnicode(const QString &text)
{
    m_pane->insertPlainText(text);
    pushText();
}

// Changes only the font of the input pane, at a fixed size of 14; the element keeps its own font.
void TextInputDialog::changeFont(const QString &family)
{
    m_pane->setFont(QFont(family, 14));
}

void TextInputDialog::applyAlignment(int alignment)
{
    if (!m_element)
        return;
    const int old = m_element->getAlignment();
    const QRectF before(m_element->getRepaintBounds());
    m_element->setAlignment(alignment);
    m_element->updateLayout();
    ObjectEditNotifier *notifier = ObjectEditNotifier::resolve(m_notifier);
    // The undo record needs the notifier's receptor, so without a notifier the alignment is
    // changed but neither recorded nor reported.
    if (!notifier)
        return;
    report(before, std::make_shared<UndoAtomAlignText>(notifier->getUndoAtomReceptor(), m_element, old, alignment));
}

// Runs on a click of the box and on Enter in the width field. The old flag, width and bounds are
// saved first, for the undo record and the repaint. With the box off the field isn't read.
void TextInputDialog::applyAutoWrap()
{
    if (!m_element)
        return;
    const bool oldFlag = m_element->isWordWrap();
    const float oldWidth = m_element->getWrapWidth();
    const QRectF before(m_element->getRepaintBounds());
    const bool flag = m_autoWrapBox->isChecked();
    m_element->setWordWrap(flag);
    m_element->updateLayout();
    if (flag) {
        // A width that is no number, or none of at least one point, is
        // dropped: the text keeps its width.
        const std::optional<float> value = NumberParser::parseFiniteFloat(m_wrapWidthField->text());
        if (value && *value > 0.0f) {
            const int unit = qMax(0, m_unitCombo->currentIndex());
            // Rounds to whole points: 15.243 cm * 28.34 = 431.99 becomes 432. A width of 0.4 point
            // becomes 0 and fails the test below, while 0.5 becomes 1 and passes.
            const double width = std::floor(*value * conversionFactor(unit, UNIT_POINT) + 0.5);
            if (width >= 1.0) {
                m_element->setWrapWidth(static_cast<float>(width));
                m_element->updateLayout();
            }
        }
    }
    ObjectEditNotifier *notifier = ObjectEditNotifier::resolve(m_notifier);
    if (!notifier)
        return;
    // The new values are read back from the element, not from the controls, so a dropped width is
    // recorded as unchanged.
    report(before, std::make_shared<UndoAtomAutoWrap>(notifier->getUndoAtomReceptor(), m_element->isWordWrap(),
                                                      m_element->getWrapWidth(), oldFlag, oldWidth, m_element));
}

// Rewrites only the number in the field; the element's width changes in applyAutoWrap.
void TextInputDialog::convertWrapUnit(int index)
{
    // The combo also signals when the same entry is picked again; leaving here spares the number a
    // needless rounding.
    if (index == m_wrapUnitIndex)
        return;
    const std::optional<float> value = NumberParser::parseFiniteFloat(NumberParser::trim(m_wrapWidthField->text()));
    if (!value || *value < 0.0f || index < 0) {
        m_wrapWidthField->clear();
        return;
    }
    // The C locale without grouping, so that the field reads back.
    NumberFormatter formatter(QLocale::c());
    formatter.setGroupingUsed(false);
    formatter.setMaximumFractionDigits(3);
    // Converts from the unit the number was in to the chosen one, with at most three decimals: 432
    // points * 0.013888889 gives 6 inches, and 432 * 0.035285816 gives 15.243 cm.
    m_wrapWidthField->setText(formatter.format(*value * conversionFactor(m_wrapUnitIndex, index)));
    m_wrapUnitIndex = index;
}

void TextInputDialog::applyParse()
{
    m_parseState = m_parseBox->isChecked();
    if (m_element) {
        const QRectF before(m_element->getRepaintBounds());
        m_element->setSyntax(m_parseState);
        report(before, nullptr);
    }
    // Must follow setSyntax, because the enabled states ask the element whether it is laid out as
    // markup.
    updateEnabledStates();
}

// Two conditions are at work: the orientation and path editors outside the dialog follow the
// element's actual layout, while the dialog's own buttons follow the parse box. Without an element
// the outside editors are enabled. Any open palette or flow region editor is closed too.
void TextInputDialog::updateEnabledStates()
{
    const bool notation = m_element && m_element->isLaidOutAsMarkup();
    if (TextOrientEditor *orient = TextOrientEditor::getInstance())
        orient->setVerticalEnabled(!notation);
    if (TextPathEditor *path = TextPathEditor::getInstance())
        path->setControlsEnabled(!notation);

    const bool parse = m_parseBox->isChecked();
    for (QAbstractButton *toggle : m_alignmentGroup->buttons())
        toggle->setEnabled(parse);
    m_styleButton->setEnabled(parse);
    m_flowButton->setEnabled(parse);
    for (QAbstractButton *toggle : m_paletteToggles->buttons())
        toggle->setEnabled(parse);
    clearPaletteArea();
}

void TextInputDialog::clearPaletteArea()
{
    QLayout *layout = m_paletteArea->layout();
    // takeAt hands over the layout item but not its widget, so both are disposed of. The widget
    // goes by deleteLater, so that one whose own signal led here survives until control is back in
    // the event loop.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    m_shownGroupToggle.clear();
}

QWidget *TextInputDialog::shownPalette() const
{
    QLayout *layout = m_paletteArea->layout();
    return layout->count() > 0 ? layout->itemAt(0)->widget() : nullptr;
}

// Takes ownership of the palette. Choosing the group already shown closes it, and the palette just
// made for it is deleted unused.
void TextInputDialog::showPaletteGroup(QAbstractButton *toggle, QWidget *palette)
{
    if (toggle && toggle == m_shownGroupToggle) {
        delete palette;
        clearPaletteArea();
        return;
    }
    if (palette) {
        clearPaletteArea();
        m_paletteArea->layout()->addWidget(palette);
    }
    // Set last, since clearPaletteArea resets it.
    m_shownGroupToggle = toggle;
}

void TextInputDialog::openStyleDialog()
{
    // textCursor returns a copy, so the edited cursor is set back on the pane below. It keeps the
    // selection while the style dialog runs; insertText then replaces that selection with the
    // markup, or inserts at the cursor if nothing was selected.
    QTextCursor cursor = m_pane->textCursor();
    // The paragraph separators of a selection are line breaks of the text.
    const QString selection = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const std::optional<QString> markup = Prompter::get().runStringStyleDialog(parentWidget(), this, selection);
    if (!markup)
        return;
    cursor.insertText(*markup);
    m_pane->setTextCursor(cursor);
    pushText();
}

void TextInputDialog::openFlowRegions()
{
    // Also forgets the shown group's toggle, so the next click on that toggle opens its palette
    // instead of closing it.
    clearPaletteArea();
    // A new editor each time, on the dialog's text and what is selected now.
    auto *editor = new FlowRegionEditor;
    editor->setTarget(ObjectEditNotifier::resolve(m_notifier), m_element);
    m_paletteArea->layout()->addWidget(editor);
}

// Null for a value other than 0, 1 or 2.
QToolButton *TextInputDialog::alignmentToggle(int alignment) const
{
    return qobject_cast<QToolButton *>(m_alignmentGroup->button(alignment));
}

// Cancel, Escape and closing the window all come through here. Text and settings already applied
// to the element stay as they are.
void TextInputDialog::reject()
{
    finish(RESULT_CANCEL);
}

void TextInputDialog::finish(int result)
{
    // Stored before done, whose signals may lead a listener to ask for the result. The editor is
    // given back before done as well, so it is in its tab again when the caller continues.
    m_result = result;
    hide();
    releaseStyleEditor();
    QDialog::done(result == RESULT_OK ? QDialog::Accepted : QDialog::Rejected);
}
