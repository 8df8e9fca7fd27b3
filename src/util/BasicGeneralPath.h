#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

// The model's outline type: a list of segments (move, line, quadratic, cubic,
// close) with a winding rule, coordinates kept in T (float for `GeneralPath`,
// double for `GeneralPathD`). Self is the concrete path class, which the
// copying operations return.
//
// Rules the model relies on:
// - The first segment is a SEG_MOVETO: lineTo, quadTo, curveTo and closePath on
//   an empty path throw std::logic_error ("missing initial moveto in path definition").
// - A moveTo right after a moveTo replaces that moveTo's point.
// - closePath after a close is ignored; after a close the next segment starts
//   at the point of the sub-path's moveTo.
// - Coordinates are rounded to T when stored (computations run in double); a
//   double beyond float's range becomes ±infinity, as IEEE rounding does.
// - The winding rule is WIND_EVEN_ODD (0) or WIND_NON_ZERO (1, the default);
//   other values throw std::invalid_argument.
//
// Segment iteration is by index (segmentCount, segmentType, segmentPoints,
// segmentCoords) or by range-for, which yields `Segment` values.
template <typename T, typename Self>
class BasicGeneralPath
{
    static_assert(std::is_floating_point_v<T>);

public:
    using Coordinate = T;

    static constexpr int SEG_MOVETO = 0;
    static constexpr int SEG_LINETO = 1;
    static constexpr int SEG_QUADTO = 2;
    static constexpr int SEG_CUBICTO = 3;
    static constexpr int SEG_CLOSE = 4;

    static constexpr int WIND_EVEN_ODD = 0;
    static constexpr int WIND_NON_ZERO = 1;

    // One segment: its kind and its end point, preceded by its control points
    // (moveTo/lineTo 1 point, quadTo 2, curveTo 3, close none).
    struct Segment {
        int type = SEG_MOVETO;
        int pointCount = 0;
        std::array<QPointF, 3> points{};

        // The segment's end point (the last of its points); undefined for SEG_CLOSE.
        QPointF endPoint() const { return points[static_cast<std::size_t>(pointCount > 0 ? pointCount - 1 : 0)]; }
    };

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Segment;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = Segment;

        const_iterator() = default;
        Segment operator*() const { return m_path->segment(m_index); }
        const_iterator &operator++() { ++m_index; return *this; }
        const_iterator operator++(int) { const_iterator old = *this; ++m_index; return old; }
        bool operator==(const const_iterator &other) const { return m_path == other.m_path && m_index == other.m_index; }
        bool operator!=(const const_iterator &other) const { return !(*this == other); }

