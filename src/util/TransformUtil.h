#pragma once

#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"

#include <QTransform>

// Composition and construction of affine transforms with the model's
// conventions. Qt maps row vectors (p' = p * M), so "B applied first, then A"
// is the Qt product B * A; use these helpers instead of a bare `*`.
//
// Matrix names: the affine [m00 m01 m02; m10 m11 m12] (x' = m00 x + m01 y + m02,
// y' = m10 x + m11 y + m12) is QTransform(m00, m10, m01, m11, m02, m12), i.e.
// Qt's m11, m12, m21, m22, dx, dy; the constructor takes the flat order
// (m00, m10, m01, m11, m02, m12) directly.
class TransformUtil
{
public:
    TransformUtil() = delete;

    // "Concatenate b onto a": a becomes "b first, then a" (a = b * a in Qt).
    static void concatenate(QTransform &a, const QTransform &b);
    // "Pre-concatenate b onto a": a becomes "a first, then b" (a = a * b in Qt).
    static void preConcatenate(QTransform &a, const QTransform &b);

    // A rotation by theta radians (positive turns +x toward +y), exact at
    // quarter turns: when the sine is exactly ±1 the cosine is taken as 0,
    // else when the cosine is exactly ±1 the sine is taken as 0.
    static QTransform rotation(double theta);
    // The same rotation about the anchor point.
    static QTransform rotation(double theta, double anchorX, double anchorY);
    static QTransform translation(double tx, double ty);
    static QTransform scaling(double sx, double sy);
    // x' = x + shx * y, y' = shy * x + y.
    static QTransform shearing(double shx, double shy);

    // In-place forms that concatenate the elementary transform onto a (it is
    // applied first), computed column by column so that quarter turns, scales
    // and shears of an existing transform stay exact.
    static void rotate(QTransform &a, double theta);
    static void rotate(QTransform &a, double theta, double anchorX, double anchorY);
    static void translate(QTransform &a, double tx, double ty);
    static void scale(QTransform &a, double sx, double sy);
    static void shear(QTransform &a, double shx, double shy);

    // A shape mapped by t in double precision: a float outline becomes a
    // double page-coordinate outline without rounding to float.
    static GeneralPathD createTransformedShape(const QTransform &t, const GeneralPath &shape);
    static GeneralPathD createTransformedShape(const QTransform &t, const GeneralPathD &shape);
};
