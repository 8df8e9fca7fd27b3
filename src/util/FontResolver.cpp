#include "util/FontResolver.h"

#include "config/UIResources.h"

#include <QFontDatabase>
#include <QHash>

#include <mutex>

namespace {

// The logical names of the platform, each under the key the font-name bundle
// uses for it; looked up by their lower-case form.
const QHash<QString, QString> &logicalNames()
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("dialog"), QStringLiteral("Dialog")},
        {QStringLiteral("dialoginput"), QStringLiteral("dialoginput")},
        {QStringLiteral("serif"), QStringLiteral("Serif")},
        {QStringLiteral("sansserif"), QStringLiteral("SansSerif")},
        {QStringLiteral("monospaced"), QStringLiteral("Monospaced")},
        {QStringLiteral("defaultfont"), QStringLiteral("DefaultFont")},
    };
    return names;
}

// Families whose metrics match a family that is often named but seldom
// installed; keyed by the lower-case name.
const QHash<QString, QString> &metricCompatible()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
    };
    return table;
}

// Installed families by their lower-case name; a foundry suffix
// ("Nimbus Roman [urw]") is dropped, as QFont takes the plain name.
const QHash<QString, QString> &installedFamilies()
{
    static const QHash<QString, QString> families = [] {
        QHash<QString, QString> byKey;
        const QStringList all = QFontDatabase::families();
        for (QString family : all) {
            const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
            if (bracket > 0)
                family.truncate(bracket);
            byKey.insert(family.toLower(), family);
        }
        return byKey;
    }();
    return families;
}

// The family the font-name bundle gives for a logical or display name, or
// an empty text when the name is none of them.
QString bundleFamily(const QString &family)
{
    const QString direct = UIResources::getFontName(family);
    if (direct != family)
        return direct;
    const auto logical = logicalNames().constFind(family.toLower());
    if (logical != logicalNames().constEnd()) {
        const QString mapped = UIResources::getFontName(*logical);
        if (mapped != *logical)
            return mapped;
    }
    return {};
}

// Steps 2 and 3; an empty text when neither knows the family.
QString physicalFamily(const QString &family)
{
    const QString key = family.toLower();
    const auto installed = installedFamilies().constFind(key);
    if (installed != installedFamilies().constEnd())
        return *installed;
    return metricCompatible().value(key);
}

QString resolveUncached(const QString &family)
{
    const QString trimmed = family.trimmed();
    const QString mapped = bundleFamily(trimmed);
    if (!mapped.isEmpty()) {
        const QString found = physicalFamily(mapped);
        if (!found.isEmpty())
            return found;
    }
    const QString found = physicalFamily(trimmed);
    if (!found.isEmpty())
        return found;
    // The fallback goes through the same steps once; should even that not be
    // installed, the table's name is the best answer there is.
    const QString fallback = physicalFamily(bundleFamily(FontResolver::fallbackFamily()));
    return fallback.isEmpty() ? QStringLiteral("Liberation Sans") : fallback;
}

} // namespace

QString FontResolver::resolveFamily(const QString &family)
{
    static std::mutex mutex;
    static QHash<QString, QString> cache;
    {
        const std::lock_guard lock(mutex);
        const auto it = cache.constFind(family);
        if (it != cache.constEnd())
            return *it;
    }
    const QString resolved = resolveUncached(family);
    const std::lock_guard lock(mutex);
    cache.insert(family, resolved);
    return resolved;
}

QString FontResolver::fallbackFamily()
{
    return QStringLiteral("Dialog");
}
