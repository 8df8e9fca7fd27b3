/*
 * Reads path data in one pass. The loop in read picks a command, run consumes one set of its
 * arguments and appends the segment, and further numbers bring the loop back with the same
 * command. The current point, the sub-path's start and the last control point carry over between
 * segments. A PathReading is made for each call, so the shared parser instance keeps nothing
 * between texts.
 */
#include "format/PathDataParser.h"

#include "format/EllipticalArc.h"
#include "format/SvgNumberScanner.h"
#include "util/FormatException.h"

#include <cfloat>
#include <cmath>

namespace {

bool isCommand(QChar c)
{
    switch (c.unicode()) {
    case u'M': case u'm': case u'L': case u'l': case u'H': case u'h': case u'V': case u'v':
    case u'C': case u'c': case u'S': case u's': case u'Q': case u'q': case u'T': case u't':
    case u'A': case u'a': case u'Z': case u'z':
        return true;
    default:
        return false;
    }
}

[[noreturn]] void fail()
{
    throw FormatException(PathDataParser::invalidMessage());
}

// One reading of path data: the scanner, the path so far, the current point,
// the start of the sub-path and the control point the smooth curves reflect.
class PathReading
{
public:
    explicit PathReading(QStringView text) : m_scanner(text) {}

    GeneralPath read()
    {
        // Starting as a move lets a text begin with numbers: "10 10 20 20" is a move to 10,10 and
        // a line to 20,20.
        QChar command = u'M';
        for (;;) {
            m_scanner.skipSeparators();
            if (m_scanner.atEnd())
                break;
            const QChar c = m_scanner.peek();
            if (isCommand(c)) {
                command = c;
                m_scanner.advance();
            } else if (!SvgNumberScanner::startsNumber(c)) {
                m_scanner.advance();
                continue;
            } else if (command == u'Z' || command == u'z') {
                // A close takes no arguments, so repeating it would consume nothing and the loop
                // would stay at this number for ever.
                fail();
            }
            run(command);
            // Pairs after a move are lines.
            if (command == u'M')
                command = u'L';
            else if (command == u'm')
                command = u'l';
        }
        // Looks at the stored floats once the whole path is there, arc pieces included.
        requireFinite();
        return m_path;
    }

private:
    enum class Curve { None, Cubic, Quad };

    double number()
    {
        const std::optional<double> value = m_scanner.readNumber();
        if (!value)
            fail();
        return *value;
    }

    bool flag()
    {
        const std::optional<bool> value = m_scanner.readFlag();
        if (!value)
            fail();
        return *value;
    }

    // The point of the next two numbers, relative to the current point when
    // relative.
    QPointF point(bool relative)
    {
        // Read in two statements because the order in which a call's arguments are evaluated is
        // not fixed; x must be taken first.
        const double x = number();
        const double y = number();
        return checked(relative ? QPointF(m_current.x() + x, m_current.y() + y) : QPointF(x, y));
    }

    static QPointF checked(const QPointF &p)
    {
        // The sum arrives as a double, so a relative step from 3e38 by another 3e38 is caught
        // here, before the path holds it as a float.
        auto inRange = [](double v) { return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX); };
        if (!inRange(p.x()) || !inRange(p.y()))
            fail();
        return p;
    }

    // Arc pieces of huge radii may reach beyond the float range even where
    // their end points do not.
    void requireFinite() const
    {
        for (qsizetype i = 0; i < m_path.segmentCount(); ++i) {
            const float *c = m_path.segmentCoords(i);
            for (int k = 0; k < 2 * GeneralPath::pointCount(m_path.segmentType(i)); ++k) {
                if (!std::isfinite(c[k]))
                    fail();
            }
        }
    }

    // The path is empty only until its first move. After a close it is not, so a line may follow
    // "Z" directly and starts at the closed sub-path's start.
    void requireStart() const
    {
        if (m_path.isEmpty())
            fail();
    }

