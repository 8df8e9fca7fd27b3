/*
 * A process-wide table maps names to filter generators. Each generator is stored under two keys,
 * its kind and its element name, and both share one hash, so either name finds it. The table fills
 * itself with the built-in generators on first use. Lookups take the mutex shared, registration
 * takes it exclusively.
 */
#include "filter/FilterFactory.h"

#include "filter/BlendGen.h"
#include "filter/ColorMatrixGen.h"
#include "filter/ComplexFilterGen.h"
#include "filter/ComponentTransferGen.h"
#include "filter/CompositeGen.h"
#include "filter/ConvolveMatrixGen.h"
#include "filter/DiffuseLightingGen.h"
#include "filter/DisplacementMapGen.h"
#include "filter/FeImageGen.h"
#include "filter/FloodGen.h"
#include "filter/GaussianBlurGen.h"
#include "filter/MergeGen.h"
#include "filter/MorphologyGen.h"
#include "filter/OffsetGen.h"
#include "filter/SpecularLightingGen.h"
#include "filter/TurbulenceGen.h"

#include <QHash>

#include <algorithm>
#include <mutex>
#include <shared_mutex>

namespace {

struct Table {
    Table();

    std::shared_mutex mutex;
    QHash<QString, FilterGeneratorPtr> generators;

    // Takes no lock itself: registerGenerator() already holds the mutex, and a std::shared_mutex
    // must not be locked twice by one thread. An entry already under either key is replaced.
    void put(const FilterGeneratorPtr &generator)
    {
        generators.insert(generator->getKind(), generator);
        generators.insert(generator->getElementName(), generator);
    }
};

// The built-in kinds, in the set-up order of the element names: feColorMatrix,
// feGaussianBlur, feConvolveMatrix, feMorphology, feComponentTransfer,
// feTurbulence, feComposite, feBlend, feDisplacementMap, feSpecularLighting,
// extFeCompound, feFlood, feDiffuseLighting, feImage, feOffset, feMerge.
Table::Table()
{
    put(std::make_shared<ColorMatrixGen>());
    put(std::make_shared<GaussianBlurGen>());
    put(std::make_shared<ConvolveMatrixGen>());
    put(std::make_shared<MorphologyGen>());
    put(std::make_shared<ComponentTransferGen>());
    put(std::make_shared<TurbulenceGen>());
    put(std::make_shared<CompositeGen>());
    put(std::make_shared<BlendGen>());
    put(std::make_shared<DisplacementMapGen>());
    put(std::make_shared<SpecularLightingGen>());
    put(std::make_shared<ComplexFilterGen>());
    put(std::make_shared<FloodGen>());
    put(std::make_shared<DiffuseLightingGen>());
    put(std::make_shared<FeImageGen>());
    put(std::make_shared<OffsetGen>());
    put(std::make_shared<MergeGen>());
}

Table &table()
{
    // Initialisation of a local static is thread-safe, so the constructor can fill the hash
    // without locking. It also works when the first call comes from another static's initialiser.
    static Table instance;
    return instance;
}

} // namespace

void FilterFactory::registerGenerator(const FilterGeneratorPtr &generator)
{
    if (!generator)
        return;
    Table &t = table();
    const std::unique_lock lock(t.mutex);
    t.put(generator);
}

FilterGeneratorPtr FilterFactory::getGeneratorFor(const FilterParam &primitive)
{
    return getGenerator(primitive.getKind());
}

FilterGeneratorPtr FilterFactory::getGenerator(const QString &name)
{
    Table &t = table();
    const std::shared_lock lock(t.mutex);
    // An unknown name gives a null pointer. The pointer is copied out under the lock, so a later
    // registration does not change what the caller holds.
    return t.generators.value(name);
}

bool FilterFactory::isFilterElement(const QString &name)
{
    Table &t = table();
    const std::shared_lock lock(t.mutex);
    // Kinds count here as well as element names.
    return t.generators.contains(name);
}

QStringList FilterFactory::getNames()
{
    Table &t = table();
    const std::shared_lock lock(t.mutex);
    QStringList names = t.generators.keys();
    // Hash order is arbitrary; sorting gives a stable list, with kinds and element names mixed.
    std::sort(names.begin(), names.end());
    return names;
}
