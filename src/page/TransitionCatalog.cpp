/*
 * Holds single transition definitions and one process-wide catalogue of the transitions installed
 * on disk. The catalogue is read lazily: the first query loads the definitions file, and
 * setSearchFolders or reloadCatalogue merely marks it stale for the next query. Public functions
 * take the catalogue's lock and the helpers in the unnamed namespace rely on it being held.
 * getSvgImplFile joins both halves, preferring a definition's own file and falling back to the
 * catalogue's file for its type.
 */
#include "page/TransitionCatalog.h"

#include "util/GraphicUtilities.h"
#include "util/IdGenerator.h"
#include "util/PropertyBundle.h"
#include "util/UserFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <mutex>

// The other constructors delegate here, so the clamp and the new identifier apply to them too.
// m_idSet stays false, which lets one later setId replace the generated identifier.
TransitionCatalog::TransitionCatalog(const QString &type, float duration, const QString &svgImplFile)
    : m_type(type), m_duration(duration < 0.0f ? 0.0f : duration), m_id(IdGenerator::newId()),
      m_svgImplFile(svgImplFile.isEmpty() ? QString() : svgImplFile)
{
}

TransitionCatalog::TransitionCatalog(const QString &type, float duration, bool reverse)
    : TransitionCatalog(type, duration, QString())
{
    m_reverse = reverse;
}

TransitionCatalog::TransitionCatalog(const QString &type, float duration)
    : TransitionCatalog(type, duration, false)
{
}

TransitionCatalogPtr TransitionCatalog::clone() const
{
    // The constructor gives the copy its own identifier, still open to one setId. It also clamps
    // again: a duration of -1 put in by setDuration becomes 0 in the copy.
    auto copy = std::make_shared<TransitionCatalog>(m_type, m_duration, m_svgImplFile);
    copy->m_reverse = m_reverse;
    copy->m_dhtmlIndex = m_dhtmlIndex;
    return copy;
}

const QStringList &TransitionCatalog::getDhtmlTransitions()
{
    // Definitions keep a position in this list, so reordering it changes what a stored index
    // means: 4 is "dhtml.wipeUp". Names are compared exactly, including the spelling "verticle".
    static const QStringList names{
        QStringLiteral("dhtml.boxIn"),
        QStringLiteral("dhtml.boxOut"),
        QStringLiteral("dhtml.circleIn"),
        QStringLiteral("dhtml.circleOut"),
        QStringLiteral("dhtml.wipeUp"),
        QStringLiteral("dhtml.wipeDown"),
        QStringLiteral("dhtml.wipeLeft"),
        QStringLiteral("dhtml.wipeRight"),
        QStringLiteral("dhtml.verticleBlinds"),
        QStringLiteral("dhtml.horizontalBlinds"),
        QStringLiteral("dhtml.checkerBoardAcross"),
        QStringLiteral("dhtml.checkerBoardDown"),
        QStringLiteral("dhtml.dissolve"),
        QStringLiteral("dhtml.verticleBarnDoorWipeIn"),
        QStringLiteral("dhtml.verticleBarnDoorWipeOut"),
        QStringLiteral("dhtml.horizontalBarnDoorWipeIn"),
        QStringLiteral("dhtml.horizontalBarnDoorWipeOut"),
        QStringLiteral("dhtml.diagonalWipeTopRight"),
        QStringLiteral("dhtml.diagonalWipeBottomRight"),
        QStringLiteral("dhtml.diagonalWipeTopLeft"),
        QStringLiteral("dhtml.diagonalWipeBottomLeft"),
        QStringLiteral("dhtml.horizontalLines"),
        QStringLiteral("dhtml.verticalLines"),
        QStringLiteral("dhtml.random"),
    };
    return names;
}

void TransitionCatalog::setId(const QString &id)
{
    if (m_idSet)
        return;
    m_id = id;
    m_idSet = true;
}

void TransitionCatalog::setReverseByName(const QString &text)
{
    // Any other text, an empty one included, switches reverse off.
    m_reverse = text.compare(QLatin1String("reverse"), Qt::CaseInsensitive) == 0;
}

void TransitionCatalog::setDhtmlTransition(const QString &name)
{
    m_dhtmlIndex = int(getDhtmlTransitions().indexOf(name));
}

QString TransitionCatalog::getDhtmlTransitionName() const
{
    return hasDhtmlTransition() ? getDhtmlTransitions().at(m_dhtmlIndex) : QString();
}

