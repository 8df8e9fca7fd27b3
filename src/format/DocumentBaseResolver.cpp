/*
 * Sorts a reference by its form and answers an object held by the read, a local path, or neither.
 * resolve handles "#id" itself and leaves the rest to localPath, which works on text alone and
 * reports a network refusal through its flag, so that resolve can warn. The order of the tests in
 * localPath matters, because each one relies on the earlier forms being gone.
 */
#include "format/DocumentBaseResolver.h"

#include "format/ReadContext.h"

#include <QDir>
#include <QUrl>

namespace {

bool isNetwork(const QString &text)
{
    return text.startsWith(QStringLiteral("http:"), Qt::CaseInsensitive)
           || text.startsWith(QStringLiteral("https:"), Qt::CaseInsensitive);
}

bool isFileUrl(const QString &text)
{
    return text.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive);
}

// A scheme is a run of at least two characters before the first ":" that
// comes before any "/" ("C:/x" is a drive, not a scheme).
bool hasScheme(const QString &text)
{
    // "file:/x" has its colon at 4 and counts as a scheme; "C:/x" has it at 1 and "a/b:c" has a
    // slash first, so neither does.
    const qsizetype colon = text.indexOf(u':');
    const qsizetype slash = text.indexOf(u'/');
    return colon > 1 && (slash < 0 || colon < slash);
}

QString withoutFragment(const QString &reference)
{
    const qsizetype hash = reference.indexOf(u'#');
    return hash < 0 ? reference : reference.left(hash);
}

} // namespace

DocumentBaseResolver::Resolution DocumentBaseResolver::resolve(ReadContext &context,
                                                               const QString &reference)
{
    Resolution resolution;
    const QString text = reference.trimmed();
    if (text.startsWith(u'#')) {
        const QString id = text.mid(1);
        // An empty or unknown id returns Unresolved without a warning.
        if (!id.isEmpty() && context.contains(id)) {
            resolution.kind = Resolution::Object;
            resolution.object = context.value(id);
        }
        return resolution;
    }
    bool refused = false;
    resolution.path = localPath(text, context.documentBase(), &refused);
    if (refused)
        context.warn(QStringLiteral("The reference \"%1\" is on the network and is not followed.")
                         .arg(text));
    if (!resolution.path.isEmpty())
        resolution.kind = Resolution::LocalPath;
    return resolution;
}

QString DocumentBaseResolver::localPath(const QString &reference, const QString &base,
                                        bool *networkRefused)
{
    if (networkRefused)
        *networkRefused = false;
    const QString file = withoutFragment(reference);
    if (file.isEmpty())
        return QString();
    if (isNetwork(file)) {
        if (networkRefused)
            *networkRefused = true;
        return QString();
    }
    // Has to come before hasScheme, which also matches "file:" and would drop the reference.
    if (isFileUrl(file))
        return QUrl(file).toLocalFile();
    if (hasScheme(file))
        return QString();
    if (QDir::isAbsolutePath(file))
        return QDir::cleanPath(file);
    if (base.isEmpty())
        return QString();
    // Only a relative reference gets this far, so an absolute path is accepted even under a
    // network base.
    if (isNetwork(base)) {
        if (networkRefused)
            *networkRefused = true;
        return QString();
    }
    const QString folder = isFileUrl(base) ? QUrl(base).toLocalFile() : base;
    if (folder.isEmpty())
        return QString();
    // With the folder "/a/b", "../c.png" becomes "/a/c.png".
    return QDir::cleanPath(QDir(folder).filePath(file));
}
