#pragma once

#include "format/ReadLimits.h"
#include "util/DefinitionTable.h"

#include <QString>

class WarningCollector;

// The reading context of one older-dialect read: the shared definitions
// read so far by their names (and what the document reader keeps beside
// them), the warnings of the read and its bounds. Nesting of groups,
// definitions and pattern contents is counted here, not on the stack, and
// every element made counts against the element bound; both end the read
// with a DocumentReadException naming the reason.
class XReadContext : public DefinitionTable
{
public:
    // Warnings go to `reporter`, or to the process-wide collector when null.
    explicit XReadContext(WarningCollector *reporter = nullptr, const ReadLimits &limits = ReadLimits());

    void warn(const QString &text) const;
    const ReadLimits &limits() const { return m_limits; }

    // Counts one more element; throws when the read made too many.
    void countElement();
    qint64 elementCount() const { return m_elements; }
    int depth() const { return m_depth; }

    // One level of nesting for its lifetime; throws on entering past the
    // depth bound.
    class Level
    {
    public:
        explicit Level(XReadContext &context);
        ~Level();
        Level(const Level &) = delete;
        Level &operator=(const Level &) = delete;

    private:
        XReadContext &m_context;
    };

private:
    WarningCollector *m_reporter;
    ReadLimits m_limits;
    qint64 m_elements = 0;
    int m_depth = 0;
};
