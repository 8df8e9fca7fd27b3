/*
 * Binds an image primitive to its element and chooses between a strong and a weak pointer.
 * setElement makes the choice by asking isReachedFrom whether the element leads back to this
 * primitive.
 */
#include "filter/FeImageParam.h"

#include "paint/XPatternPaintAgent.h"
#include "xcomponent/XComponent.h"

#include <QSet>

FeImageParam::FeImageParam(const QString &href) : href(href)
{
}

void FeImageParam::setElement(const XComponentPtr &newElement)
{
    // Both pointers are cleared first, so at most one of them is set afterwards.
    element.reset();
    weakElement.reset();
    if (isReachedFrom(newElement))
        weakElement = newElement;
    else
        element = newElement;
}

bool FeImageParam::isReachedFrom(const XComponentPtr &start) const
{
    // Iterative, over every element at most once: documents decide how deep
    // these references go.
    QSet<const XComponent *> seen;
    // A null start is skipped in the loop and gives false, so setElement(nullptr) simply unbinds.
    QList<XComponentPtr> pending{start};
    while (!pending.isEmpty()) {
        const XComponentPtr current = pending.takeLast();
        if (!current || seen.contains(current.get()))
            continue;
        seen.insert(current.get());
        if (const FilterDefinitionPtr &filter = current->getFilter()) {
            for (const FilterParamPtr &primitive : FilterDefinition::flattenPrimitives(filter->getPrimitives())) {
                // With a rectangle whose own filter holds this primitive, the first element taken
                // already matches here and the binding becomes weak.
                if (primitive.get() == this)
                    return true;
                // Weak bindings close no loop: only the strong ones count.
                if (const auto *image = dynamic_cast<const FeImageParam *>(primitive.get()))
                    pending.append(image->element);
            }
        }
        for (const XComponentPtr &child : current->getChildren())
            pending.append(child);
        // A pattern owns its content, so a loop can also close through the fill or the stroke.
        for (const PaintAgentPtr &paint : {current->getFillPaint(), current->getStrokePaint()}) {
            if (const auto *pattern = dynamic_cast<const XPatternPaintAgent *>(paint.get()))
                pending.append(pattern->getContent());
        }
    }
    return false;
}
