/*
 * Swaps which of two images is shown by redirecting one to the other in the image registry,
 * instead of changing the element's own image. apply() edits the registry, then afterApply() tells
 * the element and the page.
 */
#include "xundo/UndoAtomChangeImage.h"

#include "util/GraphicUtilities.h"
#include "util/ImageRegistry.h"
#include "xcomponent/XImage.h"
#include "xundo/UndoObserver.h"

UndoAtomChangeImage::UndoAtomChangeImage(const std::shared_ptr<UndoObserver> &observer, const ImageHandle &newImage,
                                         const ImageHandle &oldImage, const XComponentPtr &element)
    : AbstractUndoAtom(element, observer, QStringLiteral("change image"), Repaint::Union),
      m_new(newImage),
      m_old(oldImage)
{
}

void UndoAtomChangeImage::dispose()
{
    AbstractUndoAtom::dispose();
    m_new.reset();
    m_old.reset();
}

void UndoAtomChangeImage::apply(Step step)
{
    const ImageHandle &left = pick(step, m_new, m_old);
    const ImageHandle &restored = pick(step, m_old, m_new);
    // Both handles are null after dispose(), and the registry is then left alone.
    if (!left || !restored)
        return;
    GraphicUtilities::forgetImage(left);
    // The restored image must stand for itself as well as for the other one: undoing old A to new
    // B sets A to A and B to A.
    ImageRegistry::substitute(restored, restored);
    ImageRegistry::substitute(left, restored);
}

void UndoAtomChangeImage::afterApply(Step)
{
    // The element shows the other pixels: its frame, its filter rendering
    // and what is made of it (texture patterns) follow.
    if (const auto image = std::dynamic_pointer_cast<XImage>(getElement()))
        image->substitutionChanged();
    // Other elements may show the same image, so repainting this element's area would not be
    // enough.
    if (const std::shared_ptr<UndoObserver> observer = getObserver())
        observer->repaintAll();
}
