#include "format/ReferenceParser.h"

#include "format/ReadContext.h"

namespace {

const QString PREFIX = QStringLiteral("url(#");

} // namespace

ReadValue ReferenceParser::parse(ReadContext &context, const QString &text) const
{
    const QString id = referenceId(text);
    if (id.isEmpty())
        return ReadValue();
    if (context.contains(id))
        return context.value(id);
    context.warn(notRenderedWarning(id));
    return ReadValue();
}

QString ReferenceParser::referenceId(const QString &text)
{
    if (!text.startsWith(PREFIX))
        return QString();
    if (text.size() <= PREFIX.size())
        return QString();
    return text.mid(PREFIX.size(), text.size() - PREFIX.size() - 1);
}

QString ReferenceParser::notRenderedWarning(const QString &id)
{
    return QStringLiteral("Reference to id '") + id
           + QStringLiteral("' is not rendered. You may need to put the defination before where "
                            "it is referred.");
}
