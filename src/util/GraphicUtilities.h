#pragma once

#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>

// Shared geometry and file helpers of the element classes and the shell:
// integer bounds, node lists of outlines and paths rebuilt from them, the
// smoothing of freehand point lists, temporary PNG files and copies, the
// bookkeeping of which image lies in which file, the placeholder of a missing
// image and the program's own folder. What works on elements is
// ElementGraphics'.
class GraphicUtilities
{
public:
    GraphicUtilities() = delete;

    // Most segments the node walk reads of one outline.
    static constexpr int MAX_PATH_SEGMENTS = 10000;

    // The smallest integer rectangle holding bounds (floor and ceiling of
    // its edges, an edge within 10^-9 of a whole number taken as that
    // number), its edges kept within +-10^9 (a NaN edge goes to 0).
    static QRect integerBounds(const QRectF &bounds);

    // --- Node lists -------------------------------------------------------

    // Walks the outline mapped by transform, at most MAX_PATH_SEGMENTS
    // segments, and appends to points the end point of each move and line,
    // the control and end point of each quadratic and the two control points
    // and end point of each cubic (a close adds none). Answers the kind of
    // every segment walked (move 0, line 1, quadratic 2, cubic 3, close 4).
    // Without a list nothing is walked and the answer is empty.
    static QList<int> collectPathPoints(QList<QPointF> *points, const GeneralPath &shape,
                                        const QTransform &transform = QTransform());
    static QList<int> collectPathPoints(QList<QPointF> *points, const GeneralPathD &shape,
                                        const QTransform &transform = QTransform());

    // The outline (non-zero winding) of a node list: kinds 0 move, 1 line,
    // 2 quadratic, 3 cubic, 4 close take 1, 1, 2, 3 and 0 points from points
    // in order. Throws std::invalid_argument for an unknown kind or when the
    // points run out, std::logic_error when a segment other than a move
    // comes first.
    static GeneralPath buildPath(const QList<int> &kinds, const QList<QPointF> &points);

    // A path of quadratic segments through the outline's points (mapped by
    // transform), for freehand lines: from the first point it keeps a point
    // only when it lies at least 6 units from the last kept one and its turn
    // of direction in degrees times that distance reaches 100 (the last three
    // points are always kept), and joins the kept points by quadratics
    // through every second one; a kept point left over at the end is reached
    // by a line. An outline of one point or none comes back as it is.
    static GeneralPath smoothFreehand(const GeneralPath &shape, const QTransform &transform = QTransform());
    // smoothFreehand of a path in its own coordinates.
    static GeneralPath reducePoints(const GeneralPath &shape) { return smoothFreehand(shape); }

    // --- Image files ------------------------------------------------------

    // Writes image as a PNG to a new file "Img…" + ".png" in the program's
    // private temporary folder and remembers the image with that file.
    // Indexed images are written as palette PNGs, Grayscale8 and Grayscale16
    // as grey PNGs, every other format as RGB, with alpha when the image has
    // any. Answers the file's path, or an empty text when nothing could be
    // written (a null or empty image, no room).
    static QString writeTempPngFile(const std::shared_ptr<const QImage> &image);
    // The same with the given file, which is replaced only when the PNG is
    // complete; false when it could not be written.
    static bool writePngFile(const QString &file, const std::shared_ptr<const QImage> &image);

    // The map of images and the files that hold them. Images are held
    // weakly: an image drops out of the map when its last handle goes. Paths
    // are compared in their cleaned absolute form.
    //
    // Remembers image with path (replacing an earlier path of the image).
    static void rememberImageFile(const std::shared_ptr<const QImage> &image, const QString &path);
    // True when image is remembered with path.
    static bool isImageFile(const std::shared_ptr<const QImage> &image, const QString &path);
    // True when a living image is remembered with path.
    static bool hasImageFile(const QString &path);
    // Every image remembered with oldPath is remembered with newPath instead.
    static void renameImageFile(const QString &oldPath, const QString &newPath);
    // Forgets every image remembered with path.
    static void forgetImageFile(const QString &path);
    // Forgets the file remembered with image.
    static void forgetImage(const std::shared_ptr<const QImage> &image);

    // A private temporary copy "Tmp…" + ".tmp" of the file at path, made on
    // the first request and answered again while it exists. Empty, with a
    // warning, when the file cannot be read or copied.
    static QString getTempCopy(const QString &path);

    // The placeholder drawn for an image whose file is missing, loaded once.
    static const QImage &getBrokenLinkImage();

    // The folder that holds the program's executable.
    static QString getApplicationHome();
};
