/*
 * Edits the flow regions of one text element by moving entries between a list of canvas elements
 * and a list of the text's regions. setTarget() binds the text and fills both lists; a button
 * click then changes the text and records an undo atom with the old and new regions. Regions are
 * kept relative to the text's translation, while labels show page coordinates. Each combo box has
 * a parallel list, m_availableElements or m_selectedRegions, and an index is valid for both only
 * while the two change together.
 */
#include "gui/FlowRegionEditor.h"

#include "gui/ComboRenderer.h"
#include "gui/Prompter.h"
#include "gui/SelectionCandidates.h"
#include "gui/configurer/ElementEdit.h"
#include "util/GeneralPathD.h"
#include "xcomponent/XText.h"
#include "xundo/UndoAtomFlowRegion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTransform>

#include <exception>
#include <functional>

namespace {

// Runs one edit the user asked for; a failure is told in a message.
void runEdit(QWidget *editor, const std::function<void()> &edit)
{
    // The clicks come from Qt's event loop, which exceptions must not cross, so a standard
    // exception ends here as a message.
    try {
        edit();
    } catch (const std::exception &error) {
        Prompter::get().inform(editor->window(), QStringLiteral("Error"), QString::fromUtf8(error.what()));
    }
}

} // namespace

FlowRegionEditor::FlowRegionEditor(QWidget *parent)
    : QWidget(parent), m_availableLabel(new QLabel(QStringLiteral("Available Regions"), this)),
      m_available(new QComboBox(this)), m_add(new QPushButton(QStringLiteral("Add"), this)),
      m_selected(new QComboBox(this)), m_remove(new QPushButton(QStringLiteral("Remove"), this)),
      m_selectedLabel(new QLabel(QStringLiteral("Selected Text Flow Regions"), this)),
      m_renderer(new ComboRenderer(m_available, [this](int index) { return availableAt(index); }))
{
    // The labels of regions are long; the lists show them whole.
    for (QComboBox *combo : {m_available, m_selected})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_availableLabel, 0, 0);
    layout->addWidget(m_available, 0, 1);
    layout->addWidget(m_add, 0, 2);
    layout->addWidget(m_selected, 0, 3);
    layout->addWidget(m_remove, 0, 4);
    layout->addWidget(m_selectedLabel, 0, 5);
    connect(m_add, &QPushButton::clicked, this, [this] { runEdit(this, [this] { addRegion(); }); });
    connect(m_remove, &QPushButton::clicked, this, [this] { runEdit(this, [this] { removeRegion(); }); });
}

void FlowRegionEditor::setTarget(ObjectEditNotifier *notifier, const XComponentPtr &element)
{
    if (!dynamic_cast<XText *>(element.get()))
        return;
    // A handle is kept instead of the pointer; addRegion() and removeRegion() resolve it at each
    // click and do nothing when that gives null.
    m_notifier = notifier ? notifier->handle() : ObjectEditNotifier::Handle();
    setAllEnabled(true);
    // The text must be bound before the lists are filled, since both fills read it through
    // boundText().
    m_text = element;
    fillSelectedRegions();
    fillAvailableRegions();
}

void FlowRegionEditor::clearTarget()
{
    m_renderer->unmark();
    // Without a text both edit operations return at once, even though the combo boxes still hold
    // their entries.
    m_text.reset();
    m_notifier.reset();
}

void FlowRegionEditor::setAllEnabled(bool enabled)
{
    for (QWidget *control : {static_cast<QWidget *>(m_availableLabel), static_cast<QWidget *>(m_available),
                             static_cast<QWidget *>(m_add), static_cast<QWidget *>(m_selected),
                             static_cast<QWidget *>(m_remove), static_cast<QWidget *>(m_selectedLabel)})
        control->setEnabled(enabled);
}

QString FlowRegionEditor::regionLabel(const QRect &region, const QPoint &offset)
{
    // Undoes the shift made when the region was stored: a region at (0, 0) sized 50 by 40, in a
    // text moved by (100, 20), reads rect(100,20,50,40).
    const QRect page = region.translated(offset);
    return QStringLiteral("rect(%1,%2,%3,%4)").arg(page.x()).arg(page.y()).arg(page.width()).arg(page.height());
}

std::shared_ptr<XText> FlowRegionEditor::boundText() const
{
    return std::dynamic_pointer_cast<XText>(m_text);
}

QPoint FlowRegionEditor::textOffset() const
{
    if (!m_text)
        return {};
    // Only the translation counts. With dx 10.7 the offset is 10: an outline at page x 110 is
    // stored as 100 and labelled 110 again.
    const QTransform &transform = m_text->getTransform();
    // Cut once, used both ways, so that labels and regions agree.
    return QPoint(int(transform.dx()), int(transform.dy()));
}

