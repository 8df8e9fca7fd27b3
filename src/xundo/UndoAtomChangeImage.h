#pragma once

#include "xundo/AbstractUndoAtom.h"

#include <QImage>

#include <memory>

// An edited copy of an image shown by every element that shows the image
// ("synchronise copies"), through the image registry's substitution map.
// Undo: the new image leaves the map of image files, the new image stands
// for the old one and the old one for itself; redo the reverse. Then the
// element's change listeners are told and the whole page is repainted.
class UndoAtomChangeImage : public AbstractUndoAtom
{
public:
    using ImageHandle = std::shared_ptr<const QImage>;

    UndoAtomChangeImage(const std::shared_ptr<UndoObserver> &observer, const ImageHandle &newImage,
                        const ImageHandle &oldImage, const XComponentPtr &element);

    void dispose() override;

protected:
    void apply(Step step) override;
    void afterApply(Step step) override;

private:
    ImageHandle m_new;
    ImageHandle m_old;
};
