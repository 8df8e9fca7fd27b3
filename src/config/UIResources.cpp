#include "config/UIResources.h"

#include "util/PropertyBundle.h"
#include "util/PropertyBundleLoader.h"

#include <QHash>
#include <QLocale>

#include <memory>
#include <mutex>

// The resources live in a static library: registering them explicitly keeps
// the linker from dropping them.
void UIResources::registerResources()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(config); });
}

namespace {

// The bundle with the base path for the current default locale, read on its
// first use for that locale. Bundles are immutable once read, so handing out
// shared pointers to them is safe across threads.
std::shared_ptr<const PropertyBundle> bundle(const QString &basePath)
{
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const PropertyBundle>> cache;

    UIResources::registerResources();
    const QLocale locale;
    const QString cacheKey = basePath + u'|' + locale.name();
    const std::lock_guard lock(mutex);
    auto it = cache.constFind(cacheKey);
    if (it == cache.constEnd())
        it = cache.insert(cacheKey, PropertyBundleLoader::load(basePath, locale));
    return *it;
}

} // namespace

QString UIResources::getFontName(const QString &key)
{
    return bundle(QStringLiteral(":/config/FontName"))->value(key).value_or(key);
}

std::optional<QString> UIResources::getActionDescription(const QString &key)
{
    return bundle(QStringLiteral(":/config/ActionDescriptionResource"))->value(key);
}

std::optional<QString> UIResources::getActionQuickTip(const QString &key)
{
    return bundle(QStringLiteral(":/config/ActionQuickTipResource"))->value(key);
}

std::optional<QString> UIResources::getComponentText(const QString &key)
{
    return bundle(QStringLiteral(":/config/ComponentTextResource"))->value(key);
}

std::optional<QString> UIResources::getDictionaryText(const QString &key)
{
    return bundle(QStringLiteral(":/config/DictionaryResource"))->value(key);
}

QImage UIResources::getLogo()
{
    static const QImage logo = [] {
        registerResources();
        return QImage(QStringLiteral(":/icons/stellarcLogo.png"));
    }();
    return logo;
}
