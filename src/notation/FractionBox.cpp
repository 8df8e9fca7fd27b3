/*
 * Parses the groups of a fraction into two separate run lists, places them above and below the
 * axis and adds them to the main list with a bar. The parse loop reads tokens until the fraction's
 * group closes and hands nested groups to the boxes that the registry finds, all on the same
 * tokenizer. Vertical placing happens here, after both parts are complete; horizontal centring is
 * left to the bar, which is given the same runs.
 */
#include "notation/FractionBox.h"

#include "notation/FractionBar.h"
#include "notation/MarkupAttributeParser.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationParseState.h"
#include "notation/RunRange.h"
#include "util/TextEngine.h"
#include "util/TransformUtil.h"

namespace {

const QString Tspan = QStringLiteral("tspan");
const QString SmallFraction = QStringLiteral("sfrac");

void addOffsets(const TextRunList &runs, qreal dx, qreal dy)
{
    for (const TextRunPtr &run : runs) {
        run->setXOffset(run->getXOffset() + dx);
        run->setYOffset(run->getYOffset() + dy);
    }
}

} // namespace

FractionBox::FractionBox(bool smallFraction)
    : m_smallFraction(smallFraction)
{
}

const FractionBox &FractionBox::getInstance()
{
    static const FractionBox instance(false);
    return instance;
}

const NotationBox &FractionBox::select(const QString &keyword) const
{
    static const FractionBox small(true);
    return keyword == SmallFraction ? small : getInstance();
}

std::optional<QTransform> FractionBox::childContext(const TextFont &font,
                                                    const std::optional<QTransform> &parentContext) const
{
    Q_UNUSED(font);
    if (!parentContext)
        return QTransform();
    return QTransform::fromScale(parentContext->m11(), parentContext->m22());
}

std::optional<QTransform> FractionBox::fractionContext(const std::optional<QTransform> &context) const
{
    if (!m_smallFraction)
        return context;
    QTransform scaled = context.value_or(QTransform());
    const float s = float(scaled.m11());
    // A parent scale of 1 gives the factor 0.667. At 0.667 the product would be 0.445, so the
    // factor becomes about 0.825 and the total 0.55. A parent at 0.5 gets 1.1, which enlarges it
    // to the same least size.
    const float factor = s * SMALL_SCALE >= LEAST_SCALE ? SMALL_SCALE : LEAST_SCALE / s;
    TransformUtil::scale(scaled, factor, factor);
    return scaled;
}

// The caller must pass as first the index at which the part will be appended: with first 5, the
// part's third run gets index 7.
void FractionBox::prepare(TextRunList &part, qsizetype first)
{
    for (qsizetype i = 0; i < part.size(); ++i) {
        TextRun &run = *part.at(i);
        run.setIndex(int(first + i));
        run.invalidate();
        run.setBreakable(false);
    }
}

int FractionBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                       std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                       NotationParseState &state) const
{
    // Lives until parse returns, so it also spans the parse calls of the nested boxes below.
    const NotationParseState::Nesting nesting(state);
    const NotationBoxRegistry &registry = NotationBoxRegistry::getInstance();
    MarkupTokenizer &tokens = state.tokenizer();
    const bool math = attributes && attributes->getBool(QStringLiteral("m")).value_or(false);
    const std::optional<QTransform> fraction = fractionContext(context);
    const std::optional<QTransform> partContext = childContext(font, fraction);
    // A closing token ends the fraction only when its depth is not above this value; deeper ones
    // belong to groups inside.
    const int depth0 = tokens.depth();

    const TextRunPtr start = createRun(fraction, font, attributes, QString(), *this);
    state.append(runs, start, prevRun, false);

    // The numerator, then the denominator, each in a list of its own.
    TextRunList parts[2];
    // The next slot to fill. A keyword that arrives when this is 2 is caught before a box parses
    // it, so parts is not written past its end.
    int found = 0;
    bool closed = false;
    tokens.setMathMode(math);
    while (!closed && tokens.next() != MarkupTokenizer::END) {
        if (tokens.type() == MarkupTokenizer::CLOSE) {
            closed = tokens.depth() <= depth0;
        } else if (tokens.type() == MarkupTokenizer::KEYWORD && found == 2) {
            // A further group ends the fraction: the rest of its group is
            // passed over.
            while (tokens.next() != MarkupTokenizer::END) {
                if (tokens.type() == MarkupTokenizer::CLOSE && tokens.depth() <= depth0)
                    break;
            }
            closed = true;
        } else if (tokens.type() == MarkupTokenizer::KEYWORD && !state.atNestingLimit()) {
            const NotationBox *box = registry.lookup(tokens.keyword());
            // The box decides how its attributes are read, so the lookup has to come before they
            // are taken from the tokenizer.
            const MarkupAttributeParser &parser = box ? box->attributeParser() : MarkupAttributeParser::getInstance();
            std::optional<MarkupAttributeMap> inner = nestedAttributes(attributes, tokens.parseAttributes(parser));
            // An unknown keyword is handled as a plain span, so its content can still become a
            // part.
            if (!box)
                box = registry.lookup(Tspan);
            if (box) {
                TextRunList part;
                auto lead = std::make_shared<TextRun>();
                // Must come before the parse call, which moves inner away.
                if (const std::optional<TextFont> own = NotationBoxRegistry::fontFromAttributes(font, inner))
                    lead->setFont(own);
                NotationBoxRegistry::applyContext(partContext, font, *lead);
                state.append(part, lead, start.get(), true);
                const int count = box->parse(partContext, font, part, std::move(inner), lead.get(), state);
                box->takeLastRun(lead.get(), state);
                // A group that returns 0 is dropped together with its lead run and uses up no
                // slot, so the group after it can still become the numerator.
                if (count > 0)
                    parts[found++] = std::move(part);
            }
        } else if (tokens.type() == MarkupTokenizer::KEYWORD) {
            // Read flat: what it holds is passed over as text is.
            state.warnNestingLimit();
        }
        // Nested boxes share the tokenizer and can leave another mode behind, so the fraction's
        // own is set again before the next token is read.
        tokens.setMathMode(math);
    }

    TextRunList &numerator = parts[0];
    TextRunList &denominator = parts[1];
    // Slots fill in order, so without a numerator there is no denominator either, and the start
    // run is the only one added.
    if (numerator.isEmpty()) {
        state.setLastRun(start.get());
        return 1;
    }

    // Measured where the parse left them, before anything moves.
    const RunRange::VerticalExtents numeratorRange = RunRange::measureVertical(font, numerator.size(), 0, numerator);
    const RunRange::VerticalExtents denominatorRange =
        RunRange::measureVertical(font, denominator.size(), 0, denominator);
    const TextMetrics letters = TextEngine::lineMetrics(font);
    qreal axis = AXIS * letters.ascent;
    qreal tx = 0.0;
    qreal ty = 0.0;
    if (fraction) {
        // The letters are measured in the unscaled font, so the axis has to follow the context's
        // scale.
        axis *= fraction->m11();
        tx = fraction->dx();
        ty = fraction->dy();
    }
    prepare(numerator, runs.size());
    // Negative offsets go up. Without a context, an axis of 9, descent 4 and leading 1 give -15;
    // the lowest descent then ends at -11, 2 above the axis.
    addOffsets(numerator, tx, ty - axis - numeratorRange.maxDescent - numeratorRange.maxLeading - 1.0);
    prepare(denominator, runs.size() + numerator.size());
    // With the same axis, a letter leading of 1 and an ascent of 18, the shift is 10, which puts
    // the top of the denominator at -8, 1 below the axis.
    addOffsets(denominator, tx, ty - axis + letters.leading + denominatorRange.maxAscent);
    runs.append(numerator);
    runs.append(denominator);

    const auto bar = std::make_shared<FractionBar>(numerator, denominator);
    NotationBoxRegistry::applyAttributes(true, font, *bar, attributes);
    state.append(runs, bar, start.get(), true);
    // The end run gets none of the group's attributes.
    std::optional<MarkupAttributeMap> none;
    const TextRunPtr end = NotationBoxRegistry::createRun(fraction, font, none, QString());
    state.append(runs, end, bar.get(), false);
    state.setLastRun(end.get());
    // The 3 are the start run, the bar and the end run: parts of 2 and 3 runs return 8.
    return int(numerator.size() + denominator.size() + 3);
}
