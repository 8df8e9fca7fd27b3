/*
 * Writes one laid-out text run at a time as SVG elements, straight into the caller's serializer.
 * writeRun sorts the runs: a spacer gives nothing, a symbol goes to writeSymbolOutline, and other
 * text becomes a "tspan" with the run's attributes around one writeGlyphs call per line. The
 * background is not part of that path; a caller that wants it calls writeDecoration itself, before
 * the text that has to lie on top. No state is kept between calls, and each method closes the tags
 * it opened.
 */
#include "export/SvgTextRunWriter.h"

#include "export/SvgAttributeWriter.h"
#include "export/SvgElementWriter.h"
#include "export/SvgNumberFormat.h"
#include "format/DocumentNamespaces.h"
#include "format/XmlSerializer.h"
#include "notation/TextRun.h"

#include <QStringList>

namespace {

const QString FILL = QStringLiteral("fill");
const QString FILL_OPACITY = QStringLiteral("fill-opacity");
const QString STROKE = QStringLiteral("stroke");
const QString STROKE_OPACITY = QStringLiteral("stroke-opacity");

// The run's own fill colour; none (an invalid colour) without one, and for
// a fill that is not a plain colour.
QColor fillColour(const TextRun &run)
{
    const std::optional<QBrush> &fill = run.getFill();
    // A gradient or texture brush also answers color(), but that colour is not what it paints, so
    // the style is tested first.
    if (!fill || fill->style() != Qt::SolidPattern)
        return QColor();
    return fill->color();
}

QColor outlineColour(const TextRun &run)
{
    // Without a stroke this is an invalid QColor, which writeRun tells apart with isValid().
    return run.getStroke().value_or(QColor());
}

// The decoration names in the order a viewer's style sheet lists them.
QString decorationText(const TextRun &run)
{
    QStringList names;
    if (run.isLineThrough())
        names.append(QStringLiteral("line-through"));
    if (run.isOverline())
        names.append(QStringLiteral("overline"));
    if (run.isUnderline())
        names.append(QStringLiteral("underline"));
    // A run both struck through and underlined gives "line-through underline"; one with no
    // decoration gives an empty text, for which writeRun leaves the attribute out.
    return names.join(u' ');
}

} // namespace

void SvgTextRunWriter::writeRun(const TextFont &elementFont, const TextRun &run, XmlSerializer &out)
{
    if (run.isSpacer())
        return;
    // Tested before the empty text, so a symbol run that has no text still gets its outline.
    if (run.isSymbolShape()) {
        writeSymbolOutline(run, out);
        return;
    }
    if (run.getText().isEmpty())
        return;
    out.startTag(QStringLiteral("tspan"));
    if (run.getFont() && *run.getFont() != elementFont)
        SvgAttributeWriter::writeFont(QStringLiteral("px"), *run.getFont(), out);
    const QColor outline = outlineColour(run);
    // "none" needs a valid outline as well: with neither fill nor outline the text would vanish,
    // so such a run takes the colour branch.
    if (run.isNoFill() && outline.isValid())
        out.attribute(FILL, QStringLiteral("none"));
    else
        SvgAttributeWriter::writeColor(1.0, fillColour(run), FILL_OPACITY, FILL, out);
    SvgAttributeWriter::writeColor(1.0, outline, STROKE_OPACITY, STROKE, out);
    const QString decoration = decorationText(run);
    if (!decoration.isEmpty())
        out.attribute(QStringLiteral("text-decoration"), decoration);
    // Links take the rule of element links: only addresses a viewer may
    // follow without running script or opening local files.
    const QString link = SvgElementWriter::safeLink(run.getHref());
    if (!link.isEmpty()) {
        // Opened inside the run's "tspan", so that the link encloses all its lines; the same test
        // after the loop closes it.
        out.startTag(QStringLiteral("a"));
        out.attribute(QStringLiteral("target"), QStringLiteral("new"));
        out.attribute(DocumentNamespaces::XLINK, QStringLiteral("href"), link);
    }
    for (qsizetype line = 0; line < run.lineCount(); ++line) {
        const QPointF at = run.drawPosition(line);
        writeGlyphs(at.x(), at.y(), run.lineText(line), out);
    }
    if (!link.isEmpty())
        out.endTag();
    out.endTag();
}

void SvgTextRunWriter::writeGlyphs(double x, double y, const QString &text, XmlSerializer &out)
{
    if (text.isEmpty())
        return;
    out.startTag(QStringLiteral("tspan"));
    // Absolute positions keep a line's place independent of how wide the viewer's font made the
    // text before it.
    out.attribute(QStringLiteral("x"), SvgNumberFormat::format(x));
    out.attribute(QStringLiteral("y"), SvgNumberFormat::format(y));
    out.text(text);
    out.endTag();
}

void SvgTextRunWriter::writeDecoration(const TextRun &run, XmlSerializer &out)
{
    const std::optional<QColor> &background = run.getBackground();
    // An absent colour and an invalid one both mean no background. This and the bounds are tested
    // before the start tag, so no empty "path" is left behind.
    if (!background || !background->isValid())
        return;
    const GeneralPath bounds = run.getBounds();
    if (bounds.isEmpty())
        return;
    out.startTag(QStringLiteral("path"));
    SvgAttributeWriter::writeColor(1.0, *background, FILL_OPACITY, FILL, out);
    out.attribute(QStringLiteral("d"), SvgAttributeWriter::toPathData(bounds));
    out.endTag();
}

void SvgTextRunWriter::writeSymbolOutline(const TextRun &run, XmlSerializer &out)
{
    if (run.isSpacer())
        return;
    out.startTag(QStringLiteral("path"));
    // Stroke is inherited in SVG; a stroke set on an enclosing element would otherwise thicken the
    // symbol.
    out.attribute(STROKE, QStringLiteral("none"));
    SvgAttributeWriter::writeColor(1.0, fillColour(run), FILL_OPACITY, FILL, out);
    out.attribute(QStringLiteral("d"), SvgAttributeWriter::toPathData(run.getOutline()));
    out.endTag();
}
