/*
 * Turns the name of a filter primitive into a new editor dialog. FilterFactory::getGenerator
 * resolves the name to a generator, and the generator's kind key then picks a maker function from
 * a table that is built once. openDialog runs that maker while hasDialog only tests that there is
 * one, so both rest on the same lookup and cannot disagree. Dialogs are not kept here: every
 * successful openDialog constructs another one, which the caller owns.
 */
#include "filter/gui/FilterDialogFactory.h"

#include "filter/FilterFactory.h"
#include "filter/BlendParam.h"
#include "filter/ColorMatrixParam.h"
#include "filter/ComponentTransferParam.h"
#include "filter/CompositeParam.h"
#include "filter/ConvolveMatrixParam.h"
#include "filter/DiffuseLightingParam.h"
#include "filter/DisplacementMapParam.h"
#include "filter/FeImageParam.h"
#include "filter/GaussianBlurParam.h"
#include "filter/MergeParam.h"
#include "filter/MorphologyParam.h"
#include "filter/OffsetParam.h"
#include "filter/SpecularLightingParam.h"
#include "filter/TurbulenceParam.h"
#include "filter/gui/BlendDialog.h"
#include "filter/gui/ColorMatrixDialog.h"
#include "filter/gui/ComponentTransferDialog.h"
#include "filter/gui/CompositeDialog.h"
#include "filter/gui/ConvolveMatrixDialog.h"
#include "filter/gui/DiffuseLightingDialog.h"
#include "filter/gui/DisplacementMapDialog.h"
#include "filter/gui/FeImageDialog.h"
#include "filter/gui/GaussianBlurDialog.h"
#include "filter/gui/MergeDialog.h"
#include "filter/gui/MorphologyDialog.h"
#include "filter/gui/OffsetDialog.h"
#include "filter/gui/SpecularLightingDialog.h"
#include "filter/gui/TurbulenceDialog.h"

#include <QHash>

#include <functional>

namespace {

using DialogMaker = std::function<std::unique_ptr<FilterDialog>(QWidget *owner)>;

// Gives each dialog class the same call signature. Dialog must derive from FilterDialog and take
// the owner as its constructor argument, or the conversion to DialogMaker does not compile.
template <class Dialog>
DialogMaker maker()
{
    return [](QWidget *owner) { return std::make_unique<Dialog>(owner); };
}

const QHash<QString, DialogMaker> &dialogTable()
{
    // Built on the first call, not during static initialisation, when the order across source
    // files is unspecified and a kind key might not be ready. Keys have to differ: for a repeated
    // key the later entry would replace the earlier one.
    static const QHash<QString, DialogMaker> table{
        {GaussianBlurParam::KIND, maker<GaussianBlurDialog>()},
        {OffsetParam::kindKey(), maker<OffsetDialog>()},
        {MorphologyParam::KIND, maker<MorphologyDialog>()},
        // The kinds that combine inputs, the noise and the displacement.
        // Flood has no dialog of its own: it answers none.
        {TurbulenceParam::kindKey(), maker<TurbulenceDialog>()},
        {DisplacementMapParam::kindKey(), maker<DisplacementMapDialog>()},
        {BlendParam().getKind(), maker<BlendDialog>()},
        {CompositeParam().getKind(), maker<CompositeDialog>()},
        {MergeParam().getKind(), maker<MergeDialog>()},
        {FeImageParam::kindKey(), maker<FeImageDialog>()},
        // The colour and convolution matrices, the transfer functions and
        // the lightings.
        {ColorMatrixParam::luminanceToAlpha()->getKind(), maker<ColorMatrixDialog>()},
        {ConvolveMatrixParam::KIND, maker<ConvolveMatrixDialog>()},
        {ComponentTransferParam().getKind(), maker<ComponentTransferDialog>()},
        {DiffuseLightingParam::kindKey(), maker<DiffuseLightingDialog>()},
        {SpecularLightingParam::kindKey(), maker<SpecularLightingDialog>()},
    };
    return table;
}

// The pointer answered goes into the static table. It stays valid because the table is const and
// never changes after it is built.
const DialogMaker *makerFor(const QString &name)
{
    const FilterGeneratorPtr generator = FilterFactory::getGenerator(name);
    if (!generator)
        return nullptr;
    const auto &table = dialogTable();
    // Looks up the generator's kind and not name itself, so an element name and a kind key that
    // resolve to the same generator reach the same entry.
    const auto found = table.constFind(generator->getKind());
    return found == table.cend() ? nullptr : &found.value();
}

} // namespace

std::unique_ptr<FilterDialog> FilterDialogFactory::openDialog(QWidget *owner, const QString &name)
{
    const DialogMaker *make = makerFor(name);
    return make ? (*make)(owner) : nullptr;
}

bool FilterDialogFactory::hasDialog(const QString &name)
{
    return makerFor(name) != nullptr;
}
