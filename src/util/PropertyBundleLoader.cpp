/*
 * Builds the file names for a locale from specific to general, then loads those that exist in the
 * opposite order, linking each bundle to the one loaded before it. The result is never null.
 */
#include "util/PropertyBundleLoader.h"

#include "util/PropertyBundle.h"

#include <QFile>

QStringList PropertyBundleLoader::candidatePaths(const QString &basePath, const QLocale &locale)
{
    const QString extension = QStringLiteral(".properties");
    QStringList paths;
    const QLocale::Language language = locale.language();
    // The C locale and an unspecified language have no variants, which leaves the base file alone.
    if (language != QLocale::AnyLanguage && language != QLocale::C) {
        const QString languageCode = QLocale::languageToCode(language);
        const QString territoryCode = locale.territory() == QLocale::AnyTerritory
            ? QString()
            : QLocale::territoryToCode(locale.territory());
        if (!languageCode.isEmpty()) {
            // A variant with a territory is listed only together with its language, and ahead of
            // the file for the language alone.
            if (!territoryCode.isEmpty())
                paths << basePath + u'_' + languageCode + u'_' + territoryCode + extension;
            paths << basePath + u'_' + languageCode + extension;
        }
    }
    paths << basePath + extension;
    return paths;
}

std::shared_ptr<const PropertyBundle> PropertyBundleLoader::load(const QString &basePath, const QLocale &locale)
{
    // Read from the base up, so that each variant gets the next less specific
    // one as its parent.
    std::shared_ptr<const PropertyBundle> chain;
    const QStringList paths = candidatePaths(basePath, locale);
    for (auto it = paths.crbegin(); it != paths.crend(); ++it) {
        QFile file(*it);
        if (!file.exists())
            continue;
        auto bundle = std::make_shared<PropertyBundle>();
        // An unreadable variant is left out like an absent one, and the next more specific bundle
        // links past it.
        if (!bundle->load(&file))
            continue;
        // The parent must be set before the bundle moves into the chain, which holds bundles as
        // const. The first one loaded gets a null parent.
        bundle->setParent(chain);
        chain = std::move(bundle);
    }
    if (!chain)
        chain = std::make_shared<const PropertyBundle>();
    return chain;
}
