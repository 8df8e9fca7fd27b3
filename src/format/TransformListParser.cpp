/*
 * Reads a transform list into one matrix. The text is cut into tokens that include the separators,
 * and parseList walks them with one index that it shares with readNumbers. Each known operation
 * takes its numbers and is concatenated onto the result. Errors travel as FormatException up to
 * transform, which turns them into a warning, so callers of parseList must handle the exception
 * themselves.
 */
#include "format/TransformListParser.h"

#include "format/ReadContext.h"
#include "format/ValueNumbers.h"
#include "format/ValueTokens.h"
#include "util/FormatException.h"
#include "util/TransformUtil.h"

#include <QList>

#include <cmath>
#include <numbers>

namespace {

// The parentheses are separators too, so "(" is passed over like a blank, while ")" still arrives
// as a token that can end an operation.
constexpr QStringView SEPARATORS = u" ,\t\r\n();";
constexpr double DEGREES_TO_RADIANS = std::numbers::pi / 180.0;

bool isSeparator(QStringView token)
{
    return token.size() == 1 && SEPARATORS.contains(token.at(0));
}

// The numbers of one operation, from the token after its name up to ")" or
// the end, at most `limit` of them (-1: all); `at` moves past what was read.
QList<double> readNumbers(const QList<QStringView> &tokens, qsizetype &at, int limit)
{
    // The closing ")" is left unread, and so are numbers beyond the limit; parseList then meets
    // them as words it does not know and passes over them. For "rotate(90)" the loop passes "(",
    // reads 90 and stops at ")". A word where a number is expected throws.
    QList<double> numbers;
    while (at < tokens.size() && (limit < 0 || numbers.size() < limit)) {
        const QStringView token = tokens.at(at);
        if (token == u")")
            break;
        ++at;
        if (!isSeparator(token))
            numbers.append(ValueNumbers::toDouble(token));
    }
    return numbers;
}

double numberAt(const QList<double> &numbers, qsizetype index, double fallback)
{
    return index < numbers.size() ? numbers.at(index) : fallback;
}

bool isFinite(const QTransform &t)
{
    return std::isfinite(t.m11()) && std::isfinite(t.m12()) && std::isfinite(t.m21())
           && std::isfinite(t.m22()) && std::isfinite(t.dx()) && std::isfinite(t.dy());
}

} // namespace

ReadValue TransformListParser::parse(ReadContext &context, const QString &text) const
{
    return ReadValue::of(transform(context, text));
}

QTransform TransformListParser::transform(ReadContext &context, const QString &text)
{
    // One bad operation discards the whole list, including the operations before it.
    try {
        return parseList(text);
    } catch (const FormatException &failure) {
        context.warn(QStringLiteral("The transform \"%1\" is ignored: %2").arg(text, failure.message()));
        return QTransform();
    }
}

QTransform TransformListParser::parseList(const QString &text)
{
    QTransform result;
    const QList<QStringView> tokens = ValueTokens::splitKeepingSeparators(text, SEPARATORS);
    qsizetype at = 0;
    while (at < tokens.size()) {
        // The index moves on at least once per round, so unknown words cannot stall the loop.
        const QStringView name = tokens.at(at++);
        if (name == u"matrix") {
            // Read without a limit so that a seventh number is noticed and refused.
            const QList<double> n = readNumbers(tokens, at, -1);
            if (n.size() != 6)
                throw FormatException(QStringLiteral("invalid transform matrix."));
            TransformUtil::concatenate(result, QTransform(n[0], n[1], n[2], n[3], n[4], n[5]));
        } else if (name == u"translate") {
            const QList<double> n = readNumbers(tokens, at, 2);
            TransformUtil::translate(result, numberAt(n, 0, 0.0), numberAt(n, 1, 0.0));
        } else if (name == u"rotate") {
            // Missing values count as 0: "rotate(90)" turns about the origin, "rotate(90, 10, 20)"
            // about (10, 20).
            const QList<double> n = readNumbers(tokens, at, 3);
            TransformUtil::rotate(result, numberAt(n, 0, 0.0) * DEGREES_TO_RADIANS, numberAt(n, 1, 0.0),
                                  numberAt(n, 2, 0.0));
        } else if (name == u"scale") {
            const QList<double> n = readNumbers(tokens, at, 2);
            // A single factor serves both axes: "scale(2)" gives 2 and 2, "scale()" gives 1 and 1.
            const double sx = numberAt(n, 0, 1.0);
            TransformUtil::scale(result, sx, numberAt(n, 1, sx));
        } else if (name == u"skewX") {
            const QList<double> n = readNumbers(tokens, at, 1);
            TransformUtil::shear(result, std::tan(numberAt(n, 0, 0.0) * DEGREES_TO_RADIANS), 0.0);
        } else if (name == u"skewY") {
            const QList<double> n = readNumbers(tokens, at, 1);
            TransformUtil::shear(result, 0.0, std::tan(numberAt(n, 0, 0.0) * DEGREES_TO_RADIANS));
        }
    }
    // Finite numbers can still overflow when multiplied: nine times "scale(1e38)" exceeds the
    // range of a double.
    if (!isFinite(result))
        throw FormatException(QStringLiteral("the transform is not finite."));
    return result;
}
