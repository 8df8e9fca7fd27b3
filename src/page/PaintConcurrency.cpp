#include "page/PaintConcurrency.h"

#include "page/PaintCulling.h"
#include "paint/ColorPaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XShape.h"

#include <typeinfo>

namespace {

bool isPlainPaint(const PaintAgentPtr &paint)
{
    if (!paint)
        return true;
    const std::type_info &kind = typeid(*paint);
    return kind == typeid(ColorPaintAgent) || kind == typeid(LinearGradientPaintAgent)
           || kind == typeid(RadialGradientPaintAgent);
}

} // namespace

bool PaintConcurrency::paintsAlone(XComponent &element)
{
    return typeid(element) != typeid(XShape) || element.hasFilterEffect() || !isPlainPaint(element.getFillPaint())
           || !isPlainPaint(element.getStrokePaint());
}

void PaintConcurrency::prepare(const XComponentList &elements)
{
    for (const XComponentPtr &element : elements) {
        if (element && element->isVisible())
            PaintCulling::paintedBounds(*element);
    }
}