XComponentPtr FlowRegionEditor::availableAt(int index) const
{
    // An empty combo box has the current index -1, so the range check turns "nothing chosen" into
    // null for addRegion() and the renderer alike.
    return index >= 0 && index < m_availableElements.size() ? m_availableElements.at(index) : nullptr;
}

QRect FlowRegionEditor::outlineBounds(const XComponentPtr &element)
{
    // Rounds outwards to whole pixels: x 10.4 with width 9.8 ends at 20.2 and becomes x 10 with
    // width 11. The filter in fillAvailableRegions() and the region made by addRegion() both come
    // from here, so an element just added compares equal as long as neither it nor the text moves.
    return element->getTransformedShape().getBounds2D().toAlignedRect();
}

void FlowRegionEditor::fillAvailableRegions()
{
    CanvasPanel *canvas = SelectionCandidates::currentCanvas();
    const std::shared_ptr<XText> text = boundText();
    const QList<SelectionCandidates::Candidate> candidates = SelectionCandidates::of(canvas, text.get());
    // Clearing and refilling would signal index changes while the combo box and its parallel list
    // are out of step.
    const QSignalBlocker blocker(m_available);
    m_available->clear();
    m_availableElements.clear();
    if (text) {
        // Regions are equal by value.
        const QList<QRect> &regions = text->getFlowRegions();
        const QPoint offset = textOffset();
        for (const SelectionCandidates::Candidate &candidate : candidates) {
            // The outline is brought into the text's coordinates before the comparison; an element
            // whose region the text already has is not offered again.
            if (regions.contains(outlineBounds(candidate.element).translated(-offset)))
                continue;
            m_available->addItem(candidate.name);
            m_availableElements.append(candidate.element);
        }
    }
    m_renderer->setMarking(canvas, !candidates.isEmpty());
}

void FlowRegionEditor::fillSelectedRegions()
{
    const QSignalBlocker blocker(m_selected);
    m_selected->clear();
    m_selectedRegions.clear();
    if (const std::shared_ptr<XText> text = boundText()) {
        for (const QRect &region : text->getFlowRegions())
            addSelectedEntry(region);
    }
}

void FlowRegionEditor::addSelectedEntry(const QRect &region)
{
    // Both appends belong together: the entry's index in the combo box is its index in
    // m_selectedRegions.
    m_selected->addItem(regionLabel(region, textOffset()));
    m_selectedRegions.append(region);
}

void FlowRegionEditor::addRegion()
{
    const std::shared_ptr<XText> text = boundText();
    const int index = m_available->currentIndex();
    const XComponentPtr chosen = availableAt(index);
    ObjectEditNotifier *notifier = ObjectEditNotifier::resolve(m_notifier);
    // An edit nobody records could not be undone.
    if (!text || !chosen || !notifier)
        return;
    const QRect region = outlineBounds(chosen).translated(-textOffset());
    ElementEdit edit(text, notifier);
    // A copy, because the undo atom needs the regions as they were after setFlowRegions() has
    // replaced them.
    const QList<QRect> oldRegions = text->getFlowRegions();
    QList<QRect> newRegions = oldRegions;
    newRegions.append(region);
    addSelectedEntry(region);
    {
        // Signals stay blocked until both removals are done, so no listener looks up an element by
        // an index that has shifted in only one of the two.
        const QSignalBlocker blocker(m_available);
        m_available->removeItem(index);
        m_availableElements.removeAt(index);
    }
    text->setFlowRegions(newRegions);
    edit.finish(std::make_shared<UndoAtomFlowRegion>(edit.receptor(), newRegions, oldRegions, text));
    m_renderer->unmark();
}

void FlowRegionEditor::removeRegion()
{
    const std::shared_ptr<XText> text = boundText();
    const int index = m_selected->currentIndex();
    ObjectEditNotifier *notifier = ObjectEditNotifier::resolve(m_notifier);
    if (!text || index < 0 || index >= m_selectedRegions.size() || !notifier || text->getFlowRegions().isEmpty())
        return;
    const QList<QRect> oldRegions = text->getFlowRegions();
    QList<QRect> newRegions = oldRegions;
    // The entry's own region; when an undo took it away meanwhile, the
    // lists show the text's regions again instead.
    if (!newRegions.removeOne(m_selectedRegions.at(index))) {
        fillSelectedRegions();
        fillAvailableRegions();
        return;
    }
    // Opened only once the region is known to be there, so a stale entry leaves no undo step
    // behind.
    ElementEdit edit(text, notifier);
    text->setFlowRegions(newRegions);
    edit.finish(std::make_shared<UndoAtomFlowRegion>(edit.receptor(), newRegions, oldRegions, text));
    const QSignalBlocker blocker(m_selected);
    // The same index goes from both, which keeps the later entries matched to their regions.
    m_selected->removeItem(index);
    m_selectedRegions.removeAt(index);
}
