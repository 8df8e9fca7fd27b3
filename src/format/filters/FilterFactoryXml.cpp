/*
 * Maps primitive names to their document and SVG forms through one process-wide table, built on
 * first use. Lookups by name or by primitive end in the same read under a shared lock, while a
 * registration takes the lock exclusively. Tag handlers are registered from FilterFactory's names
 * instead, so a form entered here does not by itself add one.
 */
#include "format/filters/FilterFactoryXml.h"

#include "filter/FilterFactory.h"
#include "format/AppendFilterHandler.h"
#include "format/ElementRegistry.h"
#include "format/filters/BlendGenXml.h"
#include "format/filters/ColorMatrixGenXml.h"
#include "format/filters/ComplexFilterGenXml.h"
#include "format/filters/ComponentTransferGenXml.h"
#include "format/filters/CompositeGenXml.h"
#include "format/filters/ConvolveMatrixGenXml.h"
#include "format/filters/DiffuseLightingGenXml.h"
#include "format/filters/DisplacementMapGenXml.h"
#include "format/filters/FeImageGenXml.h"
#include "format/filters/FloodGenXml.h"
#include "format/filters/GaussianBlurGenXml.h"
#include "format/filters/Jqv2FilterParser.h"
#include "format/filters/MergeGenXml.h"
#include "format/filters/MorphologyGenXml.h"
#include "format/filters/OffsetGenXml.h"
#include "format/filters/SpecularLightingGenXml.h"
#include "format/filters/TurbulenceGenXml.h"

#include <QHash>
#include <QStringList>

#include <mutex>
#include <shared_mutex>

namespace {

struct Table {
    Table();

    std::shared_mutex mutex;
    QHash<QString, FilterGeneratorXmlPtr> forms;

    // Takes no lock itself: registerXml holds the exclusive one, and the constructor runs before
    // another thread can reach the table. Both names share one form object.
    void put(const FilterGeneratorXmlPtr &form)
    {
        forms.insert(form->getKind(), form);
        forms.insert(form->getElementName(), form);
    }
};

// The built-in kinds, in the order of FilterFactory's table.
Table::Table()
{
    put(std::make_shared<ColorMatrixGenXml>());
    put(std::make_shared<GaussianBlurGenXml>());
    put(std::make_shared<ConvolveMatrixGenXml>());
    put(std::make_shared<MorphologyGenXml>());
    put(std::make_shared<ComponentTransferGenXml>());
    put(std::make_shared<TurbulenceGenXml>());
    put(std::make_shared<CompositeGenXml>());
    put(std::make_shared<BlendGenXml>());
    put(std::make_shared<DisplacementMapGenXml>());
    put(std::make_shared<SpecularLightingGenXml>());
    put(std::make_shared<ComplexFilterGenXml>());
    put(std::make_shared<FloodGenXml>());
    put(std::make_shared<DiffuseLightingGenXml>());
    put(std::make_shared<FeImageGenXml>());
    put(std::make_shared<OffsetGenXml>());
    put(std::make_shared<MergeGenXml>());
}

Table &table()
{
    // The language runs this initialisation once even when several threads arrive together, so
    // filling the table needs no lock.
    static Table instance;
    return instance;
}

} // namespace

void FilterFactoryXml::registerXml(const FilterGeneratorXmlPtr &form)
{
    if (!form)
        return;
    Table &t = table();
    const std::unique_lock lock(t.mutex);
    t.put(form);
}

FilterGeneratorXmlPtr FilterFactoryXml::getXmlFor(const FilterParam &primitive)
{
    return getXml(primitive.getKind());
}

FilterGeneratorXmlPtr FilterFactoryXml::getXml(const QString &name)
{
    Table &t = table();
    const std::shared_lock lock(t.mutex);
    // An unknown name gives a null pointer. The result is a copy that shares ownership, so the
    // form stays alive for the caller even if registerXml replaces it meanwhile.
    return t.forms.value(name);
}

void FilterFactoryXml::registerTagHandlers(ElementRegistry &registry)
{
    const QString compoundKind = QStringLiteral("compoundFilter");
    const QString compoundElement = AppendFilterHandler::COMPOUND_ELEMENT;
    const QStringList names = FilterFactory::getNames();
    for (const QString &name : names) {
        // The compound kind goes in under its element name, not its kind key. That element name,
        // if met in the list itself, is passed over so that it is not also given to
        // Jqv2FilterParser.
        if (name == compoundKind)
            registry.registerHandler(compoundElement, AppendFilterHandler::instance());
        else if (name != compoundElement)
            registry.registerHandler(name, Jqv2FilterParser::instance());
    }
}

FilterParamPtr FilterFactoryXml::readLegacyPrimitive(StringTokenizer &)
{
    return nullptr;
}