    QPointF reflected(Curve kind) const
    {
        if (m_lastCurve != kind)
            return m_current;
        // Mirrors the last control point through the current point: with the current point 10,10
        // and the control point 8,5 the result is 12,15. Two points in range can still mirror to
        // one outside it, hence the check.
        return checked(2.0 * m_current - m_lastControl);
    }

    void run(QChar command)
    {
        const bool relative = command.isLower();
        // Stays None for everything but the curves, which is how a line, move, arc or close makes
        // the next smooth curve start from the current point.
        Curve curve = Curve::None;
        switch (command.toUpper().unicode()) {
        case u'M': {
            const QPointF p = point(relative);
            m_path.moveTo(p);
            // The current point begins at 0,0, so a leading "m 5 5" is the same as "M 5 5". The
            // start is kept for a later close.
            m_current = m_start = p;
            break;
        }
        case u'L': {
            const QPointF p = point(relative);
            requireStart();
            m_path.lineTo(p);
            m_current = p;
            break;
        }
        case u'H': {
            const double x = number();
            const QPointF p = checked(QPointF(relative ? m_current.x() + x : x, m_current.y()));
            requireStart();
            m_path.lineTo(p);
            m_current = p;
            break;
        }
        case u'V': {
            const double y = number();
            const QPointF p = checked(QPointF(m_current.x(), relative ? m_current.y() + y : y));
            requireStart();
            m_path.lineTo(p);
            m_current = p;
            break;
        }
        case u'C':
        case u'S': {
            const QPointF c1 = command.toUpper() == u'C' ? point(relative) : reflected(Curve::Cubic);
            // All points of one curve are relative to the point where it begins, so m_current must
            // not change until the end point has been read.
            const QPointF c2 = point(relative);
            const QPointF end = point(relative);
            requireStart();
            m_path.curveTo(c1, c2, end);
            m_lastControl = c2;
            m_current = end;
            curve = Curve::Cubic;
            break;
        }
        case u'Q':
        case u'T': {
            const QPointF c = command.toUpper() == u'Q' ? point(relative) : reflected(Curve::Quad);
            const QPointF end = point(relative);
            requireStart();
            m_path.quadTo(c, end);
            // For "T" this is the reflected point itself, so a row of "T" commands keeps
            // reflecting from one to the next.
            m_lastControl = c;
            m_current = end;
            curve = Curve::Quad;
            break;
        }
        case u'A': {
            const double rx = number();
            const double ry = number();
            const double rotation = number();
            // Flags have a reader of their own because SVG lets them stand without separators:
            // "0110 10" is the flags 0 and 1 and then the point 10,10.
            const bool largeArc = flag();
            const bool sweep = flag();
            const QPointF end = point(relative);
            requireStart();
            // The arc is given by its two ends, so m_current must still be the old point here.
            EllipticalArc::appendTo(m_path, m_current, rx, ry, rotation, largeArc, sweep, end);
            m_current = end;
            break;
        }
        case u'Z':
            requireStart();
            m_path.closePath();
            // A relative command after the close counts from the sub-path's start, not from the
            // last point drawn.
            m_current = m_start;
            break;
        default:
            break;
        }
        // Set last, because reflected needs the kind of the previous command while this one runs.
        m_lastCurve = curve;
    }

    SvgNumberScanner m_scanner;
    GeneralPath m_path;
    QPointF m_current;
    QPointF m_start;
    QPointF m_lastControl;
    Curve m_lastCurve = Curve::None;
};

} // namespace

const QString &PathDataParser::invalidMessage()
{
    static const QString message = QStringLiteral("invalid path data.");
    return message;
}

const PathDataParser &PathDataParser::getInstance()
{
    static const PathDataParser instance;
    return instance;
}

ReadValue PathDataParser::parse(ReadContext &, const QString &text) const
{
    return ReadValue::of(parsePath(text));
}

GeneralPath PathDataParser::parsePath(QStringView text)
{
    return PathReading(text).read();
}
