/*
 * Decodes embedded data into a temporary file and passes on its path. parse picks the folder,
 * parseIntoFolder turns a failure into a warning, and writeIntoFolder splits the text, decodes the
 * payload and fills the file. The text and folder are checked first, so a file is created only
 * when there are bytes to put in it. The file outlives the parser, and its path is entered in
 * TemporaryFileList before anything is written.
 */
#include "format/DataUriParser.h"

#include "format/ReadContext.h"
#include "format/TemporaryFileList.h"
#include "util/Base64Decoder.h"
#include "util/IdGenerator.h"
#include "util/PrivateTempDir.h"

#include <QDir>
#include <QTemporaryFile>

#include <memory>

namespace {

const QString FILE_PREFIX = QStringLiteral("Tmp");
const QString FALLBACK_EXTENSION = QStringLiteral("bin");

bool isExtensionCharacter(QChar c)
{
    // Spelled out as ASCII ranges, since QChar's letter tests accept other scripts too. A dot
    // fails as well.
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'+'
           || u == u'-';
}

} // namespace

ReadValue DataUriParser::parse(ReadContext &context, const QString &text) const
{
    const QString folder = PrivateTempDir::path();
    // An empty text goes on even without a folder, as it needs none and gives nothing without a
    // warning.
    if (folder.isEmpty() && !text.isEmpty()) {
        context.warn(QStringLiteral("Embedded data is ignored: the temporary folder cannot be made."));
        return ReadValue();
    }
    return parseIntoFolder(folder, text, context);
}

ReadValue DataUriParser::parseIntoFolder(const QString &folder, const QString &text, ReadContext &context)
{
    if (text.isEmpty())
        return ReadValue();
    QString reason;
    const QString path = writeIntoFolder(folder, text, &reason);
    if (path.isNull()) {
        context.warn(QStringLiteral("Embedded data is ignored: %1").arg(reason));
        return ReadValue();
    }
    return path;
}

QString DataUriParser::writeIntoFolder(const QString &folder, const QString &text, QString *reason)
{
    auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return QString();
    };
    // The scheme, ":", the media type (which may be empty), ";" and the
    // encoding name, ",", the payload.
    const qsizetype colon = text.indexOf(u':');
    // Each search starts behind the mark before it and hands a -1 on, so testing the comma also
    // covers a missing semicolon.
    const qsizetype semicolon = colon < 0 ? -1 : text.indexOf(u';', colon + 1);
    const qsizetype comma = semicolon < 0 ? -1 : text.indexOf(u',', semicolon + 1);
    // The last test rejects a comma ahead of the semicolon: "data:text/plain,a;b,c" has its first
    // comma at 15 and the semicolon at 17.
    if (colon <= 0 || comma < 0 || text.indexOf(u',', colon + 1) < semicolon)
        return fail(QStringLiteral("it is not a data URI."));
    // In "data:image/png;base64," the colon is at 4 and the semicolon at 14, so 9 characters from
    // 5 give "image/png".
    const QString mediaType = text.mid(colon + 1, semicolon - colon - 1).trimmed();
    const QByteArray bytes = Base64Decoder::decode(QStringView(text).mid(comma + 1));
    if (bytes.isEmpty())
        return fail(QStringLiteral("it holds no data."));
    if (folder.isEmpty() || !QDir(folder).exists())
        return fail(QStringLiteral("the folder \"%1\" does not exist.").arg(folder));

    // "Tmp", one letter, then six random characters: the letter from the
    // identifier source, the rest drawn by the exclusive creation.
    const QString letter = IdGenerator::generateId(FILE_PREFIX, 6).mid(FILE_PREFIX.size(), 1);
    // QTemporaryFile replaces the six X and keeps what follows them, so the extension stays at the
    // end.
    QTemporaryFile file(QDir(folder).filePath(FILE_PREFIX + letter + QStringLiteral("XXXXXX.")
                                              + extensionFor(mediaType)));
    // Otherwise the file would be deleted when this object goes out of scope, and the returned
    // path would name nothing.
    file.setAutoRemove(false);
    if (!file.open())
        return fail(QStringLiteral("no file can be made in \"%1\".").arg(folder));
    // Taken after open, since the final name exists only then.
    const QString path = file.fileName();
    TemporaryFileList::add(path);
    // The flush brings out errors that buffered writing holds back, such as a full disk.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        return fail(QStringLiteral("the file \"%1\" cannot be written.").arg(path));
    }
    file.close();
    return path;
}

QString DataUriParser::extensionFor(const QString &mediaType)
{
    // Without a "/" lastIndexOf gives -1, so the text is taken from 0: "png" stays "png", while
    // "image/" leaves nothing and becomes "bin".
    const QString extension = mediaType.mid(mediaType.lastIndexOf(u'/') + 1);
    if (extension.isEmpty())
        return FALLBACK_EXTENSION;
    for (const QChar c : extension) {
        if (!isExtensionCharacter(c))
            return FALLBACK_EXTENSION;
    }
    return extension;
}
