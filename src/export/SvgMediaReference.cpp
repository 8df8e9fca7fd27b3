/*
 * Builds the reference texts an image element carries, each by a stateless conversion of its
 * arguments.
 */
#include "export/SvgMediaReference.h"

#include "export/ScriptString.h"

#include <QUrl>

QString SvgMediaReference::fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString SvgMediaReference::relativeUrl(const QString &name)
{
    // Percent-encoding leaves only ASCII, so reading it as Latin-1 loses nothing: "a b.png" gives
    // "a%20b.png".
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QString SvgMediaReference::onloadCall(const QString &id, const QString &name)
{
    return QStringLiteral("getData(evt, '") + ScriptString::escape(id) + QStringLiteral("','")
           + ScriptString::escape(name) + QStringLiteral("')");
}
