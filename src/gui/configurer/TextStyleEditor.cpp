/*
 * Keeps a font and a line spacing of its own and writes them to the bound text or to the texts of
 * a bound group. A choice in a control first updates the state, then rebuildFont where the font is
 * concerned, and then goes through applyToTarget, which walks the element, collects one undo
 * record per changed text and hands them over as one edit. Binding a text runs the other way, from
 * the text into state and controls. Anti-aliasing is not part of the kept state: it is read from
 * the element and written to it directly.
 */
#include "gui/configurer/TextStyleEditor.h"

#include "action/configurer/VerticalSeparator.h"
#include "config/UIResources.h"
#include "gui/configurer/BorderToggle.h"
#include "gui/configurer/EditableChoiceCombo.h"
#include "gui/configurer/ElementEdit.h"
#include "gui/configurer/FontFamilyCombo.h"
#include "gui/configurer/PropertyEditors.h"
#include "util/MathUtil.h"
#include "util/NumberParser.h"
#include "util/NumberText.h"
#include "xcomponent/XText.h"
#include "xcomponent/XTextArt.h"
#include "xundo/UndoAtomAntiAliasing.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomLineSpacing.h"
#include "xundo/UndoAtomTextFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>

namespace {

// buildControls looks up "12" here and "1.0" in the next list. Both must stay in and agree with
// the starting values of m_size and m_lineSpacing, or the boxes would start out showing something
// other than the state.
const QStringList sizeItems = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};
const QStringList lineSpacingItems = {"0.8", "1.0", "1.25", "1.5", "1.75", "2.0"};
const QString fallbackFamily = QStringLiteral("Times New Roman");
constexpr QSize preferredSize(336, 29);
constexpr int gap = 4;

bool isTextArt(const XComponent &element)
{
    return dynamic_cast<const XTextArt *>(&element) != nullptr;
}

// Anti-aliasing from the threshold size on; below it off, but only for an
// element that is at most translated (turned, scaled or sheared text stays
// smooth).
void smoothFromSize(XComponent &element, float size, int threshold)
{
    // With a threshold of 14, size 14 switches the flag on and size 13 switches it off for a text
    // that was only moved. Size 13 on a rotated text leaves the flag as it is, on or off. The
    // comparison works because QTransform's types rise from none over translation to scaling,
    // rotation and shear.
    if (size >= float(threshold))
        element.setAntiAliasing(true);
    else if (element.getTransform().type() <= QTransform::TxTranslate)
        element.setAntiAliasing(false);
}

BorderToggle *styleToggle(const QString &iconPath, const QString &toolTip, QWidget *parent)
{
    auto *toggle = new BorderToggle(iconPath, toolTip, parent);
    toggle->setFixedSize(22, 22);
    toggle->setIconSize(QSize(16, 16));
    return toggle;
}

} // namespace

TextStyleEditor *TextStyleEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->textStyleEditor() : nullptr;
}

TextStyleEditor::TextStyleEditor(QWidget *parent) : TextStyleEditor(QStringList(), parent) {}

// An empty list stands for the installed families, which is how the constructor above asks for
// them; a caller cannot get an empty family box this way.
TextStyleEditor::TextStyleEditor(const QStringList &families, QWidget *parent)
    : PropertyEditor(parent),
      m_familyCombo(families.isEmpty() ? new FontFamilyCombo(this) : new FontFamilyCombo(families, this)),
      m_sizeCombo(new EditableChoiceCombo(sizeItems, this)),
      m_antiAliasingToggle(new BorderToggle(QStringLiteral(":/icons/mainFrame/antiAliaseOff.png"),
                                            QStringLiteral("Toggle anti-aliasing mode (object level)"), this)),
      m_boldToggle(styleToggle(QStringLiteral(":/icons/mainFrame/bold.png"), QStringLiteral("Bold"), this)),
      m_italicToggle(styleToggle(QStringLiteral(":/icons/mainFrame/italic.png"), QStringLiteral("Italic"), this)),
      m_lineSpacingCombo(new EditableChoiceCombo(lineSpacingItems, this)),
      m_family(UIResources::getFontName(QStringLiteral("DefaultFont")))
{
    // The order matters: the first selections are made before any signal is connected, so they
    // reach no handler, and the font is built once m_family, m_size and m_style have their
    // starting values.
    buildControls();
    rebuildFont();
    connectControls();
}

