/*
 * Loads a local style sheet in a chain of steps: the quoted target is cut out of the instruction,
 * resolved to a path, checked on disk, read within a byte limit, decoded and given to
 * StyleSheetReader. A step that has nothing to go on ends the chain; of these reasons to stop,
 * only excess size is warned about.
 */
#include "format/StyleSheetInstruction.h"

#include "format/ReadContext.h"
#include "format/StyleSheetReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

void StyleSheetInstruction::apply(ReadContext &context, const QString &instructionText)
{
    const QString href = hrefOf(instructionText);
    if (href.isEmpty())
        return;
    const QString path = localFile(href, context.documentBase());
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return;
    const qint64 limit = context.limits().maxStyleSheetBytes;
    const QString tooLarge = QStringLiteral("The style sheet \"%1\" is larger than %2 MiB and is ignored.")
                                 .arg(href)
                                 .arg(limit / (1024 * 1024));
    if (info.size() > limit) {
        context.warn(tooLarge);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // One byte beyond the limit is requested, so a file that grew after the size check still
    // shows: with a limit of 100, getting 101 bytes means too large.
    const QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit) {
        context.warn(tooLarge);
        return;
    }
    StyleSheetReader::readStyleSheet(context, decode(bytes));
}

QString StyleSheetInstruction::hrefOf(const QString &instructionText)
{
    const qsizetype href = instructionText.indexOf(QStringLiteral("href"));
    if (href < 0)
        return QString();
    const qsizetype open = instructionText.indexOf(u'"', href);
    if (open < 0)
        return QString();
    const qsizetype close = instructionText.indexOf(u'"', open + 1);
    if (close < 0)
        return QString();
    // For href="a.css" open is 5 and close 11, so 5 characters are taken from index 6.
    return instructionText.mid(open + 1, close - open - 1);
}

QString StyleSheetInstruction::localFile(const QString &href, const QString &base)
{
    if (href.startsWith(QStringLiteral("file:")))
        return QUrl(href).toLocalFile();
    // Any other scheme ("http:", "https:", "ftp:", ...) is not read.
    const qsizetype colon = href.indexOf(u':');
    // A colon before the first slash marks a scheme. Index 1 is let through as a drive letter
    // ("C:/a.css"), and "dir/a:b.css" passes because its slash comes first.
    const qsizetype slash = href.indexOf(u'/');
    if (colon > 1 && (slash < 0 || colon < slash))
        return QString();
    if (QDir::isAbsolutePath(href))
        return href;
    if (base.isEmpty() || base.startsWith(QStringLiteral("http:"))
        || base.startsWith(QStringLiteral("https:")))
        return QString();
    return QDir(base).filePath(href);
}

QString StyleSheetInstruction::decode(const QByteArray &bytes)
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    if (bytes.size() >= 2) {
        // QByteArray holds plain char, which may be signed; without the casts 0xfe could compare
        // as a negative number.
        const quint8 first = quint8(bytes.at(0));
        const quint8 second = quint8(bytes.at(1));
        if (first == 0xfe && second == 0xff)
            encoding = QStringConverter::Utf16BE;
        else if (first == 0xff && second == 0xfe)
            encoding = QStringConverter::Utf16LE;
    }
    // With its default flags the decoder drops a leading byte order mark, which would otherwise
    // become part of the first selector.
    QStringDecoder decoder(encoding);
    return decoder.decode(bytes);
}
