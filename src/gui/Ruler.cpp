/*
 * Draws a horizontal or vertical ruler for a canvas and turns clicks on it into guides. Both
 * orientations share the same code: along() and offsetAlong() pick the coordinate that matters,
 * and lineAcross() and lineAlong() turn it back into lines. Ticks and labels are prepared from
 * unit, zoom and offset and reused by later paints until a resize marks them stale. Guides are not
 * stored here but read from the canvas's page at each paint. The bands and the cursor mark are
 * kept as state and laid over the finished ruler.
 */
#include "gui/Ruler.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasEditorHelper.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/RulerScale.h"
#include "gui/XorPainter.h"
#include "page/GuideLineSet.h"
#include "page/SlideModel.h"
#include "util/FontResolver.h"
#include "util/MathUtil.h"
#include "util/UnitFormatter.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>

namespace {

// The cursor mark runs across the ruler from 0 to 16.
constexpr int kMarkEnd = Ruler::THICKNESS - 1;
// The ground is cleared this much beyond the length.
constexpr int kClearedBeyond = 20;
// Labels: at (p + 1, 10) on the horizontal ruler; on the vertical one at
// (0, p - 1), or (2, p - 1) for numbers up to 9.
constexpr int kLabelBaseline = 10;
constexpr int kLabelGap = 1;
constexpr int kShortLabelIndent = 2;
// A guide mark: a line across from 12 to 16 and one along, 2 to either
// side, at 15; 3 pixels wide.
constexpr int kGuideMarkTop = 12;
constexpr int kGuideMarkBar = 15;
constexpr int kGuideMarkHalfBar = 2;
constexpr double kGuideMarkWidth = 3.0;

} // namespace

QColor Ruler::guideColor()
{
    return QColor(255, 103, 103);
}

QColor Ruler::bandColor()
{
    return QColor(128, 128, 128);
}

QColor Ruler::backgroundColor()
{
    return QColor(240, 240, 226);
}

