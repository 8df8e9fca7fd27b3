/*
 * Binds one text and lays it along the outline of an element picked from a list, or takes that
 * path off again. Binding fills the combo box and m_candidates in step, so that one index finds
 * the element both for the mark on the canvas and for the update. The slider and the list are only
 * read when a button starts an edit. Such an edit opens an ElementEdit, changes the text, and
 * closes with the undo record that holds the old and new values.
 */
#include "gui/configurer/TextPathEditor.h"

#include "gui/ComboRenderer.h"
#include "gui/FlowLayout.h"
#include "gui/SelectionCandidates.h"
#include "gui/configurer/ElementEdit.h"
#include "gui/configurer/PropertyEditors.h"
#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"
#include "xcomponent/XText.h"
#include "xundo/UndoAtomAntiAliasing.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomTextPath.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTransform>

#include <cmath>

namespace {

constexpr QSize sliderSize(80, 27);
constexpr QSize comboSize(100, 20);

QPushButton *thinButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    // An empty border of one pixel around the text.
    button->setStyleSheet(QStringLiteral("QPushButton { padding: 1px; }"));
    return button;
}

} // namespace

TextPathEditor *TextPathEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->textPathEditor() : nullptr;
}

// Members are initialised in the order of their declaration, so m_paths must stay declared ahead
// of m_renderer, which is built on it. The renderer gets a callback instead of a list: it asks
// candidateAt for an element by index, and so follows every refill of m_candidates.
TextPathEditor::TextPathEditor(QWidget *parent)
    : PropertyEditor(parent), m_offsetLabel(new QLabel(QStringLiteral("offset"), this)),
      m_offset(new QSlider(Qt::Horizontal, this)), m_pathLabel(new QLabel(QStringLiteral("path"), this)),
      m_paths(new QComboBox(this)), m_update(thinButton(QStringLiteral("update"), this)),
      m_remove(thinButton(QStringLiteral("remove"), this)),
      m_renderer(new ComboRenderer(m_paths, [this](int index) { return candidateAt(index); }))
{
    // Whole percent here, a fraction in the record: the starting 50 becomes 0.5 in applyTextPath.
    m_offset->setRange(0, 100);
    m_offset->setValue(50);
    m_offset->setToolTip(QStringLiteral("align offset (%)"));
    m_offset->setFixedSize(sliderSize);
    m_paths->setFixedSize(comboSize);

    auto *layout = new FlowLayout(this);
    layout->setLeading(true);
    // The casts give the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (QWidget *control : {static_cast<QWidget *>(m_offsetLabel), static_cast<QWidget *>(m_offset),
                             static_cast<QWidget *>(m_pathLabel), static_cast<QWidget *>(m_paths),
                             static_cast<QWidget *>(m_update), static_cast<QWidget *>(m_remove)})
        layout->addWidget(control);

    connect(m_update, &QPushButton::clicked, this, [this] { runEdit([this] { applyTextPath(); }); });
    connect(m_remove, &QPushButton::clicked, this, [this] { runEdit([this] { removeTextPath(); }); });
    setControlsEnabled(false);
}

void TextPathEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    setTarget(notifier, element);
}

void TextPathEditor::clear()
{
    clearTarget();
}

void TextPathEditor::setTarget(ObjectEditNotifier *notifier, const XComponentPtr &element)
{
    const auto *text = dynamic_cast<const XText *>(element.get());
    if (!text)
        return;
    // The binding must come before fillPathCandidates, which passes getElement() on as the element
    // to leave out of the list.
    PropertyEditor::setTarget(element, notifier);
    setControlsEnabled(!text->isLaidOutAsMarkup());
    if (text->getTextPath() && text->getTextPath()->hasPath()) {
        // A start offset of 0.25 shows as 25 and one of 0.256 as 26; the slider's range holds
        // anything beyond 0 to 100 at its ends. A text without a path leaves the slider where it
        // was.
        const QSignalBlocker blocker(m_offset);
        m_offset->setValue(int(std::lround(text->getTextPath()->getStartOffset() * 100.0f)));
    }
    fillPathCandidates();
}

