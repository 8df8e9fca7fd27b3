/*
 * Stands in for a paint that is not known yet: addTarget collects the elements that show it, and
 * resolve hands the looked-up paint to those still alive. The lists m_targets and m_kinds run in
 * parallel, so an index means the same target in both. Targets have to be added before resolve,
 * since a later one is recorded but gets no paint.
 */
#include "format/DelayedPaintAgent.h"

#include "format/ReadContext.h"
#include "format/XObjectHandler.h"
#include "xcomponent/XComponent.h"

QString DelayedPaintAgent::kind()
{
    return QStringLiteral("DM");
}

QColor DelayedPaintAgent::placeholderColor()
{
    return QColor(0, 0, 0, 102);
}

DelayedPaintAgent::DelayedPaintAgent(const QString &referenceId)
    : ColorPaintAgent(placeholderColor())
    , m_referenceId(referenceId)
{
}

PaintAgentPtr DelayedPaintAgent::clone() const
{
    // A placeholder is one object: its targets are told about the paint.
    if (auto self = weak_from_this().lock())
        return std::const_pointer_cast<PaintAgent>(self);
    // Reached when no shared_ptr owns this object; the copy takes the collected targets along.
    return std::make_shared<DelayedPaintAgent>(*this);
}

QString DelayedPaintAgent::getKind() const
{
    return kind();
}

void DelayedPaintAgent::addTarget(int kind, const XComponentPtr &element)
{
    if (!element)
        return;
    for (qsizetype i = 0; i < m_targets.size(); ++i) {
        if (m_kinds[i] == kind && m_targets[i].lock() == element)
            return;
    }
    m_targets.append(element);
    m_kinds.append(kind);
}

void DelayedPaintAgent::resolve(ReadContext &context)
{
    if (m_resolved)
        return;
    // Set before the lookup, so isResolved() is also true after a failed one.
    m_resolved = true;
    const PaintAgentPtr paint = context.paint(m_referenceId);
    // Another placeholder stands for nothing that could be given.
    if (!paint || std::dynamic_pointer_cast<PaintPlaceholder>(paint)) {
        context.warn(QStringLiteral("Defination for id  \"") + m_referenceId + QStringLiteral("\" is missing."));
        return;
    }
    for (qsizetype i = 0; i < m_targets.size(); ++i) {
        if (const XComponentPtr element = m_targets[i].lock())
            XObjectHandler::applyPaint(context, element, m_kinds[i], paint);
    }
}