    private:
        friend class BasicGeneralPath;
        const_iterator(const BasicGeneralPath *path, qsizetype index) : m_path(path), m_index(index) {}
        const BasicGeneralPath *m_path = nullptr;
        qsizetype m_index = 0;
    };

    BasicGeneralPath() = default;
    explicit BasicGeneralPath(int windingRule) { setWindingRule(windingRule); }

    // Number of points a segment of the given kind carries (0 for an unknown kind).
    static constexpr int pointCount(int segmentType)
    {
        switch (segmentType) {
        case SEG_MOVETO:
        case SEG_LINETO: return 1;
        case SEG_QUADTO: return 2;
        case SEG_CUBICTO: return 3;
        default: return 0;
        }
    }

    // --- building -------------------------------------------------------

    void moveTo(double x, double y)
    {
        if (!m_types.empty() && m_types.back() == SEG_MOVETO) {
            m_coords[m_coords.size() - 2] = toCoordinate(x);
            m_coords[m_coords.size() - 1] = toCoordinate(y);
            return;
        }
        addSegment(SEG_MOVETO);
        pushPoint(x, y);
    }
    void moveTo(const QPointF &p) { moveTo(p.x(), p.y()); }

    void lineTo(double x, double y)
    {
        requireMoveTo();
        addSegment(SEG_LINETO);
        pushPoint(x, y);
    }
    void lineTo(const QPointF &p) { lineTo(p.x(), p.y()); }

    void quadTo(double x1, double y1, double x2, double y2)
    {
        requireMoveTo();
        addSegment(SEG_QUADTO);
        pushPoint(x1, y1);
        pushPoint(x2, y2);
    }
    void quadTo(const QPointF &c, const QPointF &end) { quadTo(c.x(), c.y(), end.x(), end.y()); }

    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        requireMoveTo();
        addSegment(SEG_CUBICTO);
        pushPoint(x1, y1);
        pushPoint(x2, y2);
        pushPoint(x3, y3);
    }
    void curveTo(const QPointF &c1, const QPointF &c2, const QPointF &end)
    {
        curveTo(c1.x(), c1.y(), c2.x(), c2.y(), end.x(), end.y());
    }

    void closePath()
    {
        requireMoveTo();
        if (m_types.back() != SEG_CLOSE)
            addSegment(SEG_CLOSE);
    }

    // Appends the segments of another path (its winding rule is ignored).
    // With connect, a leading moveTo of `other` becomes a lineTo from this
    // path's current point (after a close: from the sub-path's start), and
    // vanishes when this path's last stored point is that point and the path
    // does not end with a close; on an empty path it stays a moveTo.
    template <typename U, typename S>
    void append(const BasicGeneralPath<U, S> &other, bool connect)
    {
        for (qsizetype i = 0; i < other.segmentCount(); ++i) {
            const U *c = other.segmentCoords(i);
            switch (other.segmentType(i)) {
            case SEG_MOVETO:
                if (!connect || m_types.empty()) {
                    moveTo(c[0], c[1]);
                } else if (m_types.back() != SEG_CLOSE && m_coords[m_coords.size() - 2] == toCoordinate(c[0])
                           && m_coords[m_coords.size() - 1] == toCoordinate(c[1])) {
                    // already there: the two sub-paths join without a segment
                } else {
                    lineTo(c[0], c[1]);
                }
                break;
            case SEG_LINETO: lineTo(c[0], c[1]); break;
            case SEG_QUADTO: quadTo(c[0], c[1], c[2], c[3]); break;
            case SEG_CUBICTO: curveTo(c[0], c[1], c[2], c[3], c[4], c[5]); break;
            case SEG_CLOSE: closePath(); break;
            default: break;
            }
            connect = false;
        }
    }
    // Appends a QPainterPath, read as fromPainterPath reads it.
    void append(const QPainterPath &other, bool connect) { append(fromPainterPath(other), connect); }

    // Removes every segment; the winding rule stays.
    void reset()
    {
        m_types.clear();
        m_starts.clear();
        m_coords.clear();
    }

    // --- reading --------------------------------------------------------

    bool isEmpty() const { return m_types.empty(); }
    qsizetype segmentCount() const { return static_cast<qsizetype>(m_types.size()); }
    int segmentType(qsizetype i) const { return m_types.at(static_cast<std::size_t>(i)); }
    // The segment's coordinates as stored: x0, y0, x1, y1, … (2 × pointCount values).
    const T *segmentCoords(qsizetype i) const { return m_coords.data() + m_starts.at(static_cast<std::size_t>(i)); }

    Segment segment(qsizetype i) const
    {
        Segment s;
        s.type = segmentType(i);
        s.pointCount = pointCount(s.type);
        const T *c = segmentCoords(i);
        for (int k = 0; k < s.pointCount; ++k)
            s.points[static_cast<std::size_t>(k)] = QPointF(c[2 * k], c[2 * k + 1]);
        return s;
    }
    std::array<QPointF, 3> segmentPoints(qsizetype i) const { return segment(i).points; }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, segmentCount()); }

    // The point the next segment starts from: the last point, or after a close
    // the sub-path's moveTo point; none for an empty path.
    std::optional<QPointF> getCurrentPoint() const
    {
        if (m_types.empty())
            return std::nullopt;
        std::size_t seg = m_types.size() - 1;
        if (m_types[seg] == SEG_CLOSE) {
            while (seg > 0 && m_types[seg] != SEG_MOVETO)
                --seg;
            const T *c = m_coords.data() + m_starts[seg];
            return QPointF(c[0], c[1]);
        }
        return QPointF(m_coords[m_coords.size() - 2], m_coords[m_coords.size() - 1]);
    }

    int getWindingRule() const { return m_windingRule; }
    void setWindingRule(int rule)
    {
        if (rule != WIND_EVEN_ODD && rule != WIND_NON_ZERO)
            throw std::invalid_argument("winding rule must be WIND_EVEN_ODD or WIND_NON_ZERO");
        m_windingRule = rule;
    }

    // Bounds of every stored point, control points and a trailing moveTo
    // included, computed in T; (0, 0, 0, 0) for an empty path.
    QRectF getBounds2D() const
    {
        if (m_coords.empty())
            return QRectF(0, 0, 0, 0);
        T x1 = m_coords[0], y1 = m_coords[1], x2 = x1, y2 = y1;
        for (std::size_t i = 2; i + 1 < m_coords.size(); i += 2) {
            const T x = m_coords[i], y = m_coords[i + 1];
            if (x < x1) x1 = x;
            if (y < y1) y1 = y;
            if (x > x2) x2 = x;
            if (y > y2) y2 = y;
        }
        const T w = x2 - x1, h = y2 - y1;
        return QRectF(x1, y1, w, h);
    }
    // The smallest rectangle around the outline itself (curve extremes, not
    // control points), computed by QPainterPath in double.
    QRectF getTightBounds() const { return toPainterPath().boundingRect(); }

    // Insideness under the path's winding rule; an open sub-path counts as closed.
    bool contains(const QPointF &p) const { return toPainterPath().contains(p); }
    bool contains(const QRectF &r) const { return toPainterPath().contains(r); }
    bool intersects(const QRectF &r) const { return toPainterPath().intersects(r); }

    // Exact equality of winding rule, segments and stored coordinates (not
    // region equality: see AreaUtil::sameRegion).
    bool operator==(const BasicGeneralPath &other) const
    {
        return m_windingRule == other.m_windingRule && m_types == other.m_types && m_coords == other.m_coords;
    }

    // --- transforming ---------------------------------------------------

    // Maps every point in place (in double, then stored as T).
    void transform(const QTransform &t)
    {
        for (std::size_t i = 0; i + 1 < m_coords.size(); i += 2) {
            qreal x = 0, y = 0;
            t.map(static_cast<qreal>(m_coords[i]), static_cast<qreal>(m_coords[i + 1]), &x, &y);
            m_coords[i] = toCoordinate(x);
            m_coords[i + 1] = toCoordinate(y);
        }
    }
    // A transformed copy of the same precision.
    Self transformed(const QTransform &t) const
    {
        Self copy = self();
        copy.transform(t);
        return copy;
    }
    Self createTransformedShape(const QTransform &t) const { return transformed(t); }

    // A path of this precision holding `source` mapped by t; the mapping runs
    // in double from the source's coordinates, rounded once to T.
    template <typename U, typename S>
    static Self transformedFrom(const BasicGeneralPath<U, S> &source, const QTransform &t)
    {
        Self result;
        BasicGeneralPath &r = result;
        r.m_windingRule = source.m_windingRule;
        r.m_types = source.m_types;
        r.m_starts = source.m_starts;
        r.m_coords.resize(source.m_coords.size());
        for (std::size_t i = 0; i + 1 < source.m_coords.size(); i += 2) {
            qreal x = 0, y = 0;
            t.map(static_cast<qreal>(source.m_coords[i]), static_cast<qreal>(source.m_coords[i + 1]), &x, &y);
            r.m_coords[i] = toCoordinate(x);
            r.m_coords[i + 1] = toCoordinate(y);
        }
        return result;
    }

    // --- QPainterPath ---------------------------------------------------

    // Fill rule from the winding rule (non-zero -> Qt::WindingFill, even-odd ->
    // Qt::OddEvenFill); a close becomes closeSubpath (Qt adds the closing line
    // when the sub-path does not end at its start); quads go through Qt's quadTo
    // (stored by Qt as cubics). Qt drops, with a warning, a point with a NaN or
    // infinite coordinate: readers keep such values out of the model.
    QPainterPath toPainterPath() const
    {
        // Setting a fill rule makes Qt store a move to (0, 0), which its
        // intersection tests then take for a point at the origin: an empty
        // outline stays a path without elements.
        if (m_types.empty())
            return QPainterPath();
        QPainterPath p;
        p.setFillRule(m_windingRule == WIND_EVEN_ODD ? Qt::OddEvenFill : Qt::WindingFill);
        p.reserve(static_cast<int>(std::min<std::size_t>(m_coords.size() / 2 + m_types.size(), INT32_MAX / 4)));
        const T *c = m_coords.data();
        for (const std::uint8_t type : m_types) {
            switch (type) {
            case SEG_MOVETO: p.moveTo(c[0], c[1]); break;
            case SEG_LINETO: p.lineTo(c[0], c[1]); break;
            case SEG_QUADTO: p.quadTo(c[0], c[1], c[2], c[3]); break;
            case SEG_CUBICTO: p.cubicTo(c[0], c[1], c[2], c[3], c[4], c[5]); break;
            case SEG_CLOSE: p.closeSubpath(); break;
            default: break;
            }
            c += 2 * pointCount(type);
        }
        return p;
    }

    // Reads a QPainterPath: fill rule -> winding rule, MoveTo/LineTo as they
    // are, CurveTo + 2 CurveToData as a cubic (quads come back as cubics).
    // Qt keeps no close element: a sub-path with at least one segment whose
    // last point equals its start point exactly gets a SEG_CLOSE after its last
    // segment (nothing is dropped, so a closing line Qt added stays a lineTo).
    // An open sub-path that happens to end at its start therefore comes back
    // closed. Qt's implicit moveTo elements are kept as moveTos.
    static Self fromPainterPath(const QPainterPath &path)
    {
        Self result;
        BasicGeneralPath &r = result;
        r.m_windingRule = path.fillRule() == Qt::OddEvenFill ? WIND_EVEN_ODD : WIND_NON_ZERO;
        const int n = path.elementCount();
        QPointF start;
        bool drawn = false;
        auto finishSubpath = [&]() {
            if (drawn && r.m_coords[r.m_coords.size() - 2] == toCoordinate(start.x())
                && r.m_coords[r.m_coords.size() - 1] == toCoordinate(start.y()))
                r.closePath();
            drawn = false;
        };
        for (int i = 0; i < n; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                finishSubpath();
                start = QPointF(e.x, e.y);
                r.moveTo(e.x, e.y);
                break;
            case QPainterPath::LineToElement:
                if (r.isEmpty())
                    r.moveTo(0, 0); // Qt's implicit start
                r.lineTo(e.x, e.y);
                drawn = true;
                break;
            case QPainterPath::CurveToElement:
                if (i + 2 < n) {
                    if (r.isEmpty())
                        r.moveTo(0, 0);
                    const QPainterPath::Element c2 = path.elementAt(i + 1);
                    const QPainterPath::Element end = path.elementAt(i + 2);
                    r.curveTo(e.x, e.y, c2.x, c2.y, end.x, end.y);
                    drawn = true;
                }
                i += 2;
                break;
            case QPainterPath::CurveToDataElement:
                break; // consumed with its CurveToElement
            }
        }
        finishSubpath();
        return result;
    }

