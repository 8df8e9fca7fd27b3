/*
 * Reads a colour block token by token, remembering the name until "<rgba" supplies the four
 * components, then defines the paint under that name and returns at once. The name must therefore
 * come before "<rgba", and "</Color" is still unread after a successful read.
 */
#include "format/paints/ColorPaintAgentGeneratorReader.h"

#include "paint/ColorPaintAgent.h"
#include "util/DefinitionTable.h"
#include "util/FormatException.h"
#include "util/NumberParser.h"
#include "util/XTokenizer.h"

namespace {

// Takes exactly one token. A list that is too short, such as "<rgba 255 0 0 </Color", throws
// because the closing tag is read as the fourth component.
int readComponent(StringTokenizer &tokenizer)
{
    const QString token = PaintAgentGeneratorReader::nextToken(tokenizer, XTokenizer::tagDelimiters());
    const std::optional<qint32> value = NumberParser::parseInt(token);
    if (!value)
        throw FormatException(QStringLiteral("Not a colour component: \"%1\"").arg(token));
    if (*value < 0 || *value > 255)
        throw FormatException(QStringLiteral("Colour component out of range 0..255: %1").arg(token));
    return *value;
}

} // namespace

PaintAgentPtr ColorPaintAgentGeneratorReader::read(StringTokenizer &tokenizer, DefinitionTable &definitions) const
{
    const QString &delimiters = XTokenizer::tagDelimiters();
    QString id;
    for (;;) {
        const QString token = nextToken(tokenizer, delimiters);
        if (token == XTokenizer::endToken() || token == QLatin1String("</Color"))
            return nullptr;
        if (token == QLatin1String("<id")) {
            id = nextToken(tokenizer, delimiters);
        } else if (token == QLatin1String("<rgba")) {
            // Separate statements fix the reading order; C++ leaves the order of evaluating call
            // arguments open, so calls inside QColor(...) could swap components.
            const int red = readComponent(tokenizer);
            const int green = readComponent(tokenizer);
            const int blue = readComponent(tokenizer);
            const int alpha = readComponent(tokenizer);
            return define(std::make_shared<ColorPaintAgent>(QColor(red, green, blue, alpha)), id, definitions);
        }
    }
}
