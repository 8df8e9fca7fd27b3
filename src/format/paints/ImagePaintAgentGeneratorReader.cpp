#include "format/paints/ImagePaintAgentGeneratorReader.h"

#include "fileIO/DocumentArchiveIO.h"
#include "paint/ImagePaintAgent.h"
#include "util/DefinitionTable.h"
#include "util/ErrorReporter.h"
#include "util/PrivateTempDir.h"
#include "util/XTokenizer.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The text of a tag runs up to the next "<".
const QString &textDelimiters()
{
    static const QString delimiters = QStringLiteral("<");
    return delimiters;
}

const QLatin1String kEndOfBlock("</Paint");

// Takes tokens up to and including `closingTag`, the end of the block or
// the end of input; true when the block ended.
bool skipTo(StringTokenizer &tokenizer, QLatin1String closingTag)
{
    for (;;) {
        const QString token = PaintAgentGeneratorReader::nextToken(tokenizer, XTokenizer::tagDelimiters());
        if (token == closingTag)
            return false;
        if (token == kEndOfBlock || token == XTokenizer::endToken())
            return true;
    }
}

QString unquoted(const QString &text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

// The text of a "<file" tag up to "</file", which is taken too (*blockEnded
// tells whether the block ended before it). Blanks around the text go; a
// quoted text or a CDATA section is unwrapped.
QString readFileText(StringTokenizer &tokenizer, bool *blockEnded)
{
    static const QLatin1String cdataStart("![CDATA[");
    static const QLatin1String cdataEnd("]]");

    // The tokenizer stands after "<file", before its ">" when there is one.
    QString text = PaintAgentGeneratorReader::nextToken(tokenizer, textDelimiters());
    if (text == XTokenizer::endToken()) {
        *blockEnded = true;
        return {};
    }
    if (text.startsWith(QLatin1Char('>')))
        text.remove(0, 1);
    if (text.trimmed().isEmpty()) {
        // The text starts with a "<": a CDATA section, or the closing tag
        // of an empty text.
        text = PaintAgentGeneratorReader::nextToken(tokenizer, textDelimiters());
        if (text == XTokenizer::endToken() || text.startsWith(QLatin1String("/Paint"))) {
            *blockEnded = true;
            return {};
        }
        if (text.startsWith(QLatin1String("/file")))
            return {};
    }
    QString name;
    if (text.startsWith(cdataStart)) {
        // A CDATA section may hold "<": its pieces are joined again.
        while (!text.contains(cdataEnd)) {
            const QString piece = PaintAgentGeneratorReader::nextToken(tokenizer, textDelimiters());
            if (piece == XTokenizer::endToken()) {
                *blockEnded = true;
                return {};
            }
            text += QLatin1Char('<') + piece;
        }
        const qsizetype from = cdataStart.size();
        name = text.mid(from, text.indexOf(cdataEnd, from) - from);
    } else {
        name = unquoted(text.trimmed());
    }
    *blockEnded = skipTo(tokenizer, QLatin1String("</file"));
    return name;
}

// folder/name as a clean absolute path; the name counts as relative.
QString joined(const QString &folder, const QString &name)
{
    return QDir::cleanPath(QDir(folder).absolutePath() + QLatin1Char('/') + name);
}

bool isInside(const QString &path, const QString &folder)
{
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    return path.startsWith(root + QLatin1Char('/'));
}

} // namespace

PaintAgentPtr ImagePaintAgentGeneratorReader::read(StringTokenizer &tokenizer, DefinitionTable &definitions) const
{
    const QString &delimiters = XTokenizer::tagDelimiters();
    QString id;
    QString file;
    bool fileGiven = false;
    for (;;) {
        const QString token = nextToken(tokenizer, delimiters);
        if (token == XTokenizer::endToken() || token == kEndOfBlock)
            break;
        if (token == QLatin1String("<id")) {
            id = nextToken(tokenizer, delimiters);
        } else if (token == QLatin1String("<alpha")) {
            nextToken(tokenizer, delimiters);
        } else if (token == QLatin1String("<transform")) {
            if (skipTo(tokenizer, QLatin1String("</transform")))
                break;
        } else if (token == QLatin1String("<file")) {
            bool blockEnded = false;
            file = readFileText(tokenizer, &blockEnded);
            fileGiven = true;
            if (blockEnded)
                break;
        }
        // "<applyGrayScale/" and unknown tags: passed over.
    }

    if (!fileGiven || file.isEmpty())
        return nullptr;
    const QString path = locateFile(file);
    if (path.isEmpty()) {
        ErrorReporter::warn(QStringLiteral("File ") + file + QStringLiteral(" is not found in specified directories."));
        return nullptr;
    }
    if (id.isEmpty())
        return nullptr;
    auto paint = std::make_shared<ImagePaintAgent>(path);
    paint->setId(id);
    definitions.put(id, PaintAgentPtr(paint));
    return paint;
}

QString ImagePaintAgentGeneratorReader::locateFile(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString documentFolder = DocumentArchiveIO::getDocumentFolder();
    if (!documentFolder.isEmpty()) {
        const QString candidate = joined(documentFolder, name);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    const QString privateFolder = PrivateTempDir::path();
    if (!privateFolder.isEmpty()) {
        const QString candidate = joined(privateFolder, name);
        if (isInside(candidate, privateFolder) && QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}
