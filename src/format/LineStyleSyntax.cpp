/*
 * Translates between the format's line style words and the stroke constants, reads dash lists, and
 * creates strokes from values that a document supplied. Parsing is lenient and leaves negative
 * numbers in place; createStroke is the step that refuses them, with a warning instead of an
 * exception.
 */
#include "format/LineStyleSyntax.h"

#include "format/ReadContext.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/NumberParser.h"
#include "util/StellarcException.h"

namespace {

bool isDashSeparator(QChar c)
{
    return c == u' ' || c == u',' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Why the stroke would refuse the record, or a null text.
QString refusal(const BasicStrokeParam &param)
{
    // The negated comparison also refuses NaN, which a plain "less than 0" test would let through.
    if (!(param.getWidth() >= 0.0f))
        return QStringLiteral("negative line width");
    // The phase is checked just for dashed lines: an offset of -1 on a solid line passes.
    if (const auto &dashes = param.getDashArray()) {
        for (float dash : *dashes) {
            if (!(dash >= 0.0f))
                return QStringLiteral("negative dash length");
        }
        if (!(param.getDashPhase() >= 0.0f))
            return QStringLiteral("negative dash offset");
    }
    return QString();
}

} // namespace

std::optional<int> LineStyleSyntax::capOf(QStringView text)
{
    if (text == u"butt")
        return GenericStroke::CAP_BUTT;
    if (text == u"round")
        return GenericStroke::CAP_ROUND;
    if (text == u"square")
        return GenericStroke::CAP_SQUARE;
    return std::nullopt;
}

std::optional<int> LineStyleSyntax::joinOf(QStringView text)
{
    if (text == u"miter")
        return GenericStroke::JOIN_MITER;
    if (text == u"round")
        return GenericStroke::JOIN_ROUND;
    if (text == u"bevel")
        return GenericStroke::JOIN_BEVEL;
    return std::nullopt;
}

// A value that is none of the known caps is written as "butt"; joinText falls back to "miter" in
// the same way.
QString LineStyleSyntax::capText(int cap)
{
    switch (cap) {
    case GenericStroke::CAP_ROUND: return QStringLiteral("round");
    case GenericStroke::CAP_SQUARE: return QStringLiteral("square");
    default: return QStringLiteral("butt");
    }
}

QString LineStyleSyntax::joinText(int join)
{
    switch (join) {
    case GenericStroke::JOIN_ROUND: return QStringLiteral("round");
    case GenericStroke::JOIN_BEVEL: return QStringLiteral("bevel");
    default: return QStringLiteral("miter");
    }
}

std::optional<QList<float>> LineStyleSyntax::dashArrayOf(QStringView text)
{
    if (NumberParser::trim(text) == u"none")
        return std::nullopt;
    QList<float> dashes;
    bool anyLength = false;
    qsizetype start = 0;
    // Runs one step past the end so that the last entry is closed without a separator after it.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isDashSeparator(text.at(i)))
            continue;
        // Neighbouring separators give no entry: in "5, 3" the blank after the comma finds i equal
        // to start, so the list is 5 and 3.
        if (i > start) {
            const float dash = NumberParser::parseFiniteFloat(text.sliced(start, i - start)).value_or(0.0f);
            // "4 x 2" gives 4, 0, 2, while "0 0" leaves this false and so means a solid line.
            anyLength = anyLength || dash != 0.0f;
            dashes.append(dash);
        }
        start = i + 1;
    }
    if (!anyLength)
        return std::nullopt;
    return dashes;
}

GenericStrokePtr LineStyleSyntax::createStroke(ReadContext &context, const BasicStrokeParam &param,
                                               const QString &what)
{
    // Checked first to give a specific reason; a StellarcException from the factory supplies its
    // own message instead.
    QString reason = refusal(param);
    if (reason.isEmpty()) {
        try {
            return StrokeFactory::createStroke(param);
        } catch (const StellarcException &failure) {
            reason = failure.message();
        }
    }
    context.warn(QStringLiteral("No line style from %1: %2.").arg(what, reason));
    return nullptr;
}
