/*
 * Builds affine matrices and composes elementary transforms onto existing ones. The in-place
 * methods copy the six affine entries into Affine, change them by hand and write them back, rather
 * than multiplying whole matrices. Rotations all take their sine and cosine from exactSinCos(), so
 * built and in-place turns agree on what counts as a quarter turn. Shape mapping is handed to
 * GeneralPathD.
 */
#include "util/TransformUtil.h"

#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"

#include <cmath>

namespace {

// Sine and cosine of theta with exact quarter turns.
void exactSinCos(double theta, double &sin, double &cos)
{
    sin = std::sin(theta);
    cos = std::cos(theta);
    // For a theta of pi/2 the library gives sine 1 but a cosine near 6e-17; zeroing it keeps that
    // residue out of the matrix.
    if (sin == 1.0 || sin == -1.0)
        cos = 0.0;
    else if (cos == 1.0 || cos == -1.0)
        sin = 0.0;
}

// The affine entries of a QTransform under their row/column names.
struct Affine {
    double m00, m10, m01, m11, m02, m12;

    explicit Affine(const QTransform &t)
        : m00(t.m11()), m10(t.m12()), m01(t.m21()), m11(t.m22()), m02(t.dx()), m12(t.dy())
    {
    }
    QTransform toTransform(const QTransform &original) const
    {
        // The third column is not among the six entries, so it is carried over from the original
        // unchanged.
        return QTransform(m00, m10, original.m13(), m01, m11, original.m23(), m02, m12, original.m33());
    }
};

} // namespace

void TransformUtil::concatenate(QTransform &a, const QTransform &b)
{
    a = b * a;
}

void TransformUtil::preConcatenate(QTransform &a, const QTransform &b)
{
    a = a * b;
}

QTransform TransformUtil::rotation(double theta)
{
    double sin = 0, cos = 0;
    exactSinCos(theta, sin, cos);
    return QTransform(cos, sin, -sin, cos, 0.0, 0.0);
}

QTransform TransformUtil::rotation(double theta, double anchorX, double anchorY)
{
    double sin = 0, cos = 0;
    exactSinCos(theta, sin, cos);
    const double oneMinusCos = 1.0 - cos;
    // The translation keeps the anchor in place. For a quarter turn about (10, 0) it is (10, -10):
    // the point turns to (0, 10) and is moved back to (10, 0).
    return QTransform(cos, sin, -sin, cos, anchorX * oneMinusCos + anchorY * sin, anchorY * oneMinusCos - anchorX * sin);
}

QTransform TransformUtil::translation(double tx, double ty)
{
    return QTransform(1.0, 0.0, 0.0, 1.0, tx, ty);
}

QTransform TransformUtil::scaling(double sx, double sy)
{
    return QTransform(sx, 0.0, 0.0, sy, 0.0, 0.0);
}

QTransform TransformUtil::shearing(double shx, double shy)
{
    return QTransform(1.0, shy, shx, 1.0, 0.0, 0.0);
}

void TransformUtil::rotate(QTransform &a, double theta)
{
    double sin = 0, cos = 0;
    exactSinCos(theta, sin, cos);
    // Full turns end here, and so do tiny angles such as 1e-9, whose cosine rounds to 1; a is then
    // left untouched.
    if (sin == 0.0 && cos == 1.0)
        return;
    Affine m(a);
    // The old columns are saved first because each branch overwrites them. At sine 1, column 0
    // becomes the old column 1, and column 1 the negated old column 0.
    if (sin == 1.0 || sin == -1.0 || cos == -1.0) {
        // Quarter and half turns swap or negate columns, exactly.
        const double c0x = m.m00, c0y = m.m10, c1x = m.m01, c1y = m.m11;
        if (sin == 1.0) {
            m.m00 = c1x; m.m10 = c1y; m.m01 = -c0x; m.m11 = -c0y;
        } else if (sin == -1.0) {
            m.m00 = -c1x; m.m10 = -c1y; m.m01 = c0x; m.m11 = c0y;
        } else {
            m.m00 = -c0x; m.m10 = -c0y; m.m01 = -c1x; m.m11 = -c1y;
        }
    } else {
        // Both old values of a row are needed twice, so they are saved before the first assignment
        // replaces one.
        double m0 = m.m00, m1 = m.m01;
        m.m00 = cos * m0 + sin * m1;
        m.m01 = -sin * m0 + cos * m1;
        m0 = m.m10;
        m1 = m.m11;
        m.m10 = cos * m0 + sin * m1;
        m.m11 = -sin * m0 + cos * m1;
    }
    a = m.toTransform(a);
}

void TransformUtil::rotate(QTransform &a, double theta, double anchorX, double anchorY)
{
    // Each call is applied before what a already holds, so points meet these steps in reverse:
    // anchor to origin, turn, then back.
    translate(a, anchorX, anchorY);
    rotate(a, theta);
    translate(a, -anchorX, -anchorY);
}

void TransformUtil::translate(QTransform &a, double tx, double ty)
{
    Affine m(a);
    // The offset passes through the existing linear part: under a scale of 2, a tx of 5 moves the
    // result by 10.
    m.m02 = tx * m.m00 + ty * m.m01 + m.m02;
    m.m12 = tx * m.m10 + ty * m.m11 + m.m12;
    a = m.toTransform(a);
}

void TransformUtil::scale(QTransform &a, double sx, double sy)
{
    Affine m(a);
    // Only the linear columns change; the scale acts before the translation, which therefore stays
    // as it was.
    m.m00 *= sx;
    m.m10 *= sx;
    m.m01 *= sy;
    m.m11 *= sy;
    a = m.toTransform(a);
}

void TransformUtil::shear(QTransform &a, double shx, double shy)
{
    Affine m(a);
    // As in rotate(), the old row values are kept because both new entries use them.
    double m0 = m.m00, m1 = m.m01;
    m.m00 = m0 + m1 * shy;
    m.m01 = m0 * shx + m1;
    m0 = m.m10;
    m1 = m.m11;
    m.m10 = m0 + m1 * shy;
    m.m11 = m0 * shx + m1;
    a = m.toTransform(a);
}

GeneralPathD TransformUtil::createTransformedShape(const QTransform &t, const GeneralPath &shape)
{
    return GeneralPathD::transformedFrom(shape, t);
}

GeneralPathD TransformUtil::createTransformedShape(const QTransform &t, const GeneralPathD &shape)
{
    return GeneralPathD::transformedFrom(shape, t);
}
