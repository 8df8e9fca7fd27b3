/*
 * Checks the values of a stroke record once, at construction, and then turns them into the Qt
 * objects that stroke a path. Drawing goes through a QPen, while createStrokedShape gets the
 * outline as a path from a QPainterPathStroker; both share the cap, join and dash conversions, so
 * they differ only in how they treat width 0. Equality and hash work on the stroke's values and
 * leave its id out. Normalized drawing first moves the path's points to device pixel centres.
 */
#include "stroke/GenericStroke.h"

#include "stroke/BasicStrokeParam.h"
#include "util/IdGenerator.h"
#include "util/StellarcException.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The constructor lets only the three cap values through, so the default branch means butt; in
// qtJoin it means miter in the same way.
Qt::PenCapStyle qtCap(int cap)
{
    switch (cap) {
    case GenericStroke::CAP_ROUND:
        return Qt::RoundCap;
    case GenericStroke::CAP_SQUARE:
        return Qt::SquareCap;
    default:
        return Qt::FlatCap;
    }
}

Qt::PenJoinStyle qtJoin(int join)
{
    switch (join) {
    case GenericStroke::JOIN_ROUND:
        return Qt::RoundJoin;
    case GenericStroke::JOIN_BEVEL:
        return Qt::BevelJoin;
    default:
        // Qt's MiterJoin clips a long miter; SvgMiterJoin bevels it.
        return Qt::SvgMiterJoin;
    }
}

// The bits of a float, NaN folded to one pattern, as the stroke hash takes them.
std::uint32_t floatBits(float v)
{
    // NaN has many bit patterns and never equals itself, so folding it lets two NaN values count
    // as the same.
    if (std::isnan(v))
        return 0x7fc00000u;
    std::uint32_t bits = 0;
    // Copying the bytes is the defined way to read a float's bits; going through a cast pointer
    // would break the aliasing rules.
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

void check(bool ok, const char *message)
{
    if (!ok)
        throw StellarcException(QString::fromLatin1(message));
}

QPointF snapToPixelCentre(const QPointF &p)
{
    return QPointF(std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5);
}

} // namespace

GenericStroke::GenericStroke(const BasicStrokeParam &param)
    : m_width(param.getWidth())
    , m_cap(param.getCap())
    , m_join(param.getJoin())
    , m_miterLimit(param.getMiterLimit())
    , m_dashPhase(param.getDashPhase())
    , m_id(IdGenerator::newId())
{
    // Written as "at least 0", the test also refuses NaN, for which every ordered comparison is
    // false. The dash checks below rely on the same effect.
    check(m_width >= 0.0f, "negative width");
    check(m_cap >= CAP_BUTT && m_cap <= CAP_SQUARE, "illegal end cap value");
    check(m_join >= JOIN_MITER && m_join <= JOIN_BEVEL, "illegal line join value");
    // The record's setter does not clamp, so a limit below 1 can still arrive here. It is refused
    // only for miter joins, as the other joins do not use it.
    if (m_join == JOIN_MITER)
        check(m_miterLimit >= 1.0f, "miter limit < 1");
    // The phase and the lengths are checked only when a list is present. Single zero lengths are
    // allowed, but at least one must be above zero, which also rules out an empty list.
    if (const auto &dashes = param.getDashArray()) {
        check(m_dashPhase >= 0.0f, "negative dash phase");
        bool allZero = true;
        for (float d : *dashes) {
            check(d >= 0.0f, "negative dash length");
            if (d > 0.0f)
                allZero = false;
        }
        check(!allZero, "dash lengths all zero");
        m_dashArray = *dashes;
    }
}

bool GenericStroke::equals(const GenericStroke &other) const
{
    if (m_width != other.m_width || m_join != other.m_join || m_cap != other.m_cap
        || m_miterLimit != other.m_miterLimit)
        return false;
    if (isDashed() != other.isDashed())
        return false;
    // Two solid strokes are equal whatever their dash phases are, and hashCode leaves the phase
    // out for them as well.
    if (!isDashed())
        return true;
    if (m_dashPhase != other.m_dashPhase || m_dashArray.size() != other.m_dashArray.size())
        return false;
    for (qsizetype i = 0; i < m_dashArray.size(); ++i) {
        // Comparing bits matches what hashCode mixes in, so lengths that compare equal here also
        // hash alike.
        if (floatBits(m_dashArray.at(i)) != floatBits(other.m_dashArray.at(i)))
            return false;
    }
    return true;
}

qint32 GenericStroke::hashCode() const
{
    // The arithmetic is unsigned because it is meant to wrap, which would be undefined for a
    // signed integer. Fields added to equals or dropped from it need the same change here.
    std::uint32_t hash = floatBits(m_width);
    hash = hash * 31u + static_cast<std::uint32_t>(m_join);
    hash = hash * 31u + static_cast<std::uint32_t>(m_cap);
    hash = hash * 31u + floatBits(m_miterLimit);
    if (isDashed()) {
        hash = hash * 31u + floatBits(m_dashPhase);
        for (float d : m_dashArray)
            hash = hash * 31u + floatBits(d);
    }
    return static_cast<qint32>(hash);
}

