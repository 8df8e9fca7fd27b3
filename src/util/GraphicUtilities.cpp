/*
 * Rounds bounds to whole numbers, takes paths apart into node lists and rebuilds them, smooths
 * freehand strokes, and writes images and file copies to disk. The image functions share one
 * process-wide map from live images to file paths, and the temporary copies have a table of their
 * own, each under its own mutex. Paths go through cleanAbsolute() before they reach either table,
 * so equal files compare as equal text. The PNG writers enter an image only once its file is
 * complete.
 */
#include "util/GraphicUtilities.h"

#include "util/IdGenerator.h"
#include "util/MathUtil.h"
#include "util/PrivateTempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

namespace {

// --- integer bounds -----------------------------------------------------------

// Integer bounds stay within this, so that widening them cannot overflow.
constexpr double kIntegerLimit = 1e9;

// An edge within rounding noise of a whole number is taken as that number:
// a stroker's 100.00000000000003 is 100, not 101.
constexpr double kEdgeNoise = 1e-9;

// The tolerance grows with the value: 2000000 allows 0.002, while 5.0000001 rounded up is still 6.
// Clamping comes before the conversion to int, so a huge edge ends at 1e9 and not in an overflow.
int integerEdge(double v, bool upward)
{
    const double noise = kEdgeNoise * std::max(1.0, std::fabs(v));
    const double edge = upward ? std::ceil(v - noise) : std::floor(v + noise);
    return MathUtil::toInt(std::clamp(edge, -kIntegerLimit, kIntegerLimit));
}

// --- node lists ---------------------------------------------------------------

template <typename Path>
QList<int> collectPoints(QList<QPointF> *points, const Path &shape, const QTransform &transform)
{
    // Points are appended without clearing the list, but the kinds returned are those of this
    // shape alone. Without a list the result is empty.
    QList<int> kinds;
    if (!points)
        return kinds;
    // A longer path is cut here; kinds and points stop at the same segment, so they still fit
    // together for buildPath().
    const qsizetype count = std::min<qsizetype>(shape.segmentCount(), GraphicUtilities::MAX_PATH_SEGMENTS);
    kinds.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const auto segment = shape.segment(i);
        for (int k = 0; k < segment.pointCount; ++k)
            points->append(transform.map(segment.points[static_cast<std::size_t>(k)]));
        kinds.append(segment.type);
    }
    return kinds;
}

// --- freehand smoothing ---------------------------------------------------------

// Points closer than this to the last kept one are dropped.
constexpr double kMinStep = 6.0;
// A point is kept when its turn (degrees) times its distance reaches this.
constexpr double kMinTurn = 100.0;
// The direction before the first kept point: any turn from it is large.
constexpr double kNoDirection = -1000.0;

// --- image files ----------------------------------------------------------------

