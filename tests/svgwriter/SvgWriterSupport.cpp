/*
 * Builds shapes, pages and presentations for the SVG writer tests and turns them into SVG text
 * that the tests then parse. The public shape builders end in shapeOf, which pairs an outline with
 * the origin saying what it was made from. Text comes by one of two routes: exported runs the
 * complete document exporter, while writtenElements drives the element writers directly inside a
 * small root of its own. OptionsScope holds the static export options steady around either route.
 */
#include "SvgWriterSupport.h"

#include "export/SvgDocumentExporter.h"
#include "export/SvgElementWriterRegistry.h"
#include "export/SvgExportOptions.h"
#include "format/DocumentNamespaces.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"

namespace svgwriter {

OptionsScope::OptionsScope()
    : m_fixedSize(SvgExportOptions::isFixedSize()), m_uniformScaling(SvgExportOptions::isUniformScaling())
{
    // The old values were read in the initialiser list, before these calls overwrite them. Scopes
    // that nest therefore unwind correctly, the inner one first.
    SvgExportOptions::setFixedSize(true);
    SvgExportOptions::setUniformScaling(false);
}

OptionsScope::~OptionsScope()
{
    SvgExportOptions::setFixedSize(m_fixedSize);
    SvgExportOptions::setUniformScaling(m_uniformScaling);
}

PaintAgentPtr colour(const QColor &value)
{
    return std::make_shared<ColorPaintAgent>(value);
}

namespace {

// An invalid colour, which a default QColor is, leaves the fill paint unset instead of setting a
// black one.
std::shared_ptr<XShape> shapeOf(const GeneralPath &outline, const ShapeOrigin &origin, const QColor &fill)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(outline, origin);
    shape->setStrokePaint(colour(Qt::black));
    if (fill.isValid())
        shape->setFillPaint(colour(fill));
    return shape;
}

} // namespace

std::shared_ptr<XShape> rectangle(float x, float y, float w, float h, const QColor &fill)
{
    return shapeOf(ShapeBuilder::rectangle(x, y, w, h), ShapeOrigin::rectangle(x, y, w, h), fill);
}

std::shared_ptr<XShape> ellipse(float cx, float cy, float rx, float ry, const QColor &fill)
{
    // The builder takes a corner and a size, the origin a centre and radii: cx 50 with rx 20
    // becomes x 30 and width 40.
    return shapeOf(ShapeBuilder::ellipse(cx - rx, cy - ry, 2 * rx, 2 * ry), ShapeOrigin::ellipse(cx, cy, rx, ry),
                   fill);
}

std::shared_ptr<XShape> line(float x1, float y1, float x2, float y2)
{
    GeneralPath path;
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
    return shapeOf(path, ShapeOrigin::line(x1, y1, x2, y2), QColor());
}

SlideModelPtr pageOf(const QSize &size, const XComponentList &elements)
{
    auto page = std::make_shared<SlideModel>(size);
    page->setBorderPaint(nullptr);
    page->setBackgroundColor(Qt::white);
    for (const XComponentPtr &element : elements)
        page->addObject(element);
    return page;
}

PresentationModelPtr presentationOf(const SlideModelList &pages)
{
    // The constructor takes the first page, so the loop starts at 1; an empty list passes it a
    // null page.
    auto presentation = std::make_shared<PresentationModel>(pages.isEmpty() ? SlideModelPtr() : pages.first());
    for (qsizetype i = 1; i < pages.size(); ++i)
        presentation->addPage(pages[i]);
    return presentation;
}

QString exported(const PresentationModel &presentation)
{
    QString text;
    SvgDocumentExporter exporter(&text);
    exporter.writeDocument(presentation);
    exporter.finish();
    return text;
}

QString writtenElements(const XComponentList &elements)
{
    QString text;
    {
        // The inner block ends the serializer's life before text is returned.
        XmlSerializer out(&text);
        out.startTag(QStringLiteral("svg"));
        out.defaultNamespace(DocumentNamespaces::SVG);
        out.namespaceDeclaration(DocumentNamespaces::XLINK, QStringLiteral("xlink"));
        out.namespaceDeclaration(DocumentNamespaces::ZDQ, QStringLiteral("zdq"));
        // One map serves both passes, so whatever the definitions record in it is there when the
        // elements are written.
        WrittenMap written;
        const SvgElementWriterRegistry &writers = SvgElementWriterRegistry::instance();
        out.startTag(QStringLiteral("defs"));
        writers.writeDefsOfAll(elements, written, out);
        out.endTag();
        writers.writeElements(elements, written, out);
        out.endTag();
        out.endDocument();
    }
    return text;
}

QList<XmlElement> elementsOfType(const QString &text, const QString &type)
{
    QList<XmlElement> typed;
    for (const XmlElement &element : elementsOf(text)) {
        if (element[QStringLiteral("zdq:element-type")] == type)
            typed.append(element);
    }
    return typed;
}

} // namespace svgwriter
