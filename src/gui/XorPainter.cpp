#include "gui/XorPainter.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Rows filled by one call in exclusive-or mode: few enough that the platform
// blends them on the calling thread.
constexpr int ROWS_PER_FILL = 64;
// Longer outlines go the platform's way: their runs would cost more to
// gather than to stroke.
constexpr int MAX_HAIRLINE_ELEMENTS = 256;

// A scale factor of the transform: the length of a unit vector mapped by its
// linear part (the larger of the two axes).
double deviceScale(const QTransform &transform)
{
    const double sx = std::hypot(transform.m11(), transform.m12());
    const double sy = std::hypot(transform.m21(), transform.m22());
    return std::max(sx, sy);
}

} // namespace

XorPainter::XorPainter(QPainter &painter, const QColor &background)
    : m_painter(painter), m_background(background)
{
    m_painter.save();
    m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
}

XorPainter::~XorPainter()
{
    m_painter.restore();
}

QColor XorPainter::xorColour(const QColor &colour) const
{
    const QRgb c = colour.rgb() ^ m_background.rgb();
    return QColor::fromRgb(qRed(c), qGreen(c), qBlue(c));
}

QPen XorPainter::devicePen(const QPen &pen, const QColor &colour) const
{
    QPen result = pen;
    result.setColor(xorColour(colour));
    // A hairline of the view: 1/zoom and narrower are one device pixel.
    const double width = pen.isCosmetic() ? pen.widthF() : pen.widthF() * deviceScale(m_painter.combinedTransform());
    if (width <= 1.0 + 1e-6) {
        result.setCosmetic(true);
        result.setWidthF(1.0);
    }
    return result;
}

void XorPainter::strokePath(const QPainterPath &path, const QColor &colour, const QPen &pen)
{
    const QPen device = devicePen(pen, colour);
    // In exclusive-or mode the platform blends through a general path that
    // hands more than about a hundred rows at once to its thread pool, whose
    // wake-ups cost far more than the few pixels of a hairline (a tall band
    // line took half a millisecond). A hairline along the axes is filled as
    // its pixel runs instead, each pixel once, a limited number of rows at a
    // time.
    if (device.isCosmetic() && device.widthF() == 1.0 && device.style() == Qt::SolidLine
        && device.capStyle() == Qt::SquareCap) {
        if (const std::optional<QRegion> pixels = hairlinePixels(path, m_painter.combinedTransform())) {
            m_painter.save();
            m_painter.resetTransform();
            for (const QRect &run : *pixels) {
                for (int top = run.top(); top <= run.bottom(); top += ROWS_PER_FILL) {
                    const int rows = std::min(ROWS_PER_FILL, run.bottom() - top + 1);
                    m_painter.fillRect(QRect(run.left(), top, run.width(), rows), device.color());
                }
            }
            m_painter.restore();
            return;
        }
    }
    m_painter.setPen(device);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(path);
}

std::optional<QRegion> XorPainter::hairlinePixels(const QPainterPath &path, const QTransform &toDevice)
{
    if (toDevice.type() > QTransform::TxScale || path.elementCount() > MAX_HAIRLINE_ELEMENTS)
        return std::nullopt;
    QRegion pixels;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF point = toDevice.map(QPointF(element));
        if (element.type == QPainterPath::MoveToElement) {
            current = point;
            continue;
        }
        if (element.type != QPainterPath::LineToElement)
            return std::nullopt;
        const QPointF from = std::exchange(current, point);
        if (from == point)
            continue;
        if (from.y() != point.y() && from.x() != point.x())
            return std::nullopt;
        const double left = std::floor(std::min(from.x(), point.x()));
        const double right = std::floor(std::max(from.x(), point.x()));
        const double top = std::floor(std::min(from.y(), point.y()));
        const double bottom = std::floor(std::max(from.y(), point.y()));
        if (!(right - left < 1e6 && bottom - top < 1e6) || std::abs(left) > 1e8 || std::abs(top) > 1e8)
            return std::nullopt;
        pixels += QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
    }
    return pixels;
}

void XorPainter::drawLine(const QLineF &line, const QColor &colour, const QPen &pen)
{
    m_painter.setPen(devicePen(pen, colour));
    m_painter.drawLine(line);
}

void XorPainter::drawRect(const QRectF &rect, const QColor &colour, const QPen &pen)
{
    m_painter.setPen(devicePen(pen, colour));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolygon(QPolygonF(rect));
}

void XorPainter::fillRect(const QRectF &rect, const QColor &colour)
{
    m_painter.fillRect(rect, xorColour(colour));
}

void XorPainter::drawText(const QString &text, const QPointF &position, const QFont &font, const QColor &colour)
{
    QFont plain = font;
    plain.setStyleStrategy(QFont::NoAntialias);
    m_painter.setFont(plain);
    m_painter.setPen(xorColour(colour));
    m_painter.drawText(position, text);
}

void XorPainter::drawFrame(const QRect &rect, const QColor &colour, const QColor &handleFill, const QPen &pen)
{
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    const int a = w / 2;
    const int b = h / 2;
    const auto line = [this, &colour, &pen](int x1, int y1, int x2, int y2) {
        drawLine(QLineF(x1, y1, x2, y2), colour, pen);
    };
    for (const int sideY : {y, y + h}) {
        line(x + 4, sideY, x + a - 4, sideY);
        line(x + a + 4, sideY, x + w - 4, sideY);
    }
    for (const int sideX : {x, x + w}) {
        line(sideX, y + 4, sideX, y + b - 4);
        line(sideX, y + b + 4, sideX, y + h - 4);
    }
    const int handleXs[] = {x, x + a, x + w};
    const int handleYs[] = {y, y + b, y + h};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (column == 1 && row == 1)
                continue;
            const QRectF handle(handleXs[column] - 3, handleYs[row] - 3, 6, 6);
            fillRect(handle, handleFill);
            drawRect(handle, colour, pen);
        }
    }
    line(x + a - 3, y + b - 3, x + a + 3, y + b + 3);
    line(x + a + 3, y + b - 3, x + a - 3, y + b + 3);
}