QString cleanAbsolute(const QString &path)
{
    // Makes "/a/x/../b.png" and "/a/b.png" one key; a relative path is taken from the working
    // directory. The file need not exist. An empty path stays empty, which callers test for.
    if (path.isEmpty())
        return QString();
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The images written to or read from files, held weakly.
class ImageFileMap
{
public:
    static ImageFileMap &instance()
    {
        static ImageFileMap map;
        return map;
    }

    // An image has one path at a time: remembering it again replaces the earlier one. Several
    // images may carry the same path.
    void remember(const std::shared_ptr<const QImage> &image, const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        purge();
        m_files[image] = path;
    }
    bool holds(const std::shared_ptr<const QImage> &image, const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        purge();
        const auto it = m_files.find(image);
        return it != m_files.end() && it->second == path;
    }
    bool holdsPath(const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        purge();
        return std::any_of(m_files.begin(), m_files.end(), [&](const auto &entry) { return entry.second == path; });
    }
    void rename(const QString &oldPath, const QString &newPath)
    {
        QMutexLocker lock(&m_mutex);
        purge();
        for (auto &entry : m_files) {
            if (entry.second == oldPath)
                entry.second = newPath;
        }
    }
    void forgetImage(const std::shared_ptr<const QImage> &image)
    {
        QMutexLocker lock(&m_mutex);
        m_files.erase(std::weak_ptr<const QImage>(image));
        purge();
    }
    void forget(const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        std::erase_if(m_files, [&](const auto &entry) { return entry.second == path || entry.first.expired(); });
    }
    // Enters image with path unless some image is remembered with path.
    void rememberUnlessHeld(const std::shared_ptr<const QImage> &image, const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        purge();
        if (std::none_of(m_files.begin(), m_files.end(), [&](const auto &entry) { return entry.second == path; }))
            m_files[image] = path;
    }

private:
    // Call with m_mutex held. QMutex is not recursive here, so locking again would deadlock.
    void purge()
    {
        std::erase_if(m_files, [](const auto &entry) { return entry.first.expired(); });
    }

    QMutex m_mutex;
    // Ordered by owner, not by address: a key keeps its place after its image is gone, and a new
    // image at a reused address is not taken for the old one.
    std::map<std::weak_ptr<const QImage>, QString, std::owner_less<std::weak_ptr<const QImage>>> m_files;
};

// The image in a format the PNG writer stores with the colour type it is
// to have: indexed and grey formats as they are, the 64-bit formats as
// 16-bit RGB(A), every other one as 8-bit RGB or RGBA.
QImage pngReady(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
        return image;
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
    default:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
}

bool writePngTo(QIODevice *device, const QImage &image)
{
    if (image.isNull())
        return false;
    QImageWriter writer(device, QByteArrayLiteral("png"));
    if (!writer.write(pngReady(image))) {
        qWarning("Cannot write a PNG image: %s", qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// --- temporary copies -------------------------------------------------------------

class TempCopies
{
public:
    static TempCopies &instance()
    {
        static TempCopies copies;
        return copies;
    }

    QString copyOf(const QString &source)
    {
        // Held through the copying, so two threads asking for the same source get one copy;
        // requests for other sources wait as well.
        QMutexLocker lock(&m_mutex);
        const QString key = cleanAbsolute(source);
        if (key.isEmpty()) {
            qWarning("No file to copy.");
            return QString();
        }
        const auto it = m_copies.constFind(key);
        // A copy deleted from disk is made again. An existing one is returned without a look at
        // the source, so it keeps the content of the time it was made.
        if (it != m_copies.constEnd() && QFileInfo::exists(*it))
            return *it;
        const QString copy = makeCopy(key);
        if (!copy.isEmpty())
            m_copies.insert(key, copy);
        return copy;
    }

private:
    static QString makeCopy(const QString &source)
    {
        QFile in(source);
        if (QFileInfo(source).isDir() || !in.open(QIODevice::ReadOnly)) {
            qWarning("Cannot copy %s: %s", qPrintable(QDir::toNativeSeparators(source)), qPrintable(in.errorString()));
            return QString();
        }
        std::unique_ptr<QTemporaryFile> out = PrivateTempDir::createFile(IdGenerator::generateId(QStringLiteral("Tmp"), 6),
                                                                         QStringLiteral(".tmp"));
        if (!out) {
            qWarning("Cannot copy %s: no temporary file", qPrintable(QDir::toNativeSeparators(source)));
            return QString();
        }
        constexpr qint64 chunk = 64 * 1024;
        bool ok = true;
        while (ok && !in.atEnd()) {
            // An empty read before the end counts as a failure; otherwise a source that stops
            // giving data would keep the loop running. A short write fails too.
            const QByteArray bytes = in.read(chunk);
            ok = !bytes.isEmpty() && out->write(bytes) == bytes.size();
        }
        // Buffered bytes reach the file here, so a full disk is noticed before the path is handed
        // out.
        ok = ok && in.error() == QFileDevice::NoError && out->flush();
        const QString path = out->fileName();
        out->close();
        if (!ok) {
            qWarning("Cannot copy %s: %s", qPrintable(QDir::toNativeSeparators(source)), qPrintable(in.errorString()));
            QFile::remove(path);
            return QString();
        }
        // The file object is destroyed on return while the path lives on, so createFile() has to
        // supply files that QTemporaryFile does not remove by itself.
        return path;
    }

    QMutex m_mutex;
    QHash<QString, QString> m_copies;
};

} // namespace

QRect GraphicUtilities::integerBounds(const QRectF &bounds)
{
    const int left = integerEdge(bounds.left(), false);
    const int top = integerEdge(bounds.top(), false);
    const int right = integerEdge(bounds.right(), true);
    const int bottom = integerEdge(bounds.bottom(), true);
    // QRect's second corner lies inside the rectangle, hence the -1: edges 0.5 and 99.2 become 0
    // and 100, the corner is 99 and the width 100. Reversed edges give width 0, not a negative
    // one.
    return QRect(QPoint(left, top), QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

QList<int> GraphicUtilities::collectPathPoints(QList<QPointF> *points, const GeneralPath &shape,
                                               const QTransform &transform)
{
    return collectPoints(points, shape, transform);
}

QList<int> GraphicUtilities::collectPathPoints(QList<QPointF> *points, const GeneralPathD &shape,
                                               const QTransform &transform)
{
    return collectPoints(points, shape, transform);
}

// Walks both lists in step: a move, a line and a cubic take 1 + 1 + 3 points. Both checks run
// before any point of the segment is read. Points left over are ignored.
GeneralPath GraphicUtilities::buildPath(const QList<int> &kinds, const QList<QPointF> &points)
{
    GeneralPath path(GeneralPath::WIND_NON_ZERO);
    qsizetype next = 0;
    for (const int kind : kinds) {
        if (kind < GeneralPath::SEG_MOVETO || kind > GeneralPath::SEG_CLOSE)
            throw std::invalid_argument("unknown segment kind in node list");
        if (next + GeneralPath::pointCount(kind) > points.size())
            throw std::invalid_argument("too few points for the node kinds");
        const QPointF *p = points.constData() + next;
        next += GeneralPath::pointCount(kind);
        switch (kind) {
        case GeneralPath::SEG_MOVETO: path.moveTo(p[0]); break;
        case GeneralPath::SEG_LINETO: path.lineTo(p[0]); break;
        case GeneralPath::SEG_QUADTO: path.quadTo(p[0], p[1]); break;
        case GeneralPath::SEG_CUBICTO: path.curveTo(p[0], p[1], p[2]); break;
        default: path.closePath(); break;
        }
    }
    return path;
}

// Thins the mapped points and lays quadratic curves through those kept. The segment kinds are
// dropped, so control points count like any others. With fewer than two points the shape itself is
// returned.
GeneralPath GraphicUtilities::smoothFreehand(const GeneralPath &shape, const QTransform &transform)
{
    QList<QPointF> points;
    collectPathPoints(&points, shape, transform);
    const qsizetype count = points.size();
    if (count <= 1)
        return shape;

    GeneralPath path(GeneralPath::WIND_NON_ZERO);
    path.moveTo(points.first());
    QPointF last = points.first();
    double lastDirection = kNoDirection;
    QPointF pending;
    bool hasPending = false;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF p = points[i];
        // The last three points are always kept, so the stroke still ends where it was drawn: of
        // 10 points, those at index 7, 8 and 9.
        const bool mayDrop = i < count - 3;
        // Measured from the last kept point, not the previous one, so small steps add up. With
        // four or more points the first is dropped here, at distance 0 from the moveTo() above.
        const double d = std::hypot(p.x() - last.x(), p.y() - last.y());
        if (d < kMinStep && mayDrop)
            continue;
        // NaN for a point on the last kept one: such a point is never dropped.
        const double direction = qRadiansToDegrees(std::asin(std::clamp((p.y() - last.y()) / d, -1.0, 1.0)));
        // A slight turn needs a longer way: 5 degrees at distance 12 gives 60 and is dropped, at
        // distance 20 it gives 100 and is kept. From kNoDirection the turn is at least 910
        // degrees, so the first point 6 or more away passes.
        if (std::fabs(direction - lastDirection) * d < kMinTurn && mayDrop)
            continue;
        // Kept points alternate between control point and curve end: a, b, c, d, e give the curves
        // a-b and c-d, and e, left without a partner, gets a straight line.
        if (hasPending)
            path.quadTo(pending, p);
        else
            pending = p;
        hasPending = !hasPending;
        last = p;
        lastDirection = direction;
    }
    if (hasPending)
        path.lineTo(pending);
    return path;
}

QString GraphicUtilities::writeTempPngFile(const std::shared_ptr<const QImage> &image)
{
    if (!image || image->isNull())
        return QString();
    std::unique_ptr<QTemporaryFile> file = PrivateTempDir::createFile(IdGenerator::generateId(QStringLiteral("Img"), 6),
                                                                      QStringLiteral(".png"));
    if (!file) {
        qWarning("Cannot create a temporary image file.");
        return QString();
    }
    const QString path = cleanAbsolute(file->fileName());
    const bool ok = writePngTo(file.get(), *image) && file->flush();
    file->close();
    if (!ok) {
        QFile::remove(path);
        return QString();
    }
    ImageFileMap::instance().rememberUnlessHeld(image, path);
    return path;
}

bool GraphicUtilities::writePngFile(const QString &file, const std::shared_ptr<const QImage> &image)
{
    const QString path = cleanAbsolute(file);
    if (!image || image->isNull() || path.isEmpty())
        return false;
    // QSaveFile replaces the target only in commit(), so a failed write leaves an existing file as
    // it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        qWarning("Cannot write %s: %s", qPrintable(QDir::toNativeSeparators(path)), qPrintable(out.errorString()));
        return false;
    }
    // commit() misses a failed write still in the buffer; flush() reports it.
    if (!writePngTo(&out, *image) || !out.flush() || !out.commit()) {
        out.cancelWriting();
        return false;
    }
    ImageFileMap::instance().rememberUnlessHeld(image, path);
    return true;
}

void GraphicUtilities::rememberImageFile(const std::shared_ptr<const QImage> &image, const QString &path)
{
    const QString clean = cleanAbsolute(path);
    if (image && !clean.isEmpty())
        ImageFileMap::instance().remember(image, clean);
}

bool GraphicUtilities::isImageFile(const std::shared_ptr<const QImage> &image, const QString &path)
{
    const QString clean = cleanAbsolute(path);
    return image && !clean.isEmpty() && ImageFileMap::instance().holds(image, clean);
}

bool GraphicUtilities::hasImageFile(const QString &path)
{
    const QString clean = cleanAbsolute(path);
    return !clean.isEmpty() && ImageFileMap::instance().holdsPath(clean);
}

void GraphicUtilities::renameImageFile(const QString &oldPath, const QString &newPath)
{
    // Only the map changes; the file on disk is not touched.
    const QString from = cleanAbsolute(oldPath);
    const QString to = cleanAbsolute(newPath);
    if (!from.isEmpty() && !to.isEmpty())
        ImageFileMap::instance().rename(from, to);
}

void GraphicUtilities::forgetImageFile(const QString &path)
{
    const QString clean = cleanAbsolute(path);
    if (!clean.isEmpty())
        ImageFileMap::instance().forget(clean);
}

void GraphicUtilities::forgetImage(const std::shared_ptr<const QImage> &image)
{
    if (image)
        ImageFileMap::instance().forgetImage(image);
}

QString GraphicUtilities::getTempCopy(const QString &path)
{
    return TempCopies::instance().copyOf(path);
}

const QImage &GraphicUtilities::getBrokenLinkImage()
{
    // Loaded once, so the reference stays valid until the program's statics are destroyed.
    // Q_INIT_RESOURCE registers the resource explicitly, which is needed when it is linked in from
    // a static library.
    static const QImage image = [] {
        Q_INIT_RESOURCE(graphics);
        return QImage(QStringLiteral(":/icons/brokenLink.png"));
    }();
    return image;
}

QString GraphicUtilities::getApplicationHome()
{
    // The folder of the executable, not the working directory; a QCoreApplication must exist by
    // then.
    return QCoreApplication::applicationDirPath();
}