void TextPathEditor::clearTarget()
{
    m_renderer->unmark();
    forgetTarget();
}

void TextPathEditor::fillPathCandidates()
{
    CanvasPanel *canvas = SelectionCandidates::currentCanvas();
    const QList<SelectionCandidates::Candidate> candidates = SelectionCandidates::of(canvas, getElement().get());
    // Clearing and refilling move the current index while m_candidates is still out of step with
    // the entries, so the box stays silent until both match. The first entry added to an empty box
    // becomes the current one, which makes the first candidate the choice until the user picks
    // another.
    const QSignalBlocker blocker(m_paths);
    m_paths->clear();
    m_candidates.clear();
    for (const SelectionCandidates::Candidate &candidate : candidates) {
        m_paths->addItem(candidate.name);
        m_candidates.append(candidate.element);
    }
    m_renderer->setMarking(canvas, !candidates.isEmpty());
}

std::shared_ptr<XText> TextPathEditor::boundText() const
{
    return std::dynamic_pointer_cast<XText>(getElement());
}

XComponentPtr TextPathEditor::candidateAt(int index) const
{
    // An empty list has the current index -1, which gives null here and makes applyTextPath return
    // without an edit.
    return index >= 0 && index < m_candidates.size() ? m_candidates.at(index) : nullptr;
}

void TextPathEditor::applyTextPath()
{
    const std::shared_ptr<XText> text = boundText();
    const XComponentPtr chosen = candidateAt(m_paths->currentIndex());
    ObjectEditNotifier *notifier = getNotifier();
    // An edit nobody records could not be undone.
    if (!text || !chosen || !notifier)
        return;
    // The outline is stored relative to the text's own position, so the text's translation is
    // taken off the chosen shape. With the text at (100, 50), an outline point at (130, 90) is
    // stored as (30, 40).
    const QTransform &transform = text->getTransform();
    const GeneralPath outline(
        chosen->getTransformedShape().transformed(QTransform::fromTranslate(-transform.dx(), -transform.dy())));

    ElementEdit edit(text, notifier);
    // Null when the text had no path, so that undo takes the path off again. The change puts a new
    // record in place of this one and leaves the old one as it was for the undo atom.
    const TextPathRecordPtr oldPath = text->getTextPath();
    const auto newPath = std::make_shared<const TextPathRecord>(outline, float(m_offset->value()) / 100.0f);
    text->setTextPath(newPath);
    // Has to be read before the next line sets the flag, or undo would bring back true for a text
    // that was not anti-aliased.
    const bool oldAntiAliasing = text->isAntiAliasing();
    text->setAntiAliasing(true);
    const QList<UndoAtomPtr> atoms{
        std::make_shared<UndoAtomAntiAliasing>(edit.receptor(), true, oldAntiAliasing, text),
        std::make_shared<UndoAtomTextPath>(edit.receptor(), newPath, oldPath, text)};
    const auto record = std::make_shared<UndoAtomCompound>(atoms);
    record->setPresentationName(QStringLiteral("Text Path"));
    edit.finish(record);
    m_renderer->unmark();
}

void TextPathEditor::removeTextPath()
{
    const std::shared_ptr<XText> text = boundText();
    ObjectEditNotifier *notifier = getNotifier();
    // A text without a path ends here, so pressing the button twice makes one record. The
    // anti-aliasing flag is not touched by the removal.
    if (!text || !text->getTextPath() || !notifier)
        return;
    ElementEdit edit(text, notifier);
    const TextPathRecordPtr oldPath = text->getTextPath();
    text->setTextPath(nullptr);
    const auto record = std::make_shared<UndoAtomTextPath>(edit.receptor(), nullptr, oldPath, text);
    record->setPresentationName(QStringLiteral("Remove Text Path"));
    edit.finish(record);
}
