#pragma once

#include <QString>
#include <QTransform>

// The transform list text of an affine transform as the writer writes it:
// nothing for the identity; "translate(x, y)" for a pure move; a rotation
// followed by a scaling per row as translate, "scale(h, w) " and
// "rotate(deg)"; a scaling per column followed by a rotation as translate,
// "rotate(deg) " and "scale(a, c)"; anything else as "matrix(a, b, c, d, e,
// f)". Pieces that change nothing are left out; the text may end with a
// blank.
class TransformFormatter
{
public:
    TransformFormatter() = delete;

    static QString format(const QTransform &transform);
};
