#include "page/PaintConcurrency.h"

#include "page/PaintCulling.h"
#include "paint/ColorPaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XShape.h"

#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <typeinfo>

namespace {

// The elements one task prepares.
constexpr qsizetype PREPARED_TOGETHER = 256;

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
    // Plain shapes compute their bounds from what they own and from shared
    // objects they only read, so they are prepared on several threads, each
    // element once; the other kinds here, one after the other.
    XComponentList plain;
    QSet<const XComponent *> seen;
    for (const XComponentPtr &element : elements) {
        if (!element || !element->isVisible() || seen.contains(element.get()))
            continue;
        seen.insert(element.get());
        if (paintsAlone(*element))
            PaintCulling::paintedBounds(*element);
        else
            plain.append(element);
    }
    QList<qsizetype> chunks;
    for (qsizetype first = 0; first < plain.size(); first += PREPARED_TOGETHER)
        chunks.append(first);
    QtConcurrent::blockingMap(chunks, [&plain](const qsizetype &first) {
        const qsizetype end = std::min(plain.size(), first + PREPARED_TOGETHER);
        for (qsizetype i = first; i < end; ++i)
            PaintCulling::paintedBounds(*plain.at(i));
    });
}
