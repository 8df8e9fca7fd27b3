/*
 * Measures and draws one run of text, filling its caches inside const methods as they are asked
 * for. Line boxes come from the text, font and draw positions; bounds and decoration lines are
 * built on them, and the outline joins the glyphs with the stroked decorations. paint works from
 * that outline, while draw uses the glyph runs directly unless a stroke is involved. A setter that
 * changes an input of this geometry has to call invalidate, or dropLayout when the text, font or
 * line split changes, since stale caches would otherwise be reused.
 */
#include "notation/TextRun.h"

#include "util/TextEngine.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace {

// The sample whose height an empty or squat line's bounds take.
const QString BoundsSample = QStringLiteral("abcdefghijklmn");

// Solid, with butt caps and bevel joins, never cosmetic.
QPen decorationPen(qreal width)
{
    QPen pen(QBrush(Qt::black), width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    pen.setMiterLimit(10.0);
    pen.setCosmetic(false);
    return pen;
}

// The pen that outlines glyphs in the run's stroke colour where no default
// stroke gives one.
QPen outlinePen(const QColor &color)
{
    QPen pen(QBrush(color), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setMiterLimit(10.0);
    pen.setCosmetic(false);
    return pen;
}

// Each box becomes a closed subpath of its own, so the lines of a split run are not joined to each
// other.
void appendRectangle(GeneralPath &path, const QRectF &box)
{
    path.moveTo(box.left(), box.top());
    path.lineTo(box.right(), box.top());
    path.lineTo(box.right(), box.bottom());
    path.lineTo(box.left(), box.bottom());
    path.closePath();
}

} // namespace

TextRun::TextRun()
    : TextRun(QString())
{
}

TextRun::TextRun(const QString &text)
    : m_text(text)
    , m_decorationStroke(decorationPen(1.5))
{
}

TextRun::TextRun(const QString &text, const TextFont &font)
    : TextRun(text)
{
    Q_UNUSED(font);
}

// --- Measuring ---------------------------------------------------------------------------------

QPointF TextRun::drawPosition(qsizetype line) const
{
    if (!hasLines())
        return QPointF(m_x + m_xOffset + m_dx, m_y + m_yOffset + m_dy);
    return QPointF(m_lineXs.at(line) + m_xOffset, m_lineYs.at(line) + m_yOffset + m_dy);
}

const GlyphRun &TextRun::glyphRun(qsizetype line) const
{
    // All lines are laid out together and without their positions, which is why moving a run can
    // keep these glyphs.
    if (!m_glyphRuns) {
        const TextFont font = fontFor();
        QList<GlyphRun> runs;
        runs.reserve(lineCount());
        for (qsizetype i = 0; i < lineCount(); ++i)
            runs.append(TextEngine::layoutLine(font, lineText(i)));
        m_glyphRuns = std::move(runs);
    }
    return m_glyphRuns->at(line);
}

const QList<QRectF> &TextRun::lineBoxes() const
{
    if (!m_lineBoxes) {
        const TextFont font = fontFor();
        QList<QRectF> boxes;
        boxes.reserve(lineCount());
        // A negative height means the sample has not been measured yet; it is measured at most
        // once per fill of the cache, and only if some line needs it.
        qreal sampleHeight = -1.0;
        for (qsizetype i = 0; i < lineCount(); ++i) {
            QRectF box = TextEngine::stringBounds(font, lineText(i));
            // At font size 12, a box less than 6 high takes the sample's height. Only the height
            // changes, so an empty line keeps its own width and top.
            if (box.height() < qreal(font.size()) / 2.0) {
                if (sampleHeight < 0.0)
                    sampleHeight = TextEngine::stringBounds(font, BoundsSample).height();
                box.setHeight(sampleHeight);
            }
            boxes.append(box.translated(drawPosition(i)));
        }
        m_lineBoxes = std::move(boxes);
    }
    return *m_lineBoxes;
}

GeneralPath TextRun::getBounds() const
{
    if (!m_bounds) {
        GeneralPath bounds;
        for (const QRectF &box : lineBoxes())
            appendRectangle(bounds, box);
        m_bounds = std::move(bounds);
    }
    return *m_bounds;
}

QRectF TextRun::bounds2D() const
{
    if (!m_box) {
        const QList<QRectF> &boxes = lineBoxes();
        // There is a first box even for an empty text, because lineCount is at least 1.
        QRectF box = boxes.first();
        for (qsizetype i = 1; i < boxes.size(); ++i)
            box = box.united(boxes.at(i));
        m_box = box;
    }
    return *m_box;
}

qreal TextRun::getRight(bool actual) const
{
    // The cached extent may come from a later run in the chain and lie beyond this run's own edge.
    // Pass true for actual to measure this run alone.
    if (!actual && m_extentCached)
        return m_extent;
    if (!hasLines())
        return m_x + m_xOffset + m_dx + bounds2D().width();
    const qsizetype last = m_lines.size() - 1;
    return m_lineXs.at(last) + m_xOffset + lineBoxes().at(last).width();
}

qreal TextRun::baselineY() const
{
    return (hasLines() ? m_lineYs.last() : m_y) + m_dy;
}

bool TextRun::endsWithLineBreak() const
{
    return m_text.endsWith(u'\n') || m_text.endsWith(u'\r');
}

void TextRun::propagateExtent(qreal x)
{
    // Every run that takes an extent passes it on to its whole chain, so a
    // run that already reaches x has predecessors that do too (and a chain
    // that ran into itself ends there).
    for (TextRun *run = this; run; run = run->m_prev) {
        // If runs A and B already have extent 50 and C after them receives 50, C stores it and the
        // walk stops at B without visiting A. Writing an extent by any other route would break
        // this shortcut.
        if (run->m_extentCached && run->m_extent >= x)
            return;
        run->m_extent = x;
        run->m_extentCached = true;
    }
}

// --- Decorations -------------------------------------------------------------------------------

GeneralPath TextRun::getDecorationPath() const
{
    // Filling this cache also sets m_decorationStroke, so the path and its pen come from the same
    // font metrics.
    if (!m_decoration) {
        GeneralPath path(GeneralPath::WIND_NON_ZERO);
        if (hasDecoration()) {
            const TextFont font = fontFor();
            const TextMetrics metrics = TextEngine::lineMetrics(font);
            // With ascent 10, descent 3, leading 1 and thickness 1, the underline lies at 2, the
            // overline at -8.5 and the line through at -3.25. Negative values are above the
            // baseline, as y grows downwards.
            const qreal t = metrics.underlineThickness;
            const qreal under = (metrics.descent + metrics.leading) / 2.0;
            const qreal over = 1.5 * t - metrics.ascent;
            const QList<QRectF> &boxes = lineBoxes();
            for (qsizetype i = 0; i < lineCount(); ++i) {
                const QPointF at = drawPosition(i);
                const qreal end = at.x() + boxes.at(i).width();
                const auto addLine = [&](qreal y) {
                    path.moveTo(at.x(), at.y() + y);
                    path.lineTo(end, at.y() + y);
                };
                if (m_underline)
                    addLine(under);
                if (m_overline)
                    addLine(over);
                if (m_lineThrough)
                    addLine((under + over) / 2.0);
            }
            // For thickness 1 this gives a pen 1 wide for a bold font and 0.75 wide otherwise.
            m_decorationStroke = decorationPen(font.isBold() ? t : t / 2.0 + 0.25);
        }
        m_decoration = std::move(path);
    }
    return *m_decoration;
}

QPen TextRun::getDecorationStroke() const
{
    // Called for its side effect: it brings the pen up to date before the pen is returned.
    getDecorationPath();
    return m_decorationStroke;
}

const QPainterPath &TextRun::strokedDecoration() const
{
    if (!m_strokedDecoration) {
        // The path has to be fetched before m_decorationStroke is read below, because building it
        // may replace the pen. An empty path is cached too, so undecorated runs are not stroked
        // again and again.
        const GeneralPath lines = getDecorationPath();
        if (lines.isEmpty()) {
            m_strokedDecoration = QPainterPath();
        } else {
            QPainterPathStroker stroker(m_decorationStroke);
            QPainterPath stroked = stroker.createStroke(lines.toPainterPath());
            stroked.setFillRule(Qt::WindingFill);
            m_strokedDecoration = std::move(stroked);
        }
    }
    return *m_strokedDecoration;
}

GeneralPath TextRun::getOutline() const
{
    // Non-zero winding keeps the overlap of glyphs and decoration lines filled, where an even-odd
    // rule could cut holes.
    if (!m_outline) {
        GeneralPath outline(GeneralPath::WIND_NON_ZERO);
        if (!m_text.isEmpty()) {
            for (qsizetype i = 0; i < lineCount(); ++i)
                outline.append(glyphRun(i).outline(drawPosition(i)), false);
        }
        if (!strokedDecoration().isEmpty())
            outline.append(strokedDecoration(), false);
        outline.setWindingRule(GeneralPath::WIND_NON_ZERO);
        m_outline = std::move(outline);
    }
    return *m_outline;
}

// --- Drawing -----------------------------------------------------------------------------------

void TextRun::fillBackground(QPainter &g) const
{
    if (m_background)
        g.fillPath(getBounds().toPainterPath(), *m_background);
}

void TextRun::paint(bool noFill, const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const
{
    g.save();
    fillBackground(g);
    const QPainterPath outline = getOutline().toPainterPath();
    if (!outline.isEmpty()) {
        if (m_fill)
            g.fillPath(outline, *m_fill);
        else if (!noFill && defaultFill.style() != Qt::NoBrush)
            g.fillPath(outline, defaultFill);
        if (m_stroke) {
            // A default stroke lends its width, caps and joins, and only its brush gives way to
            // the run's colour.
            QPen pen = defaultStroke.style() != Qt::NoPen ? defaultStroke : outlinePen(*m_stroke);
            pen.setBrush(*m_stroke);
            g.strokePath(outline, pen);
        } else if (defaultStroke.style() != Qt::NoPen) {
            g.strokePath(outline, defaultStroke);
        }
    }
    g.restore();
}

void TextRun::draw(const QBrush &defaultFill, const QPen &defaultStroke, QPainter &g) const
{
    // This returns before the background is filled, so an empty run leaves no coloured box.
    if (m_text.isEmpty())
        return;
    // Glyph drawing has no outline pen, so any stroke sends the run through paint.
    if (m_stroke || defaultStroke.style() != Qt::NoPen) {
        paint(m_noFill, defaultFill, defaultStroke, g);
        return;
    }
    g.save();
    fillBackground(g);
    // The painter's brush is read before setPen below replaces the pen; it is the last choice
    // after the run's fill and the default fill.
    QBrush brush = g.pen().brush();
    if (m_fill)
        brush = *m_fill;
    else if (defaultFill.style() != Qt::NoBrush)
        brush = defaultFill;
    // Glyphs are drawn in the pen's brush.
    g.setPen(QPen(brush, 1.0));
    for (qsizetype i = 0; i < lineCount(); ++i) {
        if (!lineText(i).isEmpty())
            glyphRun(i).draw(g, drawPosition(i));
    }
    if (!strokedDecoration().isEmpty())
        g.fillPath(strokedDecoration(), brush);
    g.restore();
}

// --- State -------------------------------------------------------------------------------------

void TextRun::invalidate()
{
    // Glyph runs are left alone because they hold no position, and the extent is left alone too:
    // moving a run does not lower or clear it.
    m_lineBoxes.reset();
    m_bounds.reset();
    m_box.reset();
    m_outline.reset();
    m_decoration.reset();
    m_strokedDecoration.reset();
}

void TextRun::dropLayout()
{
    m_glyphRuns.reset();
    invalidate();
}

void TextRun::build(const RunRange &range)
{
    Q_UNUSED(range);
}

TextRunList TextRun::withHeldRuns(const TextRunList &runs)
{
    TextRunList all;
    all.reserve(runs.size());
    // Held runs are added depth first. If A holds C and is followed by B, the result is A, C, B.
    for (const TextRunPtr &run : runs) {
        all.append(run);
        const TextRunList held = run->heldRuns();
        if (!held.isEmpty())
            all.append(withHeldRuns(held));
    }
    return all;
}

void TextRun::setText(const QString &text)
{
    m_text = text;
    dropLayout();
}

void TextRun::setFont(const std::optional<TextFont> &font)
{
    m_font = font;
    dropLayout();
}

void TextRun::setFallbackFont(const TextFont &font)
{
    m_fallbackFont = font;
    // A run with its own font never uses the fallback, so its caches stay valid.
    if (!m_font)
        dropLayout();
}

void TextRun::setFill(const std::optional<QBrush> &fill)
{
    // Passing none still counts as setting a fill: m_fillSet becomes true, which keeps a later
    // setHref from turning the run blue.
    m_fill = fill;
    m_fillSet = true;
    m_noFill = !fill;
}

void TextRun::setBackground(const std::optional<QColor> &background)
{
    m_background = background;
}

void TextRun::setX(bool flag, qreal x)
{
    m_x = x;
    m_xSet = m_xSet || flag;
    invalidate();
}

void TextRun::setY(bool flag, qreal y)
{
    m_y = y;
    m_ySet = m_ySet || flag;
    invalidate();
}

void TextRun::setHref(const QString &href)
{
    m_href = href;
    if (!m_underlineOff)
        setUnderline(true);
    // Blue is written straight to m_fill, so m_fillSet stays false and the colour does not count
    // as an explicit fill.
    if (!m_fillSet)
        m_fill = QBrush(QColor(0, 0, 255));
}

void TextRun::setUnderline(bool underline)
{
    m_underline = underline;
    m_underlineOff = !underline;
    invalidate();
}

void TextRun::setLines(const QList<qreal> &ys, const QList<qreal> &xs, const QStringList &lines)
{
    // With 3 ys, 3 xs and 2 lines, 2 lines are kept, so one index is valid in all three lists.
    // Empty lists turn the run back into a single line.
    const qsizetype count = std::min({ys.size(), xs.size(), lines.size()});
    m_lineYs = ys.first(count);
    m_lineXs = xs.first(count);
    m_lines = lines.first(count);
    dropLayout();
}

void TextRun::moveLine(qsizetype line, qreal dx)
{
    if (line == 0)
        m_x += dx;
    if (hasLines())
        m_lineXs[line] += dx;
    invalidate();
}

void TextRun::setAlign(int align)
{
    // The flag tells an alignment explicitly set to 0 from the initial 0.
    m_align = align;
    m_alignSet = true;
}
