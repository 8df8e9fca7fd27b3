#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRectF>

#include <memory>

class XComponent;
class XImage;

// The helpers of the graphic utilities that work on elements: the stroked
// outline of an element and its bounds, and image elements for images
// written to PNG files.
class ElementGraphics
{
public:
    ElementGraphics() = delete;

    // --- Outlines of elements ----------------------------------------------

    // The area the element's outline covers on the page (non-zero winding):
    // its own outline with its arrowheads placed on it (each added as a
    // sub-path of its own), stroked with its line style, then mapped by its
    // transform; unless the element strokes precisely (stroke control 2) the
    // stroke is first moved by (0.5, 0.5) in its own coordinates, where
    // normalised drawing puts it. Without a line style the outline itself.
    static QPainterPath getOutlineShape(XComponent &element);
    // The tight bounds of getOutlineShape. An outline that strokes to
    // nothing (a zero-length line) gives the empty rectangle at its place.
    static QRectF getOutlineShapeBounds(XComponent &element);
    // The bounds of the stroked outline with arrowheads for hit tests and
    // repaints, never narrower or lower than 4. An element whose transform
    // applies to all of it is measured as getOutlineShape; any other one
    // from its page outline, stroked there, without the (0.5, 0.5) move.
    // Below a width of 4 the rectangle becomes (x - 2, y, 4, h), then below
    // a height of 4 (x, y - 2, w, 4).
    static QRectF getOutlineBounds(XComponent &element);
    // The integer boxes (floor and ceiling) of getOutlineBounds and of
    // getOutlineShape.
    static QRect getOutlineBoundsOf(XComponent &element);
    static QRect getOutlineShapeOf(XComponent &element);

    // --- Paint binding -----------------------------------------------------

    // Binds the element's paints to its shape (its transform then applies
    // to its stroke and paints too); a group binds every member, nested
    // groups included.
    static void bindPaint(XComponent &element);
    // Folds a shape element's transform into its geometry: the outline
    // becomes the mapped one, the transform the identity, and the element's
    // apply-transform flag the given value. A group folds every member
    // whose flag is not set, nested groups included; other elements keep
    // their transform.
    static void applyTransformToGeometry(bool flag, XComponent &element);
    // --- Image elements of written images ---------------------------------

    // GraphicUtilities::writeTempPngFile, then the image enters the image cache under the
    // file's path, and a new image element for that file is answered; it
    // shows the given handle (the file is not decoded). Throws
    // StellarcException when the file cannot be written.
    static std::shared_ptr<XImage> writeTempPng(const std::shared_ptr<const QImage> &image);
    // The same with the given file (GraphicUtilities::writePngFile).
    static std::shared_ptr<XImage> writePng(const QString &file, const std::shared_ptr<const QImage> &image);
};