void TextStyleEditor::buildControls()
{
    m_familyCombo->setPreferredSize(QSize(120, 22));
    m_sizeCombo->setCurrentIndex(int(sizeItems.indexOf(QStringLiteral("12"))));
    m_sizeCombo->setFixedSize(40, 22);
    m_antiAliasingToggle->setFixedSize(25, 25);
    m_antiAliasingToggle->setIconSize(QSize(20, 20));
    m_lineSpacingCombo->setCurrentIndex(int(lineSpacingItems.indexOf(QStringLiteral("1.0"))));
    m_lineSpacingCombo->setFixedSize(52, 22);
    auto *separator = new VerticalSeparator(this);
    separator->setFixedSize(2, 18);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(gap, 2, gap, 2);
    layout->setSpacing(gap);
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_familyCombo, m_sizeCombo, m_antiAliasingToggle, m_boldToggle, m_italicToggle, separator,
             new QLabel(QStringLiteral("Line spacing"), this), m_lineSpacingCombo})
        layout->addWidget(control);
    layout->addStretch();
    setMaximumHeight(preferredSize.height());
}

void TextStyleEditor::connectControls()
{
    // activated, not a change of the current item: choosing the family
    // shown already is a choice too.
    connect(m_familyCombo, &QComboBox::activated, this,
            [this](int index) { runEdit([this, index] { familyChosen(m_familyCombo->itemText(index)); }); });
    connect(m_sizeCombo, &EditableChoiceCombo::chosen, this,
            [this](const QString &text) { runEdit([this, text] { sizeChosen(text); }); });
    connect(m_lineSpacingCombo, &EditableChoiceCombo::chosen, this,
            [this](const QString &text) { runEdit([this, text] { lineSpacingChosen(text); }); });
    // clicked is sent for the user's click but not for setChecked, so showing another element's
    // style starts no edit. Both toggles share one handler, which reads them together.
    for (BorderToggle *toggle : {m_boldToggle, m_italicToggle})
        connect(toggle, &QToolButton::clicked, this, [this] { runEdit([this] { styleToggled(); }); });
    // The toggle stands for "off": checked means that anti-aliasing is switched off, so the
    // handler negates the value.
    connect(m_antiAliasingToggle, &QToolButton::clicked, this,
            [this](bool selected) { runEdit([this, selected] { antiAliasingToggled(selected); }); });
}

QSize TextStyleEditor::sizeHint() const
{
    return preferredSize;
}

void TextStyleEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    setTarget(notifier, element);
}

void TextStyleEditor::clear()
{
    clearTarget();
}

void TextStyleEditor::setTarget(ObjectEditNotifier *notifier, const XComponentPtr &element)
{
    if (!element)
        return;
    // A group or other element skips this block, and the controls and the state keep the values of
    // the text shown last. Those are the values that a later choice starts from.
    if (const auto *text = dynamic_cast<const XText *>(element.get())) {
        setEditorFont(text->getPointFont());
        m_lineSpacing = text->getLineSpacing();
        m_lineSpacingCombo->showText(NumberText::toString(m_lineSpacing));
        const QSignalBlocker blocker(m_antiAliasingToggle);
        m_antiAliasingToggle->setChecked(!text->isAntiAliasing());
    }
    // Last: nothing shown above may act on the element bound before.
    PropertyEditor::setTarget(element, notifier);
}

void TextStyleEditor::clearTarget()
{
    forgetTarget();
}

