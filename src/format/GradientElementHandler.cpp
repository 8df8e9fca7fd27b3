/*
 * Collects stop children under one list key, sends them to the shared stop handler and enters a
 * finished paint in the context. Derived handlers make the paint and hand it to registerPaint,
 * which returns it as their result.
 */
#include "format/GradientElementHandler.h"

#include "format/GradientStopHandler.h"
#include "format/PropertyMap.h"
#include "format/ReadContext.h"

namespace {
const QString STOP_NAME = QStringLiteral("stop");
}

QString GradientElementHandler::getListKey(const QString &childName) const
{
    return childName == STOP_NAME ? STOP_LIST_KEY : QString();
}

const TagHandler *GradientElementHandler::getChildHandler(const ReadContext &, const QString &childName) const
{
    if (childName == STOP_NAME)
        return &GradientStopHandler::getInstance();
    return nullptr;
}

ReadValue GradientElementHandler::registerPaint(ReadContext &context, const PropertyMap &properties,
                                                const PaintAgentPtr &paint)
{
    if (!paint)
        return ReadValue();
    const QString id = properties.text(ID_KEY);
    // A paint without an id is still returned; it just gets no entry in the context.
    if (!id.isEmpty()) {
        paint->setId(id);
        context.insert(id, paint);
    }
    return paint;
}

std::optional<QTransform> GradientElementHandler::transformOf(const PropertyMap &properties)
{
    return properties.get<QTransform>(TRANSFORM_KEY);
}
