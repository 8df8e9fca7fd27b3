/*
 * Replaces an image by a version with transparent colours, as one undoable edit. Loading an
 * element looks for the image behind it and enables the controls only when there is one. A press
 * of the button hands that image to the prompter; when different image data comes back, either the
 * old data is substituted through the image registry or the one image alone is changed, and the
 * notifier gets the matching undo record.
 */
#include "gui/configurer/TransparifyEditor.h"

#include "gui/Prompter.h"
#include "gui/configurer/PropertyEditors.h"
#include "paint/XPatternPaintAgent.h"
#include "util/GraphicUtilities.h"
#include "util/ImageRegistry.h"
#include "xcomponent/XImage.h"
#include "xundo/UndoAtomChangeImage.h"
#include "xundo/UndoAtomReRegisterImage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr int gap = 5;

} // namespace

TransparifyEditor *TransparifyEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->transparifyEditor() : nullptr;
}

TransparifyEditor::TransparifyEditor(QWidget *parent)
    : PropertyEditor(parent), m_transparify(new QPushButton(QStringLiteral("transparify image"), this)),
      m_synchronize(new QCheckBox(QStringLiteral("synchronize copies"), this))
{
    m_synchronize->setChecked(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(gap, gap, gap, gap);
    layout->setSpacing(gap);
    layout->addWidget(m_transparify);
    layout->addWidget(m_synchronize);
    layout->addStretch();

    connect(m_transparify, &QPushButton::clicked, this, &TransparifyEditor::transparifyPressed);
    setControlsEnabled(false);
}

std::shared_ptr<XImage> TransparifyEditor::imageOf(const XComponentPtr &element)
{
    if (auto image = std::dynamic_pointer_cast<XImage>(element))
        return image;
    if (!element)
        return nullptr;
    // A missing fill makes the cast below yield null, so such an element ends up without an image,
    // as does one filled by a colour or a gradient.
    const PaintAgentPtr fill = element->getFillPaint();
    if (const auto *pattern = dynamic_cast<const XPatternPaintAgent *>(fill.get()))
        return std::dynamic_pointer_cast<XImage>(pattern->getContent());
    return nullptr;
}

void TransparifyEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    if (!element)
        return;
    setTarget(element, notifier);
    m_target = imageOf(element);
    setControlsEnabled(m_target != nullptr);
}

void TransparifyEditor::clear()
{
    // The image is held by a shared pointer of its own beside the base class's target, so it has
    // to be let go here as well.
    m_target.reset();
    PropertyEditor::clear();
}

void TransparifyEditor::setControlsEnabled(bool enabled)
{
    // The tab as a whole too: the tabbed pane shows it idle.
    PropertyEditor::setControlsEnabled(enabled);
    m_transparify->setEnabled(enabled);
    m_synchronize->setEnabled(enabled);
}

void TransparifyEditor::transparifyPressed()
{
    // A copy of the pointer, so that the image stays alive and the same while the dialog is open,
    // even if load or clear changes m_target meanwhile.
    const std::shared_ptr<XImage> target = m_target;
    ObjectEditNotifier *notifier = getNotifier();
    // An edit nobody records could not be undone.
    if (!target || !notifier)
        return;
    const std::shared_ptr<XImage> made = Prompter::get().transparifyImage(window(), target);
    // No result and a result without data both end as null and leave the image as it is. The same
    // handle coming back means nothing changed, so no record is made for it either.
    const XImage::ImageHandle newData = made ? made->getImageData() : nullptr;
    const XImage::ImageHandle oldData = target->getImageData();
    if (!newData || !oldData || newData == oldData)
        return;
    runEdit([&] {
        UndoAtomPtr record;
        if (m_synchronize->isChecked()) {
            // Every element that holds the old image now shows the new one.
            ImageRegistry::substitute(newData, newData);
            ImageRegistry::substitute(oldData, newData);
            GraphicUtilities::forgetImage(oldData);
            target->substitutionChanged();
            record = std::make_shared<UndoAtomChangeImage>(notifier->getUndoAtomReceptor(), newData, oldData, target);
        } else {
            // The record is made while the target still holds its old data; only then does the
            // target alone get the new data.
            record = std::make_shared<UndoAtomReRegisterImage>(notifier->getUndoAtomReceptor(), newData, oldData,
                                                               target);
            target->setImageData(newData);
        }
        // Neither an element nor a repaint area is named here, only the record.
        notifier->objectEdited(nullptr, std::nullopt, record);
    });
}
