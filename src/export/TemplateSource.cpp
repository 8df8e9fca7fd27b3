/*
 * Finds a template in the per-user folder, then in the application's folder, and otherwise falls
 * back to a resource path; a second step reads the chosen path into lines. locate only picks the
 * path and readLines opens it, so a file that vanishes in between shows up as a failed read. Both
 * register the compiled-in resources before a resource path is used.
 */
#include "export/TemplateSource.h"

#include "util/GraphicUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <mutex>

namespace {

const QString USER_FOLDER = QStringLiteral(".stellarc");
const QString TEMPLATE_FOLDER = QStringLiteral("template");

bool exists(const QString &folder, const QString &name)
{
    return !folder.isEmpty() && !name.isEmpty() && QFileInfo::exists(QDir(folder).filePath(name));
}

} // namespace

// Outside any namespace: the resource's initialiser is declared where this
// is called.
static void registerResources()
{
    static std::once_flag once;
    // Export threads may get here together; call_once lets one run the initialiser while the
    // others wait for it to finish.
    std::call_once(once, [] { Q_INIT_RESOURCE(startpage); });
}

QString TemplateSource::userTemplateFolder()
{
    return QDir(QDir::homePath()).filePath(USER_FOLDER + u'/' + TEMPLATE_FOLDER);
}

QString TemplateSource::applicationTemplateFolder()
{
    const QString home = GraphicUtilities::getApplicationHome();
    // A relative home would tie the lookup to the working folder, so it counts as unknown; the
    // empty result makes exists() false and locate moves on.
    if (home.isEmpty() || QDir::isRelativePath(home))
        return {};
    return QDir(home).filePath(TEMPLATE_FOLDER);
}

QString TemplateSource::locate(const QString &userName, const QString &homeName, const QString &resource)
{
    const QString user = userTemplateFolder();
    if (exists(user, userName))
        return QDir(user).filePath(userName);
    const QString application = applicationTemplateFolder();
    if (exists(application, homeName))
        return QDir(application).filePath(homeName);
    registerResources();
    return resource;
}

std::optional<QStringList> TemplateSource::readLines(const QString &path)
{
    if (path.startsWith(u':'))
        registerResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QString text = QStringDecoder(QStringDecoder::Utf8)(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // "a\nb\n" splits into "a", "b" and "", and loses the last; "a\n\n" keeps one blank line.
    QStringList lines = text.split(u'\n');
    // A last line end ends the last line; it does not begin another.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}