QFont Ruler::labelFont()
{
    QFont font(FontResolver::resolveFamily(QStringLiteral("dialog")));
    // A size in pixels keeps the figures fitting the fixed thickness, whatever the screen's
    // resolution.
    font.setPixelSize(10);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    // Crisp figures, as the ticks are.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

Ruler::Ruler(QWidget *parent)
    : Ruler(Qt::Horizontal, parent)
{
}

Ruler::Ruler(Qt::Orientation orientation, QWidget *parent)
    : QLabel(parent)
    , m_orientation(orientation)
    , m_stroke(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
{
    // A cosmetic pen keeps its width of one pixel under any scaling of the painter.
    m_stroke.setCosmetic(true);
    m_stroke.setMiterLimit(10.0);
    setToolTip(QStringLiteral("Click on the ruler to add/remove guides"));
    QPalette ground = palette();
    ground.setColor(backgroundRole(), backgroundColor());
    setPalette(ground);
    setAutoFillBackground(true);
    // Moves without a button show the pointer's position.
    setMouseTracking(true);
    if (orientation == Qt::Horizontal)
        setFixedHeight(THICKNESS);
    else
        setFixedWidth(THICKNESS);
}

void Ruler::setCanvas(CanvasPanel *canvas)
{
    m_canvas = canvas;
}

void Ruler::clearCanvas()
{
    m_canvas = nullptr;
}

CanvasPanel *Ruler::getCanvas() const
{
    return m_canvas.data();
}

void Ruler::takeViewFromCanvas()
{
    if (!m_canvas)
        return;
    // Only the values are copied. Ticks already prepared keep the former view until they are
    // prepared again.
    m_zoom = float(m_canvas->getZoom());
    m_xOffset = float(m_canvas->getOffsetX());
    m_yOffset = float(m_canvas->getOffsetY());
}

void Ruler::setUnit(int unit)
{
    // Units 0 to 2 are accepted; anything else, such as -1 or 3, becomes 1.
    m_unit = unit >= 0 && unit < 3 ? unit : 1;
}

int Ruler::tickLength() const
{
    // Never less than LENGTH, so a small widget still has ticks for the nominal length.
    return std::max(LENGTH, isHorizontal() ? width() : height());
}

float Ruler::offsetAlong() const
{
    return isHorizontal() ? m_xOffset : m_yOffset;
}

double Ruler::along(const QPointF &point) const
{
    return isHorizontal() ? point.x() : point.y();
}

QLineF Ruler::lineAcross(double at, double from, double to) const
{
    // With at 50, from 12 and to 16 this is (50, 12)-(50, 16) on the horizontal ruler and (12,
    // 50)-(16, 50) on the vertical one.
    return isHorizontal() ? QLineF(at, from, at, to) : QLineF(from, at, to, at);
}

QLineF Ruler::lineAlong(double across, double from, double to) const
{
    return isHorizontal() ? QLineF(from, across, to, across) : QLineF(across, from, across, to);
}

void Ruler::prepareTicks()
{
    updateGeometry();
    // The formatter's unit replaces whatever setUnit() stored, so the ruler agrees with the
    // coordinate label.
    m_unit = UnitFormatter::getInstance().getUnit();
    const RulerScale scale(m_unit);
    const int length = tickLength();

    // The base line and all ticks go into one path, which paintRuler() draws in a single call.
    QPainterPath ticks;
    const QLineF base = lineAlong(RulerScale::BASE_LINE, 0, length);
    ticks.moveTo(base.p1());
    ticks.lineTo(base.p2());
    m_labels.clear();
    for (const RulerScale::Tick &tick : scale.ticks(offsetAlong(), m_zoom, length)) {
        const QLineF line = lineAcross(tick.position, tick.top, RulerScale::BASE_LINE);
        ticks.moveTo(line.p1());
        ticks.lineTo(line.p2());
        if (!tick.labelled)
            continue;
        const QString text = QString::number(tick.number);
        if (isHorizontal())
            m_labels.append({QPointF(tick.position + kLabelGap, kLabelBaseline), text});
        else
            m_labels.append({QPointF(tick.number > 9 ? 0 : kShortLabelIndent, tick.position - kLabelGap), text});
    }
    m_ticks = ticks;
    m_prepared = true;
}

void Ruler::showCursorMark(float x, float y)
{
    const float along = m_orientation == Qt::Horizontal ? x : y;
    m_cursorMark = MathUtil::toInt(double(along) + 0.5);
    update();
}

void Ruler::clearCursorMark()
{
    // A negative position means no mark; paintEvent() tests for it.
    m_cursorMark = -1;
    update();
}

void Ruler::xorFillRect(const QRect &rect)
{
    if (rect.isEmpty())
        return;
    // A second call with the same rectangle takes the band away again, as a second XOR fill would
    // restore the pixels. Keeping the rectangles in a list lets each repaint show the bands that
    // are still on.
    if (!m_xorRects.removeOne(rect))
        m_xorRects.append(rect);
    update();
}

QSize Ruler::sizeHint() const
{
    return m_orientation == Qt::Horizontal ? QSize(LENGTH, THICKNESS) : QSize(THICKNESS, LENGTH);
}

// --- Pointer ----------------------------------------------------------------------------

int Ruler::pageCoordinateAt(double position) const
{
    // The inverse of the mapping in paintGuideMarks(): at zoom 2 and offset 20, position 300 gives
    // 300 / 2 - 20 + 0.5 = 130.5 before the conversion. The offset is in page units, so it is
    // taken off after the division by the zoom.
    return MathUtil::toInt(double(float(position) / m_zoom - offsetAlong() + 0.5f));
}

void Ruler::showPosition(const QPointF &pointer)
{
    // The mark moves even when there is no label to write to.
    showCursorMark(float(pointer.x()), float(pointer.y()));
    QLabel *label = LayerBrowser::getCoordinateLabel();
    if (!label)
        return;
    // In single precision, as the message bar's unit gives its factor: 150
    // pixels are exactly 1.5625 inches.
    const UnitFormatter &units = UnitFormatter::getInstance();
    const float factor = UnitFormatter::unitFactor(units.getUnit());
    const QString position = units.formatNumber(double(float(pageCoordinateAt(along(pointer))) * factor));
    // A ruler knows one coordinate only. The other is shown as -1 pixel converted to the current
    // unit, which in inches is -1/96 before formatting.
    const QString unknown = units.formatNumber(double(-1.0f * factor));
    const QString separator = QStringLiteral(" : ");
    // The horizontal position stands first, so the vertical ruler puts its own value second.
    label->setText(isHorizontal() ? position + separator + unknown : unknown + separator + position);
}

void Ruler::toggleGuide(const QPointF &pointer)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !canvas->getPage())
        return;
    const std::optional<QRect> changed =
        CanvasEditorHelper::toggleGuide(*canvas->getPage(), isHorizontal(), pageCoordinateAt(along(pointer)));
    // Without a changed area no guide was added or removed, so there is nothing to repaint and the
    // document is not marked as modified.
    if (!changed)
        return;
    // The canvas repaints the area of the guide itself, the ruler its mark.
    canvas->repaintObject(QRectF(*changed));
    update();
    CanvasEditor *editor = CanvasEditor::getInstance();
    // The editor's modified flag concerns its working canvas, so a change on another canvas leaves
    // it alone.
    if (editor && editor->getWorkingCanvas() == canvas)
        editor->setDocumentModified(true);
}

