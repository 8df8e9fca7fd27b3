/*
 * Builds and takes apart the "url(#id)" form, both ways from the same prefix constant.
 */
#include "format/ReferenceText.h"

namespace {

const QString PREFIX = QStringLiteral("url(#");

} // namespace

QString ReferenceText::format(const QString &id)
{
    return PREFIX + id + u')';
}

QString ReferenceText::idOf(const QString &text)
{
    if (!text.startsWith(PREFIX) || text.size() <= PREFIX.size())
        return QString();
    // "url(#a1)" has 8 characters and the prefix 5, so 8 - 5 - 1 = 2 are taken: "a1".
    return text.mid(PREFIX.size(), text.size() - PREFIX.size() - 1);
}
