#include "export/SvgTextWriter.h"

#include "export/SvgAttributeWriter.h"
#include "export/SvgNumberFormat.h"
#include "export/SvgTextRunWriter.h"
#include "format/DocumentNamespaces.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "notation/TextRun.h"
#include "util/TextEngine.h"
#include "xcomponent/XText.h"

#include <cstdlib>

namespace {

// The key under which written keeps the id of a text's path outline.
QString pathKey(const QString &elementId)
{
    return elementId + QStringLiteral("_path");
}

bool followsPath(const XText &text)
{
    return text.getTextPath() && text.getTextPath()->hasPath();
}

// Switches the serializer's indentation off for its life and puts it back.
class IndentationOff
{
public:
    explicit IndentationOff(XmlSerializer &out) : m_out(out), m_indentation(out.indentation())
    {
        m_out.setIndentation(0);
    }
    ~IndentationOff() { m_out.setIndentation(m_indentation); }
    IndentationOff(const IndentationOff &) = delete;
    IndentationOff &operator=(const IndentationOff &) = delete;

private:
    XmlSerializer &m_out;
    int m_indentation;
};

// A line break and the indentation of `levels` levels.
QString indentText(int indentation, int levels)
{
    return u'\n' + QString(qsizetype(indentation) * qsizetype(std::max(levels, 0)), u' ');
}

} // namespace

void SvgTextWriter::writeRenderingAttributes(const XComponentPtr &element, WrittenMap &written,
                                             XmlSerializer &out) const
{
    Q_UNUSED(written);
    const auto *text = dynamic_cast<const XText *>(element.get());
    if (!text)
        return;
    SvgAttributeWriter::writeFont(QStringLiteral("pt"), text->getPointFont(), out);
    if (!text->isAntiAliasing())
        out.attribute(QStringLiteral("text-rendering"), QStringLiteral("optimizeSpeed"));
}

QString SvgTextWriter::getElementType() const
{
    return QStringLiteral("xtext");
}

void SvgTextWriter::writeDefs(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    SvgElementWriter::writeDefs(element, written, out);
    const auto *text = dynamic_cast<const XText *>(element.get());
    if (!text || !followsPath(*text))
        return;
    const QString key = pathKey(written.reserveId(element));
    if (!written.getText(key).isNull())
        return;
    const QString pathId = written.takeId(key);
    written.putText(key, pathId);
    out.startTag(QStringLiteral("path"));
    out.attribute(QStringLiteral("id"), pathId);
    out.attribute(QStringLiteral("d"), SvgAttributeWriter::toPathData(text->getTextPath()->getPath()));
    out.endTag();
}

void SvgTextWriter::writeContent(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    const auto *text = dynamic_cast<const XText *>(element.get());
    if (!text)
        return;
    const int indentation = out.indentation();
    const int depth = out.depth();
    out.raw(indentText(indentation, depth));
    {
        // Off before the "text" start tag: the serializer would indent it.
        const IndentationOff off(out);
        if (text->isLaidOutAsMarkup() && !text->getLayoutLines().isEmpty()) {
            writeRuns(*text, out);
        } else {
            const QString key = pathKey(written.reserveId(element));
            const QString pathId = written.getText(key);
            writeLines(*text, pathId.isNull() ? key : pathId, out);
        }
    }
    out.raw(indentText(indentation, depth - 1));
}

void SvgTextWriter::writeLines(const XText &text, const QString &pathId, XmlSerializer &out)
{
    const QStringList &lines = text.getLines();
    if (lines.isEmpty())
        return;
    // The font the canvas lays the lines out in, in document units; a viewer
    // gives the group's point font the same size in pixels.
    const TextMetrics metrics = TextEngine::lineMetrics(text.getPixelFont());
    const float lineStep = float(metrics.height()) * text.getLineSpacing();
    const int columnStep = std::abs(text.columnPitch());

    out.startTag(QStringLiteral("text"));
    const bool vertical = text.isVertical();
    if (vertical) {
        out.attribute(QStringLiteral("writing-mode"), QStringLiteral("tb"));
        out.attribute(QStringLiteral("glyph-orientation-vertical"), QStringLiteral("0"));
        // Viewers of today read the upright glyphs only from the style
        // property that replaced that attribute.
        out.attribute(QStringLiteral("style"), QStringLiteral("text-orientation:upright"));
    }
    if (followsPath(text)) {
        if (!text.getText().isEmpty()) {
            out.startTag(QStringLiteral("textPath"));
            out.attribute(DocumentNamespaces::XLINK, QStringLiteral("href"), u'#' + pathId);
            const float offset = text.getTextPath()->getStartOffset() * 100.0f;
            out.attribute(QStringLiteral("startOffset"), SvgNumberFormat::format(double(offset)) + u'%');
            out.text(text.getText());
            out.endTag();
        }
        out.endTag();
        return;
    }

    // Each line is placed relative to the last written one: the columns to
    // the left (first) or to the right (second), the lines below it by the
    // lines passed (third). They start one line before the first, so that
    // the first line written stands at its own index (0 for the first).
    const QString columnTop =
        SvgNumberFormat::format(-(metrics.ascent * 0.5) - metrics.descent - 2.0 * metrics.leading);
    int leftward = columnStep;
    int rightward = -columnStep;
    int passed = -1;
    for (const QString &line : lines) {
        leftward -= columnStep;
        rightward += columnStep;
        ++passed;
        if (line.isEmpty())
            continue;
        out.startTag(QStringLiteral("tspan"));
        if (vertical) {
            out.attribute(QStringLiteral("y"), columnTop);
            const int dx = text.isLeftToRightColumns() ? rightward : leftward;
            out.attribute(QStringLiteral("dx"), SvgNumberFormat::format(double(dx)));
        } else {
            out.attribute(QStringLiteral("x"), QStringLiteral("0"));
            out.attribute(QStringLiteral("dy"), SvgNumberFormat::format(double(lineStep * float(passed))));
        }
        out.text(line);
        out.endTag();
        leftward = 0;
        rightward = 0;
        passed = 0;
    }
    out.endTag();
}

void SvgTextWriter::writeRuns(const XText &text, XmlSerializer &out)
{
    // The runs a run holds (a matrix's cells) are written as any run.
    const TextRunList runs = TextRun::withHeldRuns(text.getLayoutLines());
    if (runs.isEmpty())
        return;
    // What lies under the text first: backgrounds, and the symbols drawn as
    // shapes.
    for (const TextRunPtr &run : runs) {
        // A spacer only makes room: the canvas draws nothing of it.
        if (run->isSpacer())
            continue;
        if (run->isSymbolShape()) {
            if (run->paintsBackground())
                SvgTextRunWriter::writeDecoration(*run, out);
            SvgTextRunWriter::writeRun(text.getPixelFont(), *run, out);
        } else {
            SvgTextRunWriter::writeDecoration(*run, out);
        }
    }
    out.startTag(QStringLiteral("text"));
    for (const TextRunPtr &run : runs) {
        if (!run->isSymbolShape())
            SvgTextRunWriter::writeRun(text.getPixelFont(), *run, out);
    }
    out.endTag();
}
