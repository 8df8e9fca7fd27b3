#include "util/ImageRegistry.h"

#include "util/CacheBudget.h"
#include "util/ImageDecoder.h"
#include "util/SoftCleanupReference.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <QtDebug>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace {

using ImageHandle = ImageRegistry::ImageHandle;
using WeakImage = std::weak_ptr<const QImage>;

// What a file looked like when it failed to decode; it is tried again once
// it changes.
struct FileStamp
{
    qint64 size = -1;
    QDateTime modified;

    static FileStamp of(const QFileInfo &info) { return {info.size(), info.lastModified()}; }
    bool operator==(const FileStamp &other) const { return size == other.size && modified == other.modified; }
};

struct RegistryState
{
    RegistryState()
    {
        // Made first, so it outlives the cache entries below.
        CacheBudget::instance();
    }

    std::mutex lock;
    std::map<QString, SoftCleanupReference<const QImage>> cache;
    QHash<QString, FileStamp> failures;
    std::map<WeakImage, ImageHandle, std::owner_less<WeakImage>> substitutions;

    // Cache entries whose image is gone.
    void purgeCache()
    {
        std::erase_if(cache, [](const auto &entry) { return !entry.second.peek(); });
    }

    // Entries whose key no one holds any more.
    void purgeSubstitutions()
    {
        std::erase_if(substitutions, [](const auto &entry) { return entry.first.expired(); });
    }
};

RegistryState &state()
{
    static RegistryState instance;
    return instance;
}

bool isNonFileUrl(const QString &reference)
{
    // A scheme of two or more characters; "C:\..." is a drive letter.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(reference).hasMatch();
}

} // namespace

QString ImageRegistry::localPath(const QString &reference)
{
    const QString text = reference.trimmed();
    if (text.isEmpty())
        return QString();
    QString path = text;
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        path = QUrl(text).toLocalFile();
        if (path.isEmpty())
            return QString();
    } else if (isNonFileUrl(text)) {
        return QString();
    }
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString ImageRegistry::bareName(const QString &reference)
{
    const qsizetype slash = reference.lastIndexOf(QLatin1Char('/'));
    const qsizetype backslash = reference.lastIndexOf(QLatin1Char('\\'));
    return reference.mid(std::max(slash, backslash) + 1);
}

ImageHandle ImageRegistry::load(const QString &reference)
{
    const QString path = localPath(reference);
    if (path.isEmpty())
        return nullptr;
    RegistryState &s = state();
    const QFileInfo info(path);
    {
        const std::lock_guard<std::mutex> guard(s.lock);
        const auto it = s.cache.find(path);
        if (it != s.cache.end()) {
            if (ImageHandle image = it->second.get())
                return image;
        }
        const auto failed = s.failures.constFind(path);
        if (failed != s.failures.constEnd() && info.exists() && *failed == FileStamp::of(info))
            return nullptr;
    }
    // Decoded outside the lock: the GUI thread keeps painting while a
    // reading thread decodes.
    QString error;
    QImage decoded = ImageDecoder::decode(path, &error);
    const std::lock_guard<std::mutex> guard(s.lock);
    if (decoded.isNull()) {
        if (info.exists()) {
            const FileStamp stamp = FileStamp::of(info);
            const auto failed = s.failures.constFind(path);
            if (failed == s.failures.constEnd() || !(*failed == stamp)) {
                s.failures.insert(path, stamp);
                qWarning("The image %s is not loaded: %s", qUtf8Printable(QDir::toNativeSeparators(path)),
                         qUtf8Printable(error));
            }
        }
        return nullptr;
    }
    s.failures.remove(path);
    s.purgeCache();
    SoftCleanupReference<const QImage> &entry = s.cache[path];
    // Another thread may have decoded the same file meanwhile: its image
    // stands, so that every element shares one handle.
    if (ImageHandle earlier = entry.get())
        return earlier;
    auto image = std::make_shared<const QImage>(std::move(decoded));
    entry.set(image, costOf(*image));
    return image;
}

QString ImageRegistry::relocate(const QString &reference, const QString &folder)
{
    const QString path = localPath(reference);
    if (path.isEmpty())
        return QString();
    const QString name = bareName(reference.trimmed());
    if (folder.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QString candidate = QDir::cleanPath(QFileInfo(QDir(folder), name).absoluteFilePath());
    if (candidate == path || !QFileInfo(candidate).isFile())
        return QString();
    return candidate;
}

ImageHandle ImageRegistry::lookup(const QString &reference)
{
    const QString path = localPath(reference);
    if (path.isEmpty())
        return nullptr;
    RegistryState &s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    const auto it = s.cache.find(path);
    return it == s.cache.end() ? nullptr : it->second.peek();
}

bool ImageRegistry::holds(const QString &reference, const ImageHandle &image)
{
    return image && lookup(reference) == image;
}

QString ImageRegistry::fileOf(const ImageHandle &image)
{
    if (!image)
        return QString();
    RegistryState &s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    for (const auto &[path, entry] : s.cache) {
        if (entry.peek() == image)
            return path;
    }
    return QString();
}

void ImageRegistry::enter(const QString &reference, const ImageHandle &image)
{
    const QString path = localPath(reference);
    if (path.isEmpty())
        return;
    if (!image) {
        forget(reference);
        return;
    }
    RegistryState &s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    s.failures.remove(path);
    s.purgeCache();
    s.cache[path].set(image, costOf(*image));
}

void ImageRegistry::forget(const QString &reference)
{
    const QString path = localPath(reference);
    if (path.isEmpty())
        return;
    SoftCleanupReference<const QImage> gone;
    RegistryState &s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    s.failures.remove(path);
    const auto it = s.cache.find(path);
    if (it != s.cache.end()) {
        // Released after the lock, with gone.
        gone = std::move(it->second);
        s.cache.erase(it);
    }
}

void ImageRegistry::substitute(const ImageHandle &image, const ImageHandle &replacement)
{
    if (!image)
        return;
    RegistryState &s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    s.purgeSubstitutions();
    // Standing for itself is the absence of an entry; an entry mapping an
    // image to itself would keep its weak key alive for ever.
    if (!replacement || replacement == image)
        s.substitutions.erase(WeakImage(image));
    else
        s.substitutions[WeakImage(image)] = replacement;
}

ImageHandle ImageRegistry::resolve(const ImageHandle &image)
{
    if (!image)
        return nullptr;
    RegistryState &s = state();
    const std::lock_guard<std::mutex> guard(s.lock);
    if (s.substitutions.empty())
        return image;
    ImageHandle shown = image;
    std::set<const QImage *> seen{shown.get()};
    for (;;) {
        const auto it = s.substitutions.find(WeakImage(shown));
        if (it == s.substitutions.end() || !it->second || !seen.insert(it->second.get()).second)
            return shown;
        shown = it->second;
    }
}

qint64 ImageRegistry::costOf(const QImage &image)
{
    return static_cast<qint64>(image.sizeInBytes());
}
