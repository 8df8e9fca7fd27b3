#include "action/SelectionCombiner.h"

namespace {

std::shared_ptr<SelectionCombiner> &installedCombiner()
{
    static std::shared_ptr<SelectionCombiner> combiner = std::make_shared<SelectionCombiner>();
    return combiner;
}

} // namespace

XComponentPtr SelectionCombiner::weldAll(const XComponentList &)
{
    return nullptr;
}

XComponentPtr SelectionCombiner::trimAll(XComponentList &, const XComponentList &)
{
    return nullptr;
}

XComponentPtr SelectionCombiner::mergeObjects(bool, DrawAction *, CanvasPanel *, const XComponentList &)
{
    return nullptr;
}

SelectionCombiner &SelectionCombiner::get()
{
    return *installedCombiner();
}

void SelectionCombiner::install(std::shared_ptr<SelectionCombiner> combiner)
{
    installedCombiner() = combiner ? std::move(combiner) : std::make_shared<SelectionCombiner>();
}
