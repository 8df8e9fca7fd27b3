#pragma once

#include "xundo/AbstractUndoAtom.h"

#include <QImage>

#include <memory>

class XImage;

// A new image for one image element: undo gives the element the old image,
// redo the new one (the element drops its cached renderings and tells its
// listeners). Neither image is changed: each keeps its own pixels. Then the
// whole page is repainted.
class UndoAtomReRegisterImage : public AbstractUndoAtom
{
public:
    using ImageHandle = std::shared_ptr<const QImage>;

    UndoAtomReRegisterImage(const std::shared_ptr<UndoObserver> &observer, const ImageHandle &newImage,
                            const ImageHandle &oldImage, const std::shared_ptr<XImage> &element);

    void dispose() override;

protected:
    void apply(Step step) override;
    void afterApply(Step step) override;

private:
    ImageHandle m_new;
    ImageHandle m_old;
    std::shared_ptr<XImage> m_image;
};
