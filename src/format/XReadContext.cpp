/*
 * Enforces the bounds of one read with an element count that grows and a nesting depth that scoped
 * objects raise and lower.
 */
#include "format/XReadContext.h"

#include "util/ErrorReporter.h"
#include "format/DocumentReadException.h"

XReadContext::XReadContext(WarningCollector *reporter, const ReadLimits &limits)
    : m_reporter(reporter)
    , m_limits(limits)
{
}

void XReadContext::warn(const QString &text) const
{
    if (m_reporter)
        m_reporter->warn(text);
    else
        ErrorReporter::warn(text);
}

void XReadContext::countElement()
{
    if (++m_elements > m_limits.maxElements)
        throw DocumentReadException(
            QStringLiteral("The document holds more than %1 elements").arg(m_limits.maxElements));
}

XReadContext::Level::Level(XReadContext &context)
    : m_context(context)
{
    // Tested before the increment: a constructor that throws gets no destructor call, so the depth
    // must still be untouched. With maxDepth 2, the third open level throws.
    if (m_context.m_depth >= m_context.m_limits.maxDepth)
        throw DocumentReadException(
            QStringLiteral("Objects are nested deeper than %1 levels").arg(m_context.m_limits.maxDepth));
    ++m_context.m_depth;
}

XReadContext::Level::~Level()
{
    --m_context.m_depth;
}