void TextStyleEditor::setEditorFont(const TextFont &font)
{
    m_family = font.family();
    // Bold counts 1 and italic 2, so a bold italic font gives 3; rebuildFont and the toggles below
    // test the same bits.
    m_style = (font.isBold() ? 1 : 0) + (font.isItalic() ? 2 : 0);
    // The editor works in whole points: a text of 11.7 shows 12. Binding leaves the text's own
    // size alone, but a later choice of family or style writes the whole font, with size 12.
    m_size = MathUtil::roundToInt(font.size());
    {
        const QSignalBlocker blocker(m_familyCombo);
        // A family the list lacks leaves the selection; "Times New Roman"
        // then stands in when there is one.
        const int index = m_familyCombo->findText(m_family, Qt::MatchFixedString);
        if (index >= 0)
            m_familyCombo->setCurrentIndex(index);
        // Only the selection in the box falls back. m_family keeps the name from the font, so
        // choosing bold or another size does not change the family of a text whose font is not in
        // the list.
        const int fallback = m_familyCombo->findText(fallbackFamily);
        if (m_familyCombo->getSelectedFamily().compare(m_family, Qt::CaseInsensitive) != 0 && fallback >= 0)
            m_familyCombo->setCurrentIndex(fallback);
    }
    for (BorderToggle *toggle : {m_boldToggle, m_italicToggle}) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked((m_style & (toggle == m_boldToggle ? 1 : 2)) != 0);
    }
    m_sizeCombo->showText(QString::number(m_size));
    rebuildFont();
}

void TextStyleEditor::applyStyleTo(const XComponentPtr &element)
{
    auto *text = dynamic_cast<XText *>(element.get());
    if (!text)
        return;
    text->setFont(false, m_currentFont);
    text->setLineSpacing(m_lineSpacing);
    // New texts use the higher threshold. At size 16 a new text that is only translated gets no
    // anti-aliasing, while choosing 16 for a bound text switches it on, since 16 lies between the
    // two limits.
    if (!isTextArt(*text))
        smoothFromSize(*text, float(m_size), NEW_TEXT_SMOOTH_SIZE);
}

void TextStyleEditor::rebuildFont()
{
    // Has to run after each change of m_family, m_style or m_size and before applyToTarget,
    // because the texts are given m_currentFont and not the single values.
    m_currentFont = TextFont(m_family, (m_style & 1) != 0, (m_style & 2) != 0, float(m_size));
}

bool TextStyleEditor::hasTarget() const
{
    return getElement() && getNotifier();
}

// --- Choices -----------------------------------------------------------------

void TextStyleEditor::familyChosen(const QString &family)
{
    m_family = family;
    // Sent whether or not an element is bound; only applyToTarget below checks for one.
    emit changeFont(family);
    rebuildFont();
    applyToTarget(Key::Font);
}

void TextStyleEditor::styleToggled()
{
    m_style = (m_boldToggle->isChecked() ? 1 : 0) + (m_italicToggle->isChecked() ? 2 : 0);
    rebuildFont();
    applyToTarget(Key::Font);
}

void TextStyleEditor::sizeChosen(const QString &text)
{
    const std::optional<qint32> size = NumberParser::parseInt(NumberParser::trim(text));
    // A size below one point would lay text out without height; one above
    // the largest a document keeps would not read back (and overflows the
    // integer bounds of the layout long before int's end).
    if (!size || float(*size) < TextFont::SMALLEST_SIZE || float(*size) > TextFont::LARGEST_SIZE) {
        // Refused input changes nothing: the box goes back to the size still in force. This covers
        // text that is no integer as well as sizes outside the limits.
        m_sizeCombo->showText(QString::number(m_size));
        return;
    }
    m_size = *size;
    rebuildFont();
    applyToTarget(Key::Font);
    const XComponentPtr element = getElement();
    // hasTarget must be asked first, since it rules out the null element that isTextArt would
    // dereference. Text art takes the new size but keeps its anti-aliasing flag.
    if (!hasTarget() || isTextArt(*element))
        return;
    // Part of the font change: no record of its own.
    smoothFromSize(*element, float(m_size), CHOSEN_SMOOTH_SIZE);
    const QSignalBlocker blocker(m_antiAliasingToggle);
    m_antiAliasingToggle->setChecked(!element->isAntiAliasing());
}

