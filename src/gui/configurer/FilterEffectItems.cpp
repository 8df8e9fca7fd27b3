/*
 * Gathers the choices for adding to an element's filter: build reads the library file when it
 * exists and then appends the fixed prototypes, so a failed read still leaves a usable list.
 * readLibrary runs a whole document read in its own context and keeps the distinct filters among
 * the values read. No state is shared between calls; a failure travels back as text through the
 * problem pointer, and build turns it into a warning.
 */
#include "gui/configurer/FilterEffectItems.h"

#include "filter/BlendParam.h"
#include "filter/ColorMatrixParam.h"
#include "filter/ComponentTransferParam.h"
#include "filter/CompositeParam.h"
#include "filter/ConvolveMatrixParam.h"
#include "filter/DiffuseLightingParam.h"
#include "filter/DisplacementMapParam.h"
#include "filter/DistantLight.h"
#include "filter/FeImageParam.h"
#include "filter/GaussianBlurParam.h"
#include "filter/MergeParam.h"
#include "filter/MorphologyParam.h"
#include "filter/OffsetParam.h"
#include "filter/SpecularLightingParam.h"
#include "filter/TurbulenceParam.h"
#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/ReadContext.h"
#include "gui/RecentFileHistory.h"
#include "util/ErrorReporter.h"
#include "util/WarningCollector.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

QString FilterEffectItems::libraryFile()
{
    return QDir(RecentFileHistory::defaultFolder()).filePath(QStringLiteral("library/filters/filters.xml"));
}

QList<FilterEffectItem> FilterEffectItems::build(const QString &libraryFile)
{
    QList<FilterEffectItem> items;
    if (QFileInfo::exists(libraryFile)) {
        QString problem;
        items = readLibrary(libraryFile, &problem);
        // The text decides, not the list: a library that reads well but defines no filter is empty
        // without a warning.
        if (!problem.isEmpty())
            ErrorReporter::warn(QStringLiteral("The filter library %1 could not be read: %2")
                                    .arg(QDir::toNativeSeparators(libraryFile), problem));
    }
    items.append(prototypes());
    return items;
}

QList<FilterEffectItem> FilterEffectItems::readLibrary(const QString &file, QString *problem)
{
    // The read's own warnings stay with it; a failure is reported once.
    WarningCollector warnings;
    // Declared after the collector whose address it takes, so it is destroyed first.
    ReadContext context(ElementRegistry::standard(), &warnings);
    QString reason;
    if (!DocumentReader::readWithContext(context, file, &reason)) {
        if (problem)
            *problem = reason;
        return {};
    }
    QList<FilterEffectItem> items;
    QSet<const FilterDefinition *> seen;
    for (const ReadValue &value : context.entries().entries()) {
        // Values of other kinds answer null and are passed over. Duplicates are told by pointer,
        // so two definitions that share a name both stay.
        const FilterDefinitionPtr filter = value.filter();
        if (!filter || seen.contains(filter.get()))
            continue;
        seen.insert(filter.get());
        items.append({filter->getDisplayName(), filter, nullptr});
    }
    // Names that differ only in case, such as "Blur" and "blur", compare as 0 and are ordered by
    // identifier; std::sort is not stable and would otherwise leave their order open. The
    // comparison dereferences filter, so this must run before the prototypes, whose filter is
    // null, are appended.
    std::sort(items.begin(), items.end(), [](const FilterEffectItem &a, const FilterEffectItem &b) {
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.filter->getId() < b.filter->getId();
    });
    return items;
}

QList<FilterEffectItem> FilterEffectItems::prototypes()
{
    // A new light for each call, so the two lighting primitives do not share one object.
    const auto light = [] { return std::make_shared<DistantLight>(); };
    const auto item = [](const char *name, FilterParamPtr primitive) {
        return FilterEffectItem{QString::fromLatin1(name), nullptr, std::move(primitive)};
    };
    return {
        item("feGaussianBlur", std::make_shared<GaussianBlurParam>(2.0)),
        item("feColorMatrix", ColorMatrixParam::matrix({{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0},
                                                        {0, 0, 0, 1, 0}})),
        item("feComponentTransfer", std::make_shared<ComponentTransferParam>()),
        item("feConvolve", std::make_shared<ConvolveMatrixParam>()),
        item("feMorphology", std::make_shared<MorphologyParam>(1.0f, MorphologyParam::ERODE)),
        item("feTurbulence", std::make_shared<TurbulenceParam>(0.1, 0.1, 1, 0, false, false)),
        item("feSpecularLighting", std::make_shared<SpecularLightingParam>(1.0, 1.0, 1.0, light())),
        item("feDiffuseLighting", std::make_shared<DiffuseLightingParam>(1.0, 1.0, light())),
        item("feOffset", std::make_shared<OffsetParam>(1.0, 1.0)),
        item("feComposite", std::make_shared<CompositeParam>()),
        item("feBlend", std::make_shared<BlendParam>()),
        item("feImage", std::make_shared<FeImageParam>(QString())),
        item("feDisplacement", std::make_shared<DisplacementMapParam>()),
        item("feMerge", std::make_shared<MergeParam>()),
    };
}
