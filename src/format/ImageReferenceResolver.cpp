/*
 * Maps an image reference to a local path in two layers. localTarget works on the text and the
 * document base without asking whether the file exists, and resolve adds that test and the
 * decoding of data URIs. Callers can therefore still name a file that is missing.
 */
#include "format/ImageReferenceResolver.h"

#include "format/DataUriParser.h"
#include "format/ReadContext.h"
#include "format/ReadValue.h"
#include "util/NumberParser.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// A scheme of two letters or more ("C:" is a drive, not a scheme).
bool hasScheme(const QString &text)
{
    // This also covers a text without a colon (-1) and one that starts with it (0). "C:/a.png" has
    // its colon at 1, and in "dir/a:b" the slash rules a scheme out.
    const qsizetype colon = text.indexOf(u':');
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = text.at(i);
        if (!(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.'))
            return false;
    }
    return text.at(0).isLetter();
}

bool isNetworkBase(const QString &base)
{
    return base.startsWith(QStringLiteral("http:"), Qt::CaseInsensitive)
           || base.startsWith(QStringLiteral("https:"), Qt::CaseInsensitive);
}

} // namespace

bool ImageReferenceResolver::isDataUri(const QString &reference)
{
    return NumberParser::trim(reference).startsWith(QStringLiteral("data:"), Qt::CaseInsensitive);
}

QString ImageReferenceResolver::resolve(ReadContext &context, const QString &reference)
{
    const QString text = NumberParser::trim(reference).toString();
    if (isDataUri(text))
        return DataUriParser().parse(context, text).text();
    const QString path = localTarget(context, text);
    if (path.isNull() || !QFileInfo(path).isFile())
        return QString();
    return path;
}

QString ImageReferenceResolver::localTarget(ReadContext &context, const QString &reference)
{
    const QString text = NumberParser::trim(reference).toString();
    if (text.isEmpty() || isDataUri(text))
        return QString();
    QString path;
    // "file:" has the form of a scheme too, so it must be tested before hasScheme turns the text
    // away.
    if (text.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        path = QUrl(text).toLocalFile();
    } else if (hasScheme(text)) {
        return QString();
    } else {
        path = QDir::fromNativeSeparators(text);
        if (QDir::isRelativePath(path)) {
            const QString base = context.documentBase();
            if (base.isEmpty() || isNetworkBase(base))
                return QString();
            path = QDir(base).filePath(path);
        }
    }
    // A "file:" URL that yields no local path ends here.
    if (path.isEmpty())
        return QString();
    // The path is cleaned as text, so this works for a missing file: "img/../a.png" under "/docs"
    // becomes "/docs/a.png".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
