/*
 * Gives an image element one of two shared images, then repaints through the observer. The element
 * is also held as an XImage, so apply() can set the image without a cast.
 */
#include "xundo/UndoAtomReRegisterImage.h"

#include "xcomponent/XImage.h"
#include "xundo/UndoObserver.h"

UndoAtomReRegisterImage::UndoAtomReRegisterImage(const std::shared_ptr<UndoObserver> &observer,
                                                 const ImageHandle &newImage, const ImageHandle &oldImage,
                                                 const std::shared_ptr<XImage> &element)
    : AbstractUndoAtom(element, observer, QStringLiteral("change image"), Repaint::Union),
      m_new(newImage),
      m_old(oldImage),
      m_image(element)
{
}

void UndoAtomReRegisterImage::dispose()
{
    AbstractUndoAtom::dispose();
    // Dropping the handles lets the pixels go once nobody else holds them.
    m_new.reset();
    m_old.reset();
    m_image.reset();
}

void UndoAtomReRegisterImage::apply(Step step)
{
    const ImageHandle &restored = pick(step, m_old, m_new);
    // A null image is not passed on: with no old image recorded, undo leaves the present one in
    // place.
    if (m_image && restored)
        m_image->setImageData(restored);
}

void UndoAtomReRegisterImage::afterApply(Step)
{
    if (const std::shared_ptr<UndoObserver> observer = getObserver())
        observer->repaintAll();
}