protected:
    template <typename, typename>
    friend class BasicGeneralPath;

    // Copies another path, rounding its coordinates to T.
    template <typename U, typename S>
    void assignFrom(const BasicGeneralPath<U, S> &other)
    {
        m_windingRule = other.m_windingRule;
        m_types = other.m_types;
        m_starts = other.m_starts;
        m_coords.resize(other.m_coords.size());
        for (std::size_t i = 0; i < other.m_coords.size(); ++i)
            m_coords[i] = toCoordinate(other.m_coords[i]);
    }

    // Rounds a double to T; a finite value beyond float's range goes to
    // ±infinity or ±FLT_MAX by IEEE round-to-nearest instead of the cast's
    // undefined behaviour.
    static T toCoordinate(double v)
    {
        if constexpr (std::is_same_v<T, double>) {
            return v;
        } else {
            if (std::isfinite(v) && std::fabs(v) > static_cast<double>(FLT_MAX)) {
                // Halfway between FLT_MAX and the next power of two rounds up.
                const double limit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
                const T big = std::fabs(v) >= limit ? std::numeric_limits<T>::infinity() : FLT_MAX;
                return v < 0 ? -big : big;
            }
            return static_cast<T>(v);
        }
    }

private:
    const Self &self() const { return static_cast<const Self &>(*this); }

    void requireMoveTo() const
    {
        if (m_types.empty())
            throw std::logic_error("missing initial moveto in path definition");
    }
    void addSegment(int type)
    {
        if (m_coords.size() > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("path too long");
        m_types.push_back(static_cast<std::uint8_t>(type));
        m_starts.push_back(static_cast<std::uint32_t>(m_coords.size()));
    }
    void pushPoint(double x, double y)
    {
        m_coords.push_back(toCoordinate(x));
        m_coords.push_back(toCoordinate(y));
    }

    int m_windingRule = WIND_NON_ZERO;
    std::vector<std::uint8_t> m_types;
    // Index of each segment's first coordinate; 32 bits, which no path held in
    // memory outgrows, keep small paths small.
    std::vector<std::uint32_t> m_starts;
    std::vector<T> m_coords;
};
