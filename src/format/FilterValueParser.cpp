/*
 * Resolves a filter reference through the context: a definition already stored under the id is
 * returned at once, while an unknown id yields an assignment to be completed later. Further
 * references to that id share the same assignment.
 */
#include "format/FilterValueParser.h"

#include "format/DelayedFilterAssignment.h"
#include "format/ReadContext.h"
#include "format/ReferenceText.h"
#include "util/FormatException.h"

namespace {

// Where the read keeps its delayed assignment for an id.
QString assignmentKey(const QString &id)
{
    // The prefix keeps these entries apart from the document's own ids, which live in the same
    // context.
    return QStringLiteral("_reserve.delayed.filter:") + id;
}

} // namespace

ReadValue FilterValueParser::parse(ReadContext &context, const QString &text) const
{
    const QString id = ReferenceText::idOf(text);
    if (id.isEmpty())
        return ReadValue();
    const ReadValue found = context.value(id);
    if (found.isNull())
        return ReadValue(assignmentFor(context, id));
    if (const FilterDefinitionPtr filter = found.filter())
        return filter;
    throw FormatException(QStringLiteral("\"%1\" names a %2, not a filter").arg(id, found.kindName()));
}

std::shared_ptr<DelayedFilterAssignment> FilterValueParser::assignmentFor(ReadContext &context, const QString &id)
{
    const QString key = assignmentKey(id);
    if (const DelayablePtr stored = context.value(key).delayable()) {
        if (auto assignment = std::dynamic_pointer_cast<DelayedFilterAssignment>(stored))
            return assignment;
    }
    auto assignment = std::make_shared<DelayedFilterAssignment>(id);
    // Without this entry a second reference to the id would make another assignment.
    context.insert(key, ReadValue(assignment));
    context.addDelayed(assignment);
    return assignment;
}