bool TransitionCatalog::hasDhtmlTransition() const
{
    // setDhtmlIndex accepts any number, so the range is checked here, before
    // getDhtmlTransitionName uses the index.
    return m_dhtmlIndex >= 0 && m_dhtmlIndex < getDhtmlTransitions().size();
}

// --- Built-in types ------------------------------------------------------------------

const QHash<QString, bool> &TransitionCatalog::getBuiltInTypes()
{
    // Built once, on first use; afterwards the table is only read. The first group of names can
    // run reversed, the second cannot.
    static const QHash<QString, bool> types = [] {
        QHash<QString, bool> table;
        for (const char *name :
             {"arrowHeadWipe.down", "arrowHeadWipe.left", "arrowHeadWipe.right", "arrowHeadWipe.up",
              "barnDoorWipe.horizontal", "barnDoorWipe.vertical", "barnZigZagWipe.vertical",
              "barWipe.bottomCenter", "barWipe.bottomLeft", "barWipe.bottomRight", "barWipe.leftCenter",
              "barWipe.leftToRight", "barWipe.rightCenter", "barWipe.topCenter", "barWipe.topLeft",
              "barWipe.topRight", "barWipe.topToBottom", "diagonalWipe.bottomLeft", "diagonalWipe.bottomRight",
              "diagonalWipe.topLeft", "diagonalWipe.topRight", "ellipseWipe.circle", "ellipseWipe.horizontal",
              "exp.starWipe.eighteenPoint", "exp.starWipe.thirtySixPoint", "irisWipe.diamond",
              "irisWipe.rectangle", "miscShapeWipe.heart", "miscShapeWipe.keyhole", "starWipe.fivePoint",
              "starWipe.fourPoint", "starWipe.sixPoint", "triangleWipe.down", "triangleWipe.left",
              "triangleWipe.right", "triangleWipe.up"})
            table.insert(QString::fromLatin1(name), true);
        for (const char *name :
             {"default", "exp.growWipe.horizontal", "exp.growWipe.vertical", "exp.ie55.pixelate", "fade.crossfade",
              "fourBoxWipe.cornersIn", "fourBoxWipe.cornersOut", "slideWipe.fromBottom", "slideWipe.fromLeft",
              "slideWipe.fromRight", "slideWipe.fromTop", "waterfallWipe.verticalLeft",
              "waterfallWipe.verticalRight", "zigZagWipe.leftToRight"})
            table.insert(QString::fromLatin1(name), false);
        return table;
    }();
    return types;
}

bool TransitionCatalog::isReversible() const
{
    // The default of true covers types absent from the table, such as those known only to the
    // definitions file.
    return getBuiltInTypes().value(m_type, true);
}

bool TransitionCatalog::isBuiltInType() const
{
    return getBuiltInTypes().contains(m_type);
}

// --- The installed catalogue ---------------------------------------------------------