void TextStyleEditor::lineSpacingChosen(const QString &text)
{
    const std::optional<float> spacing = NumberParser::parseFiniteFloat(text);
    // Zero is accepted; a negative value or text that is no finite number puts the last valid
    // spacing back into the box.
    if (!spacing || *spacing < 0.0f) {
        m_lineSpacingCombo->showText(NumberText::toString(m_lineSpacing));
        return;
    }
    m_lineSpacing = *spacing;
    applyToTarget(Key::LineSpacing);
}

void TextStyleEditor::antiAliasingToggled(bool selected)
{
    if (!hasTarget())
        return;
    const XComponentPtr element = getElement();
    ElementEdit edit(element, getNotifier());
    // The copy has to be taken before the flag changes, since the record is made from the state
    // before and after. The flag is set on the bound element itself, without the walk through a
    // group's members that the font and the spacing use.
    const XComponentPtr before = element->clone();
    element->setAntiAliasing(!selected);
    edit.finish(UndoAtomAntiAliasing::create(edit.receptor(), before, element));
}

// --- Applying ----------------------------------------------------------------

void TextStyleEditor::applyToTarget(Key key)
{
    if (!hasTarget())
        return;
    const XComponentPtr element = getElement();
    // Opened before the first text changes and finished only when there is a record, so a choice
    // that matches every text already is not reported.
    ElementEdit edit(element, getNotifier());
    QList<UndoAtomPtr> records;
    applyToElement(key, element, records);
    if (records.isEmpty())
        return;
    // A bound text yields one record at most, so the first is the whole edit. In a group of three
    // texts, one of which has the chosen font already, two records go into one compound and are
    // undone together.
    if (!dynamic_cast<const XText *>(element.get())) {
        auto compound = std::make_shared<UndoAtomCompound>(records);
        // Named after its members, as the Undo item shows it.
        compound->setPresentationName(records.first()->getPresentationName());
        edit.finish(compound);
        return;
    }
    edit.finish(records.first());
}

void TextStyleEditor::applyToElement(Key key, const XComponentPtr &element, QList<UndoAtomPtr> &records)
{
    // A text ends the descent: its own children are not visited.
    if (const auto text = std::dynamic_pointer_cast<XText>(element)) {
        if (UndoAtomPtr record = applyToText(key, text))
            records << record;
        return;
    }
    // Of a group its texts, also those of nested groups; other kinds have
    // no members.
    for (const XComponentPtr &member : element->getChildren())
        applyToElement(key, member, records);
}

UndoAtomPtr TextStyleEditor::applyToText(Key key, const std::shared_ptr<XText> &text)
{
    // The notifier is used without a check here because applyToTarget has returned already when
    // there is none.
    const std::shared_ptr<UndoObserver> owner = getNotifier()->getUndoAtomReceptor();
    switch (key) {
    case Key::LineSpacing: {
        const float old = text->getLineSpacing();
        if (old == m_lineSpacing)
            return {};
        text->setLineSpacing(m_lineSpacing);
        return std::make_shared<UndoAtomLineSpacing>(owner, text, old, m_lineSpacing);
    }
    case Key::Font: {
        // Both sides of the comparison are fonts in points. The old font is read before setFont,
        // since the record needs it for undo.
        const TextFont old = text->getPointFont();
        if (old == m_currentFont)
            return {};
        text->setFont(false, m_currentFont);
        return std::make_shared<UndoAtomTextFont>(owner, text, old, m_currentFont);
    }
    }
    return {};
}
