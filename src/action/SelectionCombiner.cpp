/*
 * Forwards the three selection operations to static functions of the weld, trim and merge code,
 * and keeps the one instance that get() hands out. The forwards are virtual, so an instance given
 * to install() can replace them separately.
 */
#include "action/SelectionCombiner.h"

#include "action/ActionAdd.h"
#include "action/ActionSubstract.h"
#include "action/MergeTool.h"

namespace {

std::shared_ptr<SelectionCombiner> &installedCombiner()
{
    // Built on the first call, whether from get() or install(), so no order of static
    // initialisation matters.
    static std::shared_ptr<SelectionCombiner> combiner = std::make_shared<SelectionCombiner>();
    return combiner;
}

} // namespace

XComponentPtr SelectionCombiner::weldAll(const XComponentList &objects)
{
    return ActionAdd::weldAll(objects);
}

XComponentPtr SelectionCombiner::trimAll(XComponentList &result, const XComponentList &objects)
{
    return ActionSubstract::trimAll(result, objects);
}

XComponentPtr SelectionCombiner::mergeObjects(bool connectPaths, DrawAction *tool, CanvasPanel *canvas,
                                              const XComponentList &objects)
{
    return MergeTool::mergeObjects(connectPaths, tool, canvas, objects);
}

SelectionCombiner &SelectionCombiner::get()
{
    return *installedCombiner();
}

void SelectionCombiner::install(std::shared_ptr<SelectionCombiner> combiner)
{
    // The old combiner may be destroyed here, so a reference obtained from get() must not be kept
    // across an install.
    installedCombiner() = combiner ? std::move(combiner) : std::make_shared<SelectionCombiner>();
}
