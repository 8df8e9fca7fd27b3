/*
 * Turns a pattern block into a paint whose content is itself an object or a group, so reading it
 * calls back into the object reader. The loop collects identifier, content, bounds and
 * antialiasing in whatever order the tags come, and the paint is built only after the block has
 * ended. Nested reads use the caller's reading context if there is one, while the finished paint
 * goes into the definitions that were passed in.
 */
#include "format/paints/XPatternPaintAgentGeneratorReader.h"

#include "format/DefinitionGenerator.h"
#include "format/XObjectReader.h"
#include "format/XReadContext.h"
#include "paint/PaintAgentFactory.h"
#include "paint/XPatternPaintParam.h"
#include "util/DefinitionTable.h"
#include "util/FormatException.h"
#include "util/NumberParser.h"
#include "util/XTokenizer.h"

PaintAgentPtr XPatternPaintAgentGeneratorReader::read(StringTokenizer &tokenizer, DefinitionTable &definitions) const
{
    auto *stream = dynamic_cast<XTokenizer *>(&tokenizer);
    // The block is still consumed through its closing tag, so that the caller goes on reading
    // after it.
    if (!stream) {
        // Content is read from the older object text only; elsewhere the
        // block is passed over.
        for (QString token = nextToken(tokenizer, XTokenizer::tagDelimiters());
             token != XTokenizer::endToken() && token != QLatin1String("</Paint");
             token = nextToken(tokenizer, XTokenizer::tagDelimiters())) {
        }
        return nullptr;
    }
    XReadContext local;
    // When the definitions are a reading context, nested definitions and the finished paint land
    // in the same place. Otherwise the nested ones go to the local context, which ends with this
    // call.
    auto *shared = dynamic_cast<XReadContext *>(&definitions);
    XReadContext &context = shared ? *shared : local;
    const XReadContext::Level level(context);

    QString id;
    XComponentPtr content;
    std::optional<QRectF> bounds;
    bool antiAliasing = true;
    const QString &tags = XTokenizer::tagDelimiters();
    for (;;) {
        const QString token = stream->next(tags);
        // End of input closes the block like its end tag, so a cut-off block that already has
        // content still yields a paint.
        if (token == XTokenizer::endToken() || token == QLatin1String("</Paint"))
            break;
        if (token == QLatin1String("<id")) {
            id = stream->next(tags);
        } else if (token == QLatin1String("<Object")) {
            // A null result leaves content read earlier in place.
            if (XComponentPtr element = XObjectReader::readObject(context, *stream))
                content = element;
        } else if (token == QLatin1String("<Group")) {
            if (XComponentPtr group = XObjectReader::readGroup(context, *stream))
                content = group;
        } else if (token == QLatin1String("<Define")) {
            DefinitionGenerator::read(context, *stream);
        } else if (token == QLatin1String("<anchor-bound")) {
            int values[4];
            for (int &value : values) {
                const QString number = stream->next(XTokenizer::tagTokenDelimiters());
                const std::optional<qint32> parsed = NumberParser::parseInt(number);
                if (!parsed)
                    throw FormatException(QStringLiteral("Not an integer in <anchor-bound: \"%1\"").arg(number));
                value = *parsed;
            }
            // The values 5 5 40 20 give a rectangle 40 wide and 20 high at (5, 5); 5 5 40 0 leaves
            // the bounds as they were.
            if (values[2] > 0 && values[3] > 0)
                bounds = QRectF(values[0], values[1], values[2], values[3]);
        } else if (token == QLatin1String("<alpha")) {
            stream->next(tags);
        } else if (token == QLatin1String("<antiAliasing/")) {
            antiAliasing = true;
        } else if (token == QLatin1String("<antiAliasingOff/")) {
            antiAliasing = false;
        }
    }
    if (!content)
        return nullptr;
    // The factory's result is tested first because define dereferences it.
    PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(XPatternPaintParam(content, bounds, antiAliasing));
    return paint ? define(paint, id, definitions) : nullptr;
}
