/*
 * Parses the group of an extensible arrow into two separate label lists, over and under, and then
 * puts them into the run list. The result stands in a fixed order: an empty start run, the lower
 * label, the upper label, the arrow and an empty end run. Both labels and the arrow are appended
 * with the start run as predecessor. The labels get their vertical places here, while their
 * horizontal centring waits for ExtArrow::build.
 */
#include "notation/ExtArrowBox.h"

#include "notation/ExtArrow.h"
#include "notation/MarkupAttributeParser.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationParseState.h"
#include "notation/RunRange.h"
#include "notation/SymbolRunFactory.h"
#include "util/TextEngine.h"

#include <algorithm>

namespace {

const QString Tspan = QStringLiteral("tspan");
const QString Sub = QStringLiteral("sub");

// Readies a label for the main list. The argument first is the index its first run will get there,
// so this must run before the label is appended.
void prepare(TextRunList &label, qsizetype first, qreal dx, qreal dy)
{
    for (qsizetype i = 0; i < label.size(); ++i) {
        TextRun &run = *label.at(i);
        run.setIndex(int(first + i));
        run.invalidate();
        run.setBreakable(false);
        run.setXOffset(run.getXOffset() + dx);
        run.setYOffset(run.getYOffset() + dy);
    }
}

// A label list led by an empty run attached to start.
TextRunList startLabel(const std::optional<QTransform> &labelContext, const TextFont &font,
                       const std::optional<MarkupAttributeMap> &attributes, TextRun *start, NotationParseState &state)
{
    // The lead keeps the list from being empty during the parse: first() is valid, and a size of 1
    // means that nothing was added yet.
    TextRunList label;
    auto lead = std::make_shared<TextRun>();
    if (const std::optional<TextFont> own = NotationBoxRegistry::fontFromAttributes(font, attributes))
        lead->setFont(own);
    NotationBoxRegistry::applyContext(labelContext, font, *lead);
    state.append(label, lead, start, true);
    return label;
}

} // namespace

ExtArrowBox::ExtArrowBox(std::optional<int> arrowKind, bool hasHeads)
    : m_arrowKind(arrowKind)
    , m_hasHeads(hasHeads)
{
}

const ExtArrowBox &ExtArrowBox::getInstance()
{
    static const ExtArrowBox instance(ExtArrow::RIGHT, true);
    return instance;
}

const QStringList &ExtArrowBox::keywords()
{
    static const QStringList names{QStringLiteral("xrarrow"), QStringLiteral("xlarrow"), QStringLiteral("xlrarrow"),
                                   QStringLiteral("xline")};
    return names;
}

const NotationBox &ExtArrowBox::select(const QString &keyword) const
{
    static const ExtArrowBox left(ExtArrow::LEFT, true);
    static const ExtArrowBox both(ExtArrow::BOTH, true);
    static const ExtArrowBox line(std::nullopt, false);
    if (keyword == u"xlarrow")
        return left;
    if (keyword == u"xlrarrow")
        return both;
    if (keyword == u"xline")
        return line;
    return getInstance();
}

std::optional<QTransform> ExtArrowBox::childContext(const TextFont &font,
                                                    const std::optional<QTransform> &parentContext) const
{
    Q_UNUSED(font);
    float scale = SCALE;
    // Only the scale is taken over from the parent; its translation is dropped here, and parse
    // adds it to the labels' offsets.
    if (parentContext)
        scale = std::max(float(parentContext->m11()) * SCALE, LEAST_SCALE);
    return QTransform::fromScale(scale, scale);
}

int ExtArrowBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                       std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                       NotationParseState &state) const
{
    const NotationParseState::Nesting nesting(state);
    const NotationBoxRegistry &registry = NotationBoxRegistry::getInstance();
    MarkupTokenizer &tokens = state.tokenizer();
    // The plain line has no kind of its own and takes the one in the state. The kind in use is
    // stored back for later parses.
    const int arrowKind = m_arrowKind.value_or(state.getExtArrowKind());
    state.setExtArrowKind(arrowKind);
    const bool math = attributes && attributes->getBool(QStringLiteral("m")).value_or(false);
    const TextFont mathFont(font.family(), font.isBold(), true, font.size());
    const std::optional<float> length = attributes ? attributes->getFloat(QStringLiteral("length")) : std::nullopt;
    const TextFont ownFont = NotationBoxRegistry::fontFromAttributes(font, attributes).value_or(font);
    const std::optional<QTransform> labelContext = childContext(ownFont, context);
    const int depth0 = tokens.depth();

    const TextRunPtr start = createRun(context, font, attributes, QString(), *this);
    state.append(runs, start, prevRun, false);

    TextRunList over = startLabel(labelContext, font, attributes, start.get(), state);
    TextRunList under;
    bool hasUnder = false;
    TextRun *prev = over.first().get();
    const auto appendOver = [&](const TextRunPtr &run) {
        state.append(over, run, prev, false);
        prev = run.get();
    };

    tokens.setMathMode(math);
    bool closed = false;
    while (!closed && tokens.next() != MarkupTokenizer::END) {
        switch (tokens.type()) {
        case MarkupTokenizer::TEXT:
            appendOver(createRun(context, font, attributes, tokens.value(), *this));
            break;
        case MarkupTokenizer::MATH_LETTERS: {
            // Letters take mathFont unless the attributes name a font.
            const bool styled = NotationBoxRegistry::fontFromAttributes(font, attributes).has_value();
            TextRunPtr run = createRun(context, styled ? font : mathFont, attributes, tokens.value(), *this);
            if (!run->getFont())
                run->setFont(mathFont);
            appendOver(run);
            break;
        }
        case MarkupTokenizer::SYMBOL: {
            const TextFont symbolFont = NotationBoxRegistry::fontFromAttributes(font, attributes).value_or(font);
            appendOver(SymbolRunFactory::create(childContext(symbolFont, context), symbolFont, attributes,
                                                tokens.value()));
            // This empty run in the group's own context becomes prev, so what comes next follows
            // it and not the symbol with its smaller scale.
            appendOver(createRun(context, font, attributes, QString(), *this));
            break;
        }
        case MarkupTokenizer::KEYWORD: {
            // At the limit no box parses the keyword's group; the loop goes on with the next
            // token.
            if (state.atNestingLimit()) {
                state.warnNestingLimit();
                break;
            }
            const QString keyword = tokens.keyword();
            const NotationBox *box = registry.lookup(keyword);
            const MarkupAttributeParser &parser = box ? box->attributeParser() : MarkupAttributeParser::getInstance();
            std::optional<MarkupAttributeMap> inner = nestedAttributes(attributes, tokens.parseAttributes(parser));
            // In "\xrarrow{\sub{a}b}" the a goes under the arrow and the b over it. Once the upper
            // label has content, or a lower one exists, a subscript is an ordinary script of the
            // upper label.
            if (keyword == Sub && !hasUnder && over.size() == 1) {
                // A subscript before anything else is the label under the
                // arrow, a plain group of its own.
                if (const NotationBox *span = registry.lookup(Tspan)) {
                    hasUnder = true;
                    under = startLabel(labelContext, font, inner, start.get(), state);
                    TextRun *lead = under.first().get();
                    span->parse(labelContext, font, under, std::move(inner), lead, state);
                    // The returned run is not needed, as nothing more is added to this label.
                    span->takeLastRun(lead, state);
                }
                break;
            }
            // An unknown keyword shows its name as text, and its group is then parsed as a plain
            // one.
            if (!box) {
                appendOver(createRun(context, font, attributes, keyword, *this));
                box = registry.lookup(Tspan);
                if (!box)
                    break;
            }
            const int count = box->parse(labelContext, font, over, std::move(inner), prev, state);
            TextRun *last = box->takeLastRun(prev, state);
            // A box that added nothing leaves prev as it was, so the next run still follows the
            // last one in the label.
            if (count > 0 && last)
                prev = last;
            break;
        }
        case MarkupTokenizer::CLOSE:
            // A close that leaves the depth above that on entry belongs to a group inside the
            // label and does not end it.
            closed = tokens.depth() <= depth0;
            break;
        default:
            break;
        }
        // A nested parse may have switched the mode, as this one does, so it is set again before
        // the next token is read.
        tokens.setMathMode(math);
    }

    // The labels stand in the list before the arrow, at the fraction's
    // places about an axis a little lower.
    const TextMetrics letters = TextEngine::lineMetrics(font);
    qreal axis = AXIS * letters.ascent;
    qreal tx = 0.0;
    qreal ty = 0.0;
    // The labels' context has only a scale, so the outer context's scale of the axis and its
    // translation are applied by hand.
    if (context) {
        axis *= context->m11();
        tx = context->dx();
        ty = context->dy();
    }
    // Only the lead is there, so there is no upper label; ExtArrow tells this by the empty list.
    if (over.size() == 1)
        over.clear();
    if (hasUnder) {
        const RunRange::VerticalExtents range = RunRange::measureVertical(font, under.size(), 0, under);
        // With an axis of 3, leading 1 and ascent 7 the baseline moves 5 down, which puts the
        // label's top 1 below the axis.
        prepare(under, runs.size(), tx, ty - axis + letters.leading + range.maxAscent);
        runs.append(under);
    }
    if (!over.isEmpty()) {
        const RunRange::VerticalExtents range = RunRange::measureVertical(font, over.size(), 0, over);
        // With an axis of 3, descent 2 and leading 1 the baseline moves 7 up, which leaves 2
        // between the label's descent and the axis.
        prepare(over, runs.size(), tx, ty - axis - range.maxDescent - range.maxLeading - 1.0);
        runs.append(over);
    }

    // The arrow must get the lists after they are prepared and cleared, since its build goes by
    // which of them are empty.
    const auto arrow = std::make_shared<ExtArrow>(m_hasHeads, arrowKind, under, over);
    NotationBoxRegistry::applyAttributes(true, font, *arrow, attributes);
    if (length)
        arrow->setMinLength(*length);
    // Following start and not the labels, the arrow begins where they begin; its build takes the
    // length from that common origin.
    state.append(runs, arrow, start.get(), true);
    std::optional<MarkupAttributeMap> none;
    const TextRunPtr end = NotationBoxRegistry::createRun(context, font, none, QString());
    state.append(runs, end, arrow.get(), false);
    // What comes after the group continues from the empty end run, in the outer context, and not
    // from the arrow.
    state.setLastRun(end.get());
    // The 3 stands for the start run, the arrow and the end run. The leads count as label runs:
    // one text over the arrow and nothing under it gives 2 + 3 = 5.
    return int(under.size() + over.size() + 3);
}
