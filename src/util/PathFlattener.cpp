/*
 * Walks the segments of a path while keeping the pen position, and turns each curve into straight
 * pieces by recursive halving. The recursive helpers append only the end of a piece, because its
 * start is already in the list as the end of whatever came before. Squared distances are compared
 * with a squared flatness, which avoids square roots.
 */
#include "util/PathFlattener.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double MIN_FLATNESS = 1e-3;

// The squared distance of p from the segment a-b.
double squaredDistanceToChord(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    // A chord of zero length, as in a closed loop, gives t = 0, so the distance is measured to a
    // instead of dividing by zero.
    double t = length2 > 0.0 ? QPointF::dotProduct(p - a, d) / length2 : 0.0;
    // Keeps the nearest point on the segment: for a = (0,0), b = (10,0) and p = (13,4), t drops
    // from 1.3 to 1 and the result is 9 + 16 = 25, not 16.
    t = std::clamp(t, 0.0, 1.0);
    const QPointF off = p - (a + t * d);
    return QPointF::dotProduct(off, off);
}

// A cubic's pieces from c[0] to c[3], their end points appended.
void flattenCubic(const std::array<QPointF, 4> &c, double flatness2, int depth, QList<QPointF> &out)
{
    // The depth cap bounds one curve to 2^10 = 1024 pieces, however small the flatness is against
    // its size.
    if (depth >= PathFlattener::LIMIT
        || std::max(squaredDistanceToChord(c[1], c[0], c[3]), squaredDistanceToChord(c[2], c[0], c[3]))
               <= flatness2) {
        out.append(c[3]);
        return;
    }
    const QPointF ab = (c[0] + c[1]) / 2.0;
    const QPointF bc = (c[1] + c[2]) / 2.0;
    const QPointF cd = (c[2] + c[3]) / 2.0;
    const QPointF abc = (ab + bc) / 2.0;
    const QPointF bcd = (bc + cd) / 2.0;
    const QPointF mid = (abc + bcd) / 2.0;
    // The first half must go first to keep the vertices in path order; it appends mid, from which
    // the second half starts.
    flattenCubic({c[0], ab, abc, mid}, flatness2, depth + 1, out);
    flattenCubic({mid, bcd, cd, c[3]}, flatness2, depth + 1, out);
}

void flattenQuad(const std::array<QPointF, 3> &c, double flatness2, int depth, QList<QPointF> &out)
{
    if (depth >= PathFlattener::LIMIT || squaredDistanceToChord(c[1], c[0], c[2]) <= flatness2) {
        out.append(c[2]);
        return;
    }
    const QPointF ab = (c[0] + c[1]) / 2.0;
    const QPointF bc = (c[1] + c[2]) / 2.0;
    const QPointF mid = (ab + bc) / 2.0;
    flattenQuad({c[0], ab, mid}, flatness2, depth + 1, out);
    flattenQuad({mid, bc, c[2]}, flatness2, depth + 1, out);
}

} // namespace

QList<QPointF> PathFlattener::vertices(const GeneralPathD &path, double flatness)
{
    // NaN and infinite values fall back to the minimum, and negative ones are raised to it.
    const double limit = std::isfinite(flatness) ? std::max(flatness, MIN_FLATNESS) : MIN_FLATNESS;
    const double flatness2 = limit * limit;
    QList<QPointF> out;
    QPointF current;
    QPointF start;
    for (const GeneralPathD::Segment &segment : path) {
        switch (segment.type) {
        case GeneralPathD::SEG_MOVETO:
            start = segment.points[0];
            out.append(start);
            break;
        case GeneralPathD::SEG_LINETO:
            out.append(segment.points[0]);
            break;
        case GeneralPathD::SEG_QUADTO:
            flattenQuad({current, segment.points[0], segment.points[1]}, flatness2, 0, out);
            break;
        case GeneralPathD::SEG_CUBICTO:
            flattenCubic({current, segment.points[0], segment.points[1], segment.points[2]}, flatness2, 0, out);
            break;
        case GeneralPathD::SEG_CLOSE:
            // The pen returns to the start of the subpath, so a curve straight after a close
            // begins there; continue skips the endPoint() update below.
            current = start;
            continue;
        default:
            continue;
        }
        current = segment.endPoint();
    }
    return out;
}