namespace {

// The state shared by the static catalogue functions; the mutex guards all the other fields.
struct InstalledCatalogue
{
    std::mutex lock;
    bool loaded = false;
    // Null texts: the program's own folders.
    QString applicationHome;
    QString userFolder;
    QStringList types;
    // From type name to the full path of its implementation file.
    QHash<QString, QString> files;
};

InstalledCatalogue &installed()
{
    static InstalledCatalogue catalogue;
    return catalogue;
}

// Call with the lock held. The folders are examined afresh at each call, and the per-user path is
// returned even when no such folder exists.
QString transitionsFolderOf(const InstalledCatalogue &catalogue)
{
    const QString home =
        catalogue.applicationHome.isNull() ? GraphicUtilities::getApplicationHome() : catalogue.applicationHome;
    if (!home.isEmpty()) {
        const QString folder = QDir(home).filePath(TransitionCatalog::FOLDER_NAME);
        if (QFileInfo(folder).isDir())
            return folder;
    }
    const QString user = catalogue.userFolder.isNull() ? UserFolder::path() : catalogue.userFolder;
    return QDir(user).filePath(TransitionCatalog::FOLDER_NAME);
}

// Whether the file, once its links are followed, lies inside the folder.
// A file that does not exist is inside when its clean path is.
bool liesInside(const QString &file, const QString &folder)
{
    // The canonical path is empty for a folder that does not exist, so nothing lies inside it.
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return false;
    const QFileInfo info(file);
    // A missing file has no canonical path of its own, so its parent's is resolved and the name
    // added.
    const QString path = info.exists() ? info.canonicalFilePath()
                                       : QDir(QFileInfo(info.absolutePath()).canonicalFilePath())
                                             .filePath(info.fileName());
    // The added slash stops a sibling from matching: "/a/transitions2/x.svg" does not start with
    // "/a/transitions/".
    return !path.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}

// A definition's value names one file of the folder: one path component,
// neither "." nor "..".
bool isPlainFileName(const QString &value)
{
    return !value.isEmpty() && value != QLatin1String(".") && value != QLatin1String("..")
           && !value.contains(QLatin1Char('/')) && !value.contains(QLatin1Char('\\'));
}

// Call with the lock held. Rebuilds both tables from the definitions file.
void load(InstalledCatalogue &catalogue)
{
    // Set before reading, so a missing or unreadable file leaves an empty catalogue and is not
    // tried again at every query.
    catalogue.loaded = true;
    catalogue.types.clear();
    catalogue.files.clear();
    const QString folder = transitionsFolderOf(catalogue);
    PropertyBundle bundle;
    if (!bundle.load(QDir(folder).filePath(TransitionCatalog::DEFINITIONS_FILE)))
        return;
    for (const auto &[key, value] : bundle.entries()) {
        // A key with ".svg" past its first character gives a file, any other key is a type.
        // "barWipe.topLeft.svg" stores its value under "barWipe.topLeft", while "barWipe.topLeft"
        // joins the type list.
        const qsizetype svg = key.indexOf(QLatin1String(".svg"), 1);
        if (svg < 0) {
            catalogue.types.append(key);
            continue;
        }
        const QString file = folder + QLatin1Char('/') + value;
        // The name test stops paths written in the value; liesInside also stops a plain name that
        // is a link leading out of the folder.
        if (!isPlainFileName(value) || !liesInside(file, folder)) {
            qWarning("The transition definition %s names the file \"%s\" outside the folder %s; it is ignored",
                     qUtf8Printable(key), qUtf8Printable(value), qUtf8Printable(folder));
            continue;
        }
        catalogue.files.insert(key.left(svg), file);
    }
    // QString's operator< compares UTF-16 code units.
    std::sort(catalogue.types.begin(), catalogue.types.end());
}

// Call with the lock held; the returned reference is protected only for as long as the lock is.
InstalledCatalogue &loadedCatalogue()
{
    InstalledCatalogue &catalogue = installed();
    if (!catalogue.loaded)
        load(catalogue);
    return catalogue;
}

} // namespace

QStringList TransitionCatalog::getCatalogue()
{
    InstalledCatalogue &catalogue = installed();
    const std::lock_guard guard(catalogue.lock);
    // Returned by value while the guard is still alive, so a later reload cannot alter the
    // caller's list.
    return loadedCatalogue().types;
}

QString TransitionCatalog::getCatalogueFile(const QString &type)
{
    InstalledCatalogue &catalogue = installed();
    const std::lock_guard guard(catalogue.lock);
    return loadedCatalogue().files.value(type);
}

QString TransitionCatalog::getTransitionsFolder()
{
    InstalledCatalogue &catalogue = installed();
    const std::lock_guard guard(catalogue.lock);
    return transitionsFolderOf(catalogue);
}

void TransitionCatalog::setSearchFolders(const QString &applicationHome, const QString &userFolder)
{
    InstalledCatalogue &catalogue = installed();
    const std::lock_guard guard(catalogue.lock);
    catalogue.applicationHome = applicationHome;
    catalogue.userFolder = userFolder;
    catalogue.loaded = false;
}

void TransitionCatalog::reloadCatalogue()
{
    InstalledCatalogue &catalogue = installed();
    const std::lock_guard guard(catalogue.lock);
    catalogue.loaded = false;
}

QString TransitionCatalog::getSvgImplFile() const
{
    if (!m_svgImplFile.isEmpty()) {
        // The lock is taken and released inside this call and again inside getCatalogueFile.
        // Holding it across this function would deadlock, since the mutex is not recursive.
        const QString folder = getTransitionsFolder();
        const QString file = QDir(folder).absoluteFilePath(m_svgImplFile);
        // Empty when the file does not exist, which leads to the installed file as well.
        const QString canonical = QFileInfo(file).canonicalFilePath();
        if (!canonical.isEmpty() && liesInside(canonical, folder))
            return canonical;
        // exchange returns the earlier value, so just one call for each definition prints the
        // warning, even with several threads.
        if (!m_refusalTold.exchange(true))
            qWarning("The transition %s names the implementation file \"%s\" outside the transitions folder %s; "
                     "the installed one is used",
                     qUtf8Printable(m_id), qUtf8Printable(m_svgImplFile), qUtf8Printable(folder));
    }
    return getCatalogueFile(m_type);
}
