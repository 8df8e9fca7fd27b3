/*
 * Shows and edits the writing direction of a text element through two check boxes. Loading copies
 * the element's state into the boxes; a click compares the box with the element, and on a
 * difference changes the element and finishes the edit with an undo record. The column order
 * matters for vertical text alone, so the second box is enabled just while the first is both
 * enabled and checked.
 */
#include "gui/configurer/TextOrientEditor.h"

#include "gui/configurer/ElementEdit.h"
#include "gui/configurer/PropertyEditors.h"
#include "xcomponent/XText.h"
#include "xundo/UndoAtomTextOrient.h"
#include "xundo/UndoAtomTextOrient2.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace {

constexpr QSize preferredSize(336, 29);
constexpr int gap = 5;

} // namespace

TextOrientEditor *TextOrientEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->textOrientEditor() : nullptr;
}

TextOrientEditor::TextOrientEditor(QWidget *parent)
    : PropertyEditor(parent), m_vertical(new QCheckBox(QStringLiteral("orient vertically          "), this)),
      m_rightToLeft(new QCheckBox(QStringLiteral("writing from right to left"), this))
{
    m_rightToLeft->setChecked(true);
    m_rightToLeft->setEnabled(false);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(gap, 2, gap, 2);
    layout->setSpacing(gap);
    layout->addWidget(m_vertical);
    layout->addWidget(m_rightToLeft);
    layout->addStretch();
    setMaximumHeight(preferredSize.height());
    // clicked: only the user's changes act.
    connect(m_vertical, &QCheckBox::clicked, this, [this] { runEdit([this] { applyVertical(); }); });
    connect(m_rightToLeft, &QCheckBox::clicked, this, [this] { runEdit([this] { applyRightToLeft(); }); });
}

QSize TextOrientEditor::sizeHint() const
{
    return preferredSize;
}

void TextOrientEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    // The arguments swap places: this class's own setTarget takes the notifier first, unlike the
    // one it inherits.
    setTarget(notifier, element);
}

void TextOrientEditor::clear()
{
    clearTarget();
}

void TextOrientEditor::setTarget(ObjectEditNotifier *notifier, const XComponentPtr &element)
{
    const auto *text = dynamic_cast<const XText *>(element.get());
    // An element that is not a text, or none at all, leaves the boxes and the earlier target as
    // they are.
    if (!text)
        return;
    {
        // Keeps signals such as toggled from reaching listeners while the boxes merely take over
        // the element's state.
        const QSignalBlocker verticalBlocker(m_vertical);
        const QSignalBlocker rightToLeftBlocker(m_rightToLeft);
        m_vertical->setChecked(text->isVertical());
        // The box says right to left while the element stores left to right, so the value is
        // negated here and wherever the two meet.
        m_rightToLeft->setChecked(!text->isLeftToRightColumns());
    }
    // Qualified because the overload of the same name in this class hides the inherited one.
    PropertyEditor::setTarget(element, notifier);
    // Comes after the boxes are set, since it works out the second box's enabled state from the
    // first one's check. Text laid out as markup gets both boxes disabled.
    setVerticalEnabled(!text->isLaidOutAsMarkup());
}

void TextOrientEditor::clearTarget()
{
    forgetTarget();
    // The first box is unchecked, which disables the second; the second keeps its own check mark.
    const QSignalBlocker blocker(m_vertical);
    m_vertical->setChecked(false);
    updateRightToLeftEnabled();
}

void TextOrientEditor::setVerticalEnabled(bool enabled)
{
    m_vertical->setEnabled(enabled);
    updateRightToLeftEnabled();
}

void TextOrientEditor::updateRightToLeftEnabled()
{
    m_rightToLeft->setEnabled(m_vertical->isEnabled() && m_vertical->isChecked());
}

void TextOrientEditor::copyTo(const XComponentPtr &element) const
{
    auto *text = dynamic_cast<XText *>(element.get());
    // Writes the boxes' state straight to a text, without an undo record or a notifier; other
    // elements are left alone.
    if (!text)
        return;
    text->setVertical(m_vertical->isChecked());
    text->setLeftToRightColumns(!m_rightToLeft->isChecked());
}

bool TextOrientEditor::isVerticalSelected() const
{
    return m_vertical->isChecked();
}

bool TextOrientEditor::isRightToLeftSelected() const
{
    return m_rightToLeft->isChecked();
}

bool TextOrientEditor::isVerticalEnabled() const
{
    return m_vertical->isEnabled();
}

bool TextOrientEditor::isRightToLeftEnabled() const
{
    return m_rightToLeft->isEnabled();
}

void TextOrientEditor::applyVertical()
{
    // Done before any early return, because the click has already changed the box whether or not
    // an edit follows.
    updateRightToLeftEnabled();
    const auto text = std::dynamic_pointer_cast<XText>(getElement());
    ObjectEditNotifier *notifier = getNotifier();
    const bool vertical = m_vertical->isChecked();
    // Past this test the old value must be the opposite of the new one, which is why the record
    // can be given !vertical as the old state.
    if (!text || !notifier || text->isVertical() == vertical)
        return;
    ElementEdit edit(text, notifier);
    text->setVertical(vertical);
    edit.finish(std::make_shared<UndoAtomTextOrient>(edit.receptor(), text, !vertical, vertical));
}

void TextOrientEditor::applyRightToLeft()
{
    const auto text = std::dynamic_pointer_cast<XText>(getElement());
    ObjectEditNotifier *notifier = getNotifier();
    const bool leftToRight = !m_rightToLeft->isChecked();
    if (!text || !notifier || text->isLeftToRightColumns() == leftToRight)
        return;
    // Created before the element changes and finished after it, in the same order as for the
    // vertical box.
    ElementEdit edit(text, notifier);
    text->setLeftToRightColumns(leftToRight);
    edit.finish(std::make_shared<UndoAtomTextOrient2>(edit.receptor(), text, !leftToRight, leftToRight));
}