QList<qreal> GenericStroke::qtDashPattern() const
{
    // Qt counts dashes in pen widths (a cosmetic pen's width counts as 1) and
    // pads an odd list with a 1; repeating an odd list twice keeps its cycle.
    const qreal unit = m_width > 0.0f ? m_width : 1.0;
    // With width 2 the lengths 6, 2, 4 become 3, 1, 2 and are then repeated as 3, 1, 2, 3, 1, 2,
    // so dashes and gaps swap roles in the second half. The reserve leaves room for that doubling.
    QList<qreal> pattern;
    pattern.reserve(m_dashArray.size() * 2);
    for (float d : m_dashArray)
        pattern.append(d / unit);
    if (pattern.size() % 2 != 0)
        pattern.append(QList<qreal>(pattern));
    return pattern;
}

qreal GenericStroke::qtDashOffset() const
{
    // Must use the same unit as the pattern, or the dashes would start at the wrong place: phase 3
    // at width 2 is an offset of 1.5.
    const qreal unit = m_width > 0.0f ? m_width : 1.0;
    return m_dashPhase / unit;
}

QPen GenericStroke::createPen(const QBrush &brush) const
{
    QPen pen(brush, m_width, Qt::SolidLine, qtCap(m_cap), qtJoin(m_join));
    pen.setMiterLimit(m_miterLimit);
    // A stroke of width 0 is drawn as a thin line whose width does not grow with the painter's
    // scale.
    pen.setCosmetic(m_width <= 0.0f);
    if (isDashed()) {
        // Setting a pattern also switches the pen from the solid style given above to a custom
        // dash style.
        pen.setDashPattern(qtDashPattern());
        pen.setDashOffset(qtDashOffset());
    }
    return pen;
}

void GenericStroke::configureStroker(QPainterPathStroker &stroker) const
{
    // A stroker knows no cosmetic width, so width 0 becomes one unit of the shape's own
    // coordinates, and this outline does scale with a later transform.
    stroker.setWidth(m_width > 0.0f ? m_width : 1.0);
    stroker.setCapStyle(qtCap(m_cap));
    stroker.setJoinStyle(qtJoin(m_join));
    stroker.setMiterLimit(m_miterLimit);
    if (isDashed()) {
        stroker.setDashPattern(qtDashPattern());
        stroker.setDashOffset(qtDashOffset());
    }
}

QPainterPath GenericStroke::createStrokedShape(const QPainterPath &shape) const
{
    QPainterPathStroker stroker;
    configureStroker(stroker);
    return stroker.createStroke(shape);
}

void GenericStroke::draw(QPainter &painter, const QPainterPath &shape, const QBrush &brush,
                         StrokeControl control) const
{
    // Points are snapped only when antialiasing is on; without it the shape is drawn as given even
    // if Normalize is asked for.
    const bool normalized = control == StrokeControl::Normalize && painter.testRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setPen(createPen(brush));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(normalized ? normalize(shape, painter.combinedTransform()) : shape);
    painter.restore();
}

QPainterPath GenericStroke::normalize(const QPainterPath &shape, const QTransform &toDevice)
{
    // Snapped points have to be mapped back to user space because the painter applies its
    // transform again. Where that is impossible, the shape is returned unchanged.
    bool invertible = false;
    const QTransform toUser = toDevice.inverted(&invertible);
    if (!invertible)
        return shape;

    QPainterPath result;
    // A new path starts with the odd-even rule, so the rule of the source must be carried over.
    result.setFillRule(shape.fillRule());
    // The shift of the last end point, in device coordinates.
    QPointF lastShift;
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element e = shape.elementAt(i);
        const QPointF device = toDevice.map(QPointF(e.x, e.y));
        if (e.type == QPainterPath::MoveToElement || e.type == QPainterPath::LineToElement) {
            // Device point (10.2, 3.9) snaps to (10.5, 3.5), a shift of (0.3, -0.4) that a
            // following curve reuses. Equal points snap alike, so a subpath ending on its start
            // point stays closed.
            const QPointF snapped = snapToPixelCentre(device);
            lastShift = snapped - device;
            if (e.type == QPainterPath::MoveToElement)
                result.moveTo(toUser.map(snapped));
            else
                result.lineTo(toUser.map(snapped));
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < shape.elementCount()) {
            // Qt stores a curve as three elements: this one is the first control point, the next
            // two are the second control point and the end point.
            const QPainterPath::Element c2 = shape.elementAt(i + 1);
            const QPainterPath::Element end = shape.elementAt(i + 2);
            const QPointF endDevice = toDevice.map(QPointF(end.x, end.y));
            const QPointF endSnapped = snapToPixelCentre(endDevice);
            const QPointF endShift = endSnapped - endDevice;
            // The first control point moves with the start, the second with the end.
            result.cubicTo(toUser.map(device + lastShift), toUser.map(toDevice.map(QPointF(c2.x, c2.y)) + endShift),
                           toUser.map(endSnapped));
            // The end of this curve is the start of the next segment, so its shift is handed on,
            // and the two elements already used are skipped.
            lastShift = endShift;
            i += 2;
        }
    }
    return result;
}
