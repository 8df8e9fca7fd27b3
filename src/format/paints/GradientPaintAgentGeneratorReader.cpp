/*
 * Reads a gradient block by collecting its points, colours, offsets and cycle method in any order,
 * and builds the paint only when the block has ended. Colours and offsets go into two separate
 * lists that are paired by position, so they must end up equally long. The generator given at
 * construction decides whether linear or radial parameters are made, and the finished paint is
 * defined under the id that was read.
 */
#include "format/paints/GradientPaintAgentGeneratorReader.h"

#include "paint/LinearGradientPaintAgent.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/RadialGradientPaintParam.h"
#include "util/DefinitionTable.h"
#include "util/FormatException.h"
#include "util/NumberParser.h"
#include "util/XTokenizer.h"

#include <QColor>
#include <QList>
#include <QPointF>

namespace {

// Throws on any token that is no finite number, which also ends the reading of the whole block.
float readNumber(StringTokenizer &tokenizer)
{
    const QString token =
        PaintAgentGeneratorReader::nextToken(tokenizer, GradientPaintAgentGeneratorReader::delimiters());
    const std::optional<float> value = NumberParser::parseFiniteFloat(token);
    if (!value)
        throw FormatException(QStringLiteral("Not a number: \"%1\"").arg(token));
    return *value;
}

// x is read first, in its own statement, because the order of evaluating call arguments is not
// fixed. "100,0" gives (100, 0), the comma being a delimiter.
QPointF readPoint(StringTokenizer &tokenizer)
{
    const float x = readNumber(tokenizer);
    const float y = readNumber(tokenizer);
    return QPointF(x, y);
}

// The components up to `closingTag`: red, green, blue and alpha in that
// order, 255 for the ones not given; more than four are passed over.
QColor readColor(StringTokenizer &tokenizer, QLatin1String closingTag)
{
    // Components not given keep 255, so "255 255 255" gives opaque white and an empty colour does
    // too.
    int components[4] = {255, 255, 255, 255};
    int count = 0;
    for (;;) {
        const QString token =
        PaintAgentGeneratorReader::nextToken(tokenizer, GradientPaintAgentGeneratorReader::delimiters());
        if (token == closingTag || token == XTokenizer::endToken())
            break;
        // "rgba(0,0,0,255)" arrives as "rgba", "0", "0", "0", "255"; the word itself carries no
        // value.
        if (token == QLatin1String("rgba"))
            continue;
        const std::optional<qint32> value = NumberParser::parseInt(token);
        if (!value)
            throw FormatException(QStringLiteral("Not a colour component: \"%1\"").arg(token));
        if (*value < 0 || *value > 255)
            throw FormatException(QStringLiteral("Colour component out of range 0..255: %1").arg(token));
        // Numbers past the fourth are still checked for range above, though they are not stored.
        if (count < 4)
            components[count++] = *value;
    }
    return QColor(components[0], components[1], components[2], components[3]);
}

} // namespace

// The generator must not be null: read uses it without a check.
GradientPaintAgentGeneratorReader::GradientPaintAgentGeneratorReader(
    std::shared_ptr<const PaintAgentGenerator> generator)
    : m_generator(std::move(generator))
{
}

// "<" is not among them, so tags keep it and can be told from values, while ">" is dropped and
// "<id>" reads like "<id".
const QString &GradientPaintAgentGeneratorReader::delimiters()
{
    static const QString delimiters = QStringLiteral(" \t\r\n(,)>");
    return delimiters;
}

PaintAgentPtr GradientPaintAgentGeneratorReader::read(StringTokenizer &tokenizer, DefinitionTable &definitions) const
{
    QString id;
    // These points stay in force when the block gives none.
    QPointF start(0, 0);
    QPointF end(1, 1);
    std::optional<QPointF> focus;
    // 0 is pad, 1 reflect and 2 repeat; the last such tag in the block wins.
    int cycleMethod = 0;
    QList<QColor> colors;
    QList<float> fractions;

    for (;;) {
        const QString token = nextToken(tokenizer, delimiters());
        if (token == XTokenizer::endToken() || token == QLatin1String("</Paint"))
            break;
        if (token == QLatin1String("<id")) {
            id = nextToken(tokenizer, delimiters());
        } else if (token == QLatin1String("<stop-color")) {
            colors.append(readColor(tokenizer, QLatin1String("</stop-color")));
        } else if (token == QLatin1String("<stop-offset")) {
            fractions.append(readNumber(tokenizer));
        } else if (token == QLatin1String("<start-point")) {
            start = readPoint(tokenizer);
        } else if (token == QLatin1String("<end-point")) {
            end = readPoint(tokenizer);
        } else if (token == QLatin1String("<focus-point")) {
            focus = readPoint(tokenizer);
        } else if (token == QLatin1String("<pad/")) {
            cycleMethod = 0;
        } else if (token == QLatin1String("<reflect/")) {
            cycleMethod = 1;
        } else if (token == QLatin1String("<repeat/")) {
            cycleMethod = 2;
        } else if (token == QLatin1String("<alpha")) {
            // The number is still taken and checked, so a malformed one throws here too.
            readNumber(tokenizer); // paints carry no opacity of their own
        } else if (token == QLatin1String("<start-color")) {
            colors.append(readColor(tokenizer, QLatin1String("</start-color")));
            // A start colour brings its own offset 0, as an end colour brings 1, so neither needs
            // a "<stop-offset".
            fractions.append(0.0f);
        } else if (token == QLatin1String("<end-color")) {
            colors.append(readColor(tokenizer, QLatin1String("</end-color")));
            fractions.append(1.0f);
        }
    }

    // Two "<stop-color" with one "<stop-offset" give sizes 2 and 1, so no paint is made.
    if (colors.size() != fractions.size() || colors.size() < 2)
        return nullptr;
    // The coordinates were read as floats, so narrowing them back loses nothing.
    const auto sx = static_cast<float>(start.x());
    const auto sy = static_cast<float>(start.y());
    const auto ex = static_cast<float>(end.x());
    const auto ey = static_cast<float>(end.y());
    PaintAgentPtr paint;
    // Each kind other than the linear one gets radial parameters.
    if (m_generator->getKind() == LinearGradientPaintAgent::kind())
        paint = m_generator->createPaintAgent(
            LinearGradientPaintParam(sx, sy, ex, ey, focus, colors, fractions, cycleMethod));
    else
        paint = m_generator->createPaintAgent(
            RadialGradientPaintParam(sx, sy, ex, ey, focus, colors, fractions, cycleMethod));
    // A generator that returns null leaves the definitions untouched.
    return paint ? define(paint, id, definitions) : nullptr;
}
