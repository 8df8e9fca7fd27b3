/*
 * Describes a line pattern by style, spacing and line style, and keeps a content element drawn to
 * match. The constructor and the setters store their values and end in regenerate, which builds
 * the element anew and sets the tile rectangle; getContent then reshapes that element on each call
 * to suit the stroke it has by then.
 */
#include "paint/PredefinedXPatternPaintParam.h"

#include "xcomponent/XGenerator.h"
#include "paint/PredefinedPatternGeometry.h"
#include "stroke/GenericStroke.h"
#include "stroke/StrokeFactory.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XShape.h"

PredefinedXPatternPaintParam::PredefinedXPatternPaintParam(int style, int spacing)
    : PredefinedXPatternPaintParam(style, spacing, defaultLineStyle())
{
}

PredefinedXPatternPaintParam::PredefinedXPatternPaintParam(int style, int spacing, const BasicStrokeParam &lineStyle)
    : m_style(PredefinedPatternGeometry::effectiveStyle(style)),
      m_spacing(PredefinedPatternGeometry::effectiveSpacing(spacing)), m_lineStyle(lineStyle)
{
    setAntiAliasing(true);
    regenerate();
}

BasicStrokeParam PredefinedXPatternPaintParam::defaultLineStyle()
{
    return BasicStrokeParam(DEFAULT_LINE_WIDTH, GenericStroke::CAP_BUTT, GenericStroke::JOIN_MITER, 2.0f);
}

std::unique_ptr<XPatternPaintParam> PredefinedXPatternPaintParam::clone() const
{
    auto copy = std::make_unique<PredefinedXPatternPaintParam>(*this);
    // The copy needs an element of its own: getContent reshapes the content in place, so a shared
    // one would follow whichever record was asked last.
    if (contentField())
        copy->setContent(contentField()->clone());
    return copy;
}

XComponentPtr PredefinedXPatternPaintParam::getContent() const
{
    const XComponentPtr &content = contentField();
    if (!content)
        return content;
    // The element's stroke can differ from m_lineStyle by now, and its width decides how far lines
    // overrun the tile: the margin is 2 at width 1 and 3 at width 4.
    const GenericStrokePtr &stroke = content->getLineStyle();
    const float width = stroke ? stroke->getLineWidth() : m_lineStyle.getWidth();
    content->setShape(PredefinedPatternGeometry::linePath(m_style, m_spacing, width));
    return content;
}

void PredefinedXPatternPaintParam::setStyle(int style)
{
    m_style = PredefinedPatternGeometry::effectiveStyle(style);
    regenerate();
}

void PredefinedXPatternPaintParam::setSpacing(int spacing)
{
    m_spacing = PredefinedPatternGeometry::effectiveSpacing(spacing);
    regenerate();
}

void PredefinedXPatternPaintParam::setLineStyle(const BasicStrokeParam &lineStyle)
{
    m_lineStyle = lineStyle;
    regenerate();
}

void PredefinedXPatternPaintParam::regenerate()
{
    XComponentPtr shape = XGenerator::findGenerator(XShape::typeName());
    if (!shape)
        shape = std::make_shared<XShape>();
    // Stroke paint and opacity are taken from the old element before setContent replaces it; the
    // line style comes from m_lineStyle instead.
    if (const XComponentPtr &old = contentField()) {
        shape->setStrokePaint(old->getStrokePaint());
        shape->setStrokeOpacity(old->getStrokeOpacity());
    }
    shape->setFillPaint(nullptr);
    if (const GenericStrokePtr stroke = StrokeFactory::createStroke(m_lineStyle))
        shape->setLineStyle(stroke);
    shape->setShape(PredefinedPatternGeometry::linePath(m_style, m_spacing, m_lineStyle.getWidth()));
    setContent(shape);
    // For spacing 10, style 0 gives a 50 x 50 tile (five spacings to cover 48) and style 7 gives
    // 14 x 20. Line width plays no part in it.
    setAnchorBounds(PredefinedPatternGeometry::tileRect(m_style, m_spacing));
}