void Ruler::mousePressEvent(QMouseEvent *event)
{
    m_click.pressed(event->button(), event->position());
}

void Ruler::mouseMoveEvent(QMouseEvent *event)
{
    // With a button held the move belongs to a possible click, and the mark and the label stay
    // where they were.
    if (event->buttons() != Qt::NoButton) {
        m_click.dragged(event->position());
        return;
    }
    showPosition(event->position());
}

void Ruler::mouseReleaseEvent(QMouseEvent *event)
{
    // released() stands first in the condition so that m_click hears of the release of every
    // button; only a left click toggles a guide.
    if (m_click.released(event->button(), event->position()) && event->button() == Qt::LeftButton)
        toggleGuide(event->position());
}

// --- Painting ---------------------------------------------------------------------------

QLineF Ruler::cursorMarkLine() const
{
    return lineAcross(m_cursorMark, 0, kMarkEnd);
}

void Ruler::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // A longer ruler needs more ticks.
    m_prepared = false;
}

void Ruler::paintRuler(QPainter &painter)
{
    // Resizing clears the flag, so the ticks are rebuilt at the next paint and not during the
    // resize.
    if (!m_prepared)
        rebuildTicks();
    const int cleared = tickLength() + kClearedBeyond;
    painter.fillRect(isHorizontal() ? QRect(0, 0, cleared, THICKNESS) : QRect(0, 0, THICKNESS, cleared),
                     backgroundColor());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(m_stroke);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(m_ticks);
    painter.setFont(labelFont());
    for (const Label &label : std::as_const(m_labels))
        painter.drawText(label.position, label.text);
    paintGuideMarks(painter);
}

void Ruler::paintGuideMarks(QPainter &painter) const
{
    const CanvasPanel *canvas = getCanvas();
    if (!canvas || !canvas->getPage())
        return;
    const SlideModel &page = *canvas->getPage();
    // The horizontal ruler marks the page's x guides, the vertical one its y guides.
    const GuideLineSetPtr &guides = isHorizontal() ? page.getXGuides() : page.getYGuides();
    if (!guides || !guides->hasGuides())
        return;
    QPen pen(guideColor(), kGuideMarkWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setMiterLimit(10.0);
    painter.setPen(pen);
    for (int guide : guides->getPositions()) {
        // From page to ruler: guide 130 at offset 20 and zoom 2 gives (130 + 20) * 2 + 0.5 = 300.5
        // before the conversion. A change here needs its counterpart in pageCoordinateAt(), or
        // clicks would miss the marks.
        const int v = MathUtil::toInt(double((float(guide) + offsetAlong()) * m_zoom + 0.5f));
        painter.drawLine(lineAcross(v, kGuideMarkTop, RulerScale::BASE_LINE));
        painter.drawLine(lineAlong(kGuideMarkBar, v - kGuideMarkHalfBar, v + kGuideMarkHalfBar));
    }
}

void Ruler::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    // The whole ruler is drawn anew first, because XOR combines with the pixels beneath it; old
    // bands and marks therefore need no erasing.
    paintRuler(painter);
    if (m_xorRects.isEmpty() && m_cursorMark < 0)
        return;
    // The underscore is needed, as xor is an operator keyword in C++.
    XorPainter xor_(painter, backgroundColor());
    for (const QRect &rect : std::as_const(m_xorRects))
        xor_.fillRect(rect, bandColor());
    if (m_cursorMark >= 0) {
        QPen pen(guideColor(), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        pen.setMiterLimit(10.0);
        xor_.drawLine(cursorMarkLine(), guideColor(), pen);
    }
}
