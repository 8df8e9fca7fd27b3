/*
 * Makes classic strokes, either straight from a record or by parsing a block of the older object
 * text. The parser gathers tag values into local variables that start at the defaults, builds a
 * record from them and sends it through createStroke, so both ways pass the same checks in the
 * stroke's constructor. A parsed stroke is also entered in the definition table under its id.
 */
#include "stroke/BasicStrokeGenerator.h"

#include "stroke/BasicStrokeParam.h"
#include "stroke/MyBasicStroke.h"
#include "util/DefinitionTable.h"
#include "util/FormatException.h"
#include "util/NumberParser.h"
#include "util/XTokenizer.h"

namespace {

// A token that is no finite number throws here, so a damaged value stops the whole read instead of
// quietly leaving the default in place.
float toNumber(const QString &token)
{
    const std::optional<float> value = NumberParser::parseFiniteFloat(token);
    if (!value)
        throw FormatException(QStringLiteral("Not a number: \"%1\"").arg(token));
    return *value;
}

} // namespace

std::shared_ptr<BasicStrokeGenerator> BasicStrokeGenerator::instance()
{
    // The static is built on the first call, and the language guarantees that this happens once
    // even when several threads arrive together.
    static const auto generator = std::make_shared<BasicStrokeGenerator>();
    return generator;
}

BasicStrokeGenerator::BasicStrokeGenerator()
    : m_kind(BasicStrokeParam::kind())
{
}

GenericStrokePtr BasicStrokeGenerator::createStroke(const StrokeParam &param) const
{
    const auto *basic = dynamic_cast<const BasicStrokeParam *>(&param);
    if (!basic)
        throw StellarcException(QStringLiteral("A \"Classic\" stroke needs a classic record, not \"%1\"").arg(param.getKind()));
    return std::make_shared<MyBasicStroke>(*basic);
}

GenericStrokePtr BasicStrokeGenerator::read(StringTokenizer &tokenizer, DefinitionTable &definitions) const
{
    const QString &delimiters = XTokenizer::tagDelimiters();
    const QString &end = XTokenizer::endToken();
    QString id;
    float width = 1.0f;
    int cap = GenericStroke::CAP_BUTT;
    int join = GenericStroke::JOIN_BEVEL;
    // Zero stands for "not given": the record raises it to 1, which is the lowest limit the stroke
    // accepts for a miter join.
    float miterLimit = 0.0f;
    std::optional<QList<float>> dashes;

    // An unknown tag matches no branch, and the values after it are then read as tokens of their
    // own and passed over in the same way.
    for (QString token = nextToken(tokenizer, delimiters); token != end && token != QLatin1String("</LineStyle");
         token = nextToken(tokenizer, delimiters)) {
        if (token == QLatin1String("<id")) {
            id = nextToken(tokenizer, delimiters);
        } else if (token == QLatin1String("<line-width")) {
            width = toNumber(nextToken(tokenizer, delimiters));
        } else if (token == QLatin1String("<line-join")) {
            const QString word = nextToken(tokenizer, delimiters);
            // A word other than these three leaves the join as it was; the cap below is treated
            // alike.
            if (word == QLatin1String("bevel"))
                join = GenericStroke::JOIN_BEVEL;
            else if (word == QLatin1String("miter"))
                join = GenericStroke::JOIN_MITER;
            else if (word == QLatin1String("round"))
                join = GenericStroke::JOIN_ROUND;
        } else if (token == QLatin1String("<line-cap")) {
            const QString word = nextToken(tokenizer, delimiters);
            if (word == QLatin1String("butt"))
                cap = GenericStroke::CAP_BUTT;
            else if (word == QLatin1String("round"))
                cap = GenericStroke::CAP_ROUND;
            else if (word == QLatin1String("square"))
                cap = GenericStroke::CAP_SQUARE;
        } else if (token == QLatin1String("<miter-limit")) {
            miterLimit = toNumber(nextToken(tokenizer, delimiters));
        } else if (token == QLatin1String("<dash-array")) {
            // The list is stored even when the block holds no lengths. An empty list is not a
            // solid line: the stroke's constructor refuses it because it finds no length above
            // zero.
            QList<float> lengths;
            for (QString value = nextToken(tokenizer, delimiters);
                 value != end && value != QLatin1String("</dash-array"); value = nextToken(tokenizer, delimiters))
                lengths.append(toNumber(value));
            dashes = lengths;
        } else if (token == QLatin1String("<dash-phase")) {
            // The phase is read but not used: these blocks always start at 0.
            toNumber(nextToken(tokenizer, delimiters));
        }
    }

    const BasicStrokeParam param(width, cap, join, miterLimit, dashes, 0.0f);
    GenericStrokePtr stroke = createStroke(param);
    // Without an id the stroke keeps its fresh one.
    if (!id.isEmpty())
        stroke->setId(id);
    // This comes after setId, so the table key is the name from the block when there is one.
    definitions.put(stroke->getId(), stroke);
    return stroke;
}

QString BasicStrokeGenerator::getKind() const
{
    return m_kind;
}
