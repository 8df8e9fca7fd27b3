#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class PropertyBundle;

// Finds the locale variants of a property bundle and chains them from the
// most specific to the base: for the base path ":/config/FontName" and the
// locale zh_CN it reads ":/config/FontName_zh_CN.properties",
// ":/config/FontName_zh.properties" and ":/config/FontName.properties" where
// they exist, so that a key missing in a variant resolves from the next one.
class PropertyBundleLoader
{
public:
    PropertyBundleLoader() = delete;

    // The file paths looked for, most specific first.
    static QStringList candidatePaths(const QString &basePath, const QLocale &locale);
    // The most specific bundle found, its parents set to the less specific
    // ones; an empty bundle when no variant exists.
    static std::shared_ptr<const PropertyBundle> load(const QString &basePath, const QLocale &locale);
};
