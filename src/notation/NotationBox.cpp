/*
 * Turns one markup group from the token stream into runs appended to a list. parse hands over to
 * parseGroup, whose loop makes the runs for text, letters and symbols itself and, for a keyword,
 * calls the box that parses the nested group from the same tokenizer, so the recursion follows the
 * nesting of the markup. The parse state carries the tokenizer and the last run: parseGroup leaves
 * its last run there, and the caller takes it with takeLastRun right after the parse, before
 * another one replaces it.
 */
#include "notation/NotationBox.h"

#include "notation/MarkupAttributeParser.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationParseState.h"
#include "notation/SymbolRunFactory.h"

#include <algorithm>

namespace {

const QString Tspan = QStringLiteral("tspan");

TextFont italicOf(const TextFont &font)
{
    return TextFont(font.family(), font.isBold(), true, font.size());
}

} // namespace

TextRun *NotationBox::takeLastRun(TextRun *prevRun, NotationParseState &state) const
{
    Q_UNUSED(prevRun);
    return state.takeLastRun();
}

int NotationBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                       std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                       NotationParseState &state) const
{
    return parseGroup(context, font, runs, std::move(attributes), prevRun, state, {});
}

int NotationBox::parseGroup(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                            std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                            NotationParseState &state, const NestedGroupWatcher &watcher,
                            const NestedGroupRouter &router) const
{
    // Lives until the function returns, so every nested parse started from the loop runs inside
    // it.
    const NotationParseState::Nesting nesting(state);
    const NotationBoxRegistry &registry = NotationBoxRegistry::getInstance();
    MarkupTokenizer &tokens = state.tokenizer();
    // Nested groups get the merged attributes, so "m" carries down to them until one sets it for
    // itself.
    const bool math = attributes && attributes->getBool(QStringLiteral("m")).value_or(false);
    const TextFont mathFont = italicOf(font);
    const int depth0 = tokens.depth();

    TextRun *prev = prevRun;
    int added = 0;
    bool first = true;
    // A run the group makes itself; the first may be attached.
    const auto appendOwn = [&](const TextRunPtr &run) {
        // Moving prev along here makes each own run link to the one before it, and added becomes
        // the count the caller gets back.
        state.append(runs, run, prev, first && firstRunAttached());
        first = false;
        prev = run.get();
        ++added;
    };

    // The mode has to be set before the first token is read, as it decides how the tokenizer
    // splits the text.
    tokens.setMathMode(math);
    bool closed = false;
    while (!closed && tokens.next() != MarkupTokenizer::END) {
        switch (tokens.type()) {
        case MarkupTokenizer::TEXT:
            appendOwn(createRun(context, font, attributes, tokens.value(), *this));
            break;
        case MarkupTokenizer::MATH_LETTERS: {
            // Letters are italic unless the attributes give a font; a scaled
            // context scales the italic font.
            const bool styled = NotationBoxRegistry::fontFromAttributes(font, attributes).has_value();
            // Any one of "size", "font", "bold" or "italic" counts as styled; the letters then
            // start from the group's font as it is.
            TextRunPtr run = createRun(context, styled ? font : mathFont, attributes, tokens.value(), *this);
            // The run has a font by now only if the attributes gave one or the context scaled it.
            // Without this step the layout would draw the letters in the element's font.
            if (!run->getFont())
                run->setFont(mathFont);
            appendOwn(run);
            break;
        }
        case MarkupTokenizer::SYMBOL: {
            // The same derived font goes to the child context and to the symbol, so a group's
            // "size" reaches its symbols too.
            const TextFont symbolFont = NotationBoxRegistry::fontFromAttributes(font, attributes).value_or(font);
            appendOwn(SymbolRunFactory::create(childContext(symbolFont, context), symbolFont, attributes,
                                               tokens.value()));
            // The empty run becomes prev, so what follows links to it and not to the shape. A
            // symbol therefore adds two to the count.
            appendOwn(createRun(context, font, attributes, QString(), *this));
            break;
        }
        case MarkupTokenizer::KEYWORD: {
            if (state.atNestingLimit()) {
                // Read flat: its content goes on in this group.
                state.warnNestingLimit();
                break;
            }
            const QString keyword = tokens.keyword();
            const NotationBox *box = registry.lookup(keyword);
            // The attribute text must be read with the parser of the box that will parse the
            // group, and before parse is called, which starts at the group's content.
            const MarkupAttributeParser &parser = box ? box->attributeParser() : MarkupAttributeParser::getInstance();
            const std::optional<MarkupAttributeMap> own = tokens.parseAttributes(parser);
            // own stays as written for the router, while inner also holds what the group hands
            // down.
            std::optional<MarkupAttributeMap> inner = nestedAttributes(attributes, own);
            TextRunList *elsewhere = router ? router(keyword, own, inner, added > 0) : nullptr;
            if (elsewhere && box) {
                box->parse(childContext(font, context), font, *elsewhere, std::move(inner), prev, state);
                // The result is dropped on purpose: the call clears the last run from the state.
                // prev and added stay as they were, so the next run links to the one before the
                // diverted group.
                box->takeLastRun(prev, state);
                break;
            }
            if (!box) {
                // An unknown keyword shows its name; its group is a plain one.
                appendOwn(createRun(context, font, attributes, keyword, *this));
                box = registry.lookup(Tspan);
                if (!box)
                    break;
            }
            // Taken after the name of an unknown keyword was appended, so the range told to the
            // watcher covers the nested group's runs without that name.
            const qsizetype groupStart = runs.size();
            const int count = box->parse(childContext(font, context), font, runs, std::move(inner), prev, state);
            TextRun *last = box->takeLastRun(prev, state);
            if (watcher)
                watcher(keyword, groupStart, runs.size());
            // A group that added nothing leaves prev alone, and the next run links to the run
            // before the group.
            if (count > 0 && last)
                prev = last;
            added += count;
            break;
        }
        case MarkupTokenizer::CLOSE:
            // A deeper close ends a group read flat.
            if (tokens.depth() <= depth0) {
                // The depth test compares with the depth at entry, so only this group's own brace
                // gets here. A group that runs into the end of the markup leaves the loop without
                // this empty run.
                if (tokens.closeAfterNonText())
                    appendOwn(createRun(context, font, attributes, QString(), *this));
                closed = true;
            }
            break;
        default:
            break;
        }
        // A nested parse sets its own mode on the shared tokenizer, so this group's mode is put
        // back before the next token is read.
        tokens.setMathMode(math);
    }
    // If no run was added this is still prevRun, which is why callers check the count as well.
    state.setLastRun(prev);
    return added;
}

std::optional<QTransform> NotationBox::childContext(const TextFont &font,
                                                    const std::optional<QTransform> &parentContext) const
{
    Q_UNUSED(font);
    return parentContext;
}

const NotationBox &NotationBox::select(const QString &keyword) const
{
    Q_UNUSED(keyword);
    return *this;
}

bool NotationBox::firstRunAttached() const
{
    return false;
}

const MarkupAttributeParser &NotationBox::attributeParser() const
{
    return MarkupAttributeParser::getInstance();
}

// The attributes come by reference and lose their position keys here, so a second run from the
// same map is not moved again. The derived font serves only to ask the box for its context; the
// registry gets the plain font and derives again.
TextRunPtr NotationBox::createRun(const std::optional<QTransform> &context, const TextFont &font,
                                  std::optional<MarkupAttributeMap> &attributes, const QString &text,
                                  const NotationBox &box)
{
    const TextFont derived = NotationBoxRegistry::fontFromAttributes(font, attributes).value_or(font);
    return NotationBoxRegistry::createRun(box.childContext(derived, context), font, attributes, text);
}

bool NotationBox::showsContent(const TextRunList &runs, qsizetype start, qsizetype end)
{
    // Both ends are cut to the list: with 4 runs, a start of 6 and an end of 9 both become 4, the
    // range is empty and the answer is false.
    start = std::max<qsizetype>(start, 0);
    end = std::min(end, runs.size());
    return std::any_of(runs.begin() + std::min(start, end), runs.begin() + end,
                       [](const TextRunPtr &run) { return run->isSymbolShape() || !run->getText().isEmpty(); });
}

std::optional<MarkupAttributeMap> NotationBox::nestedAttributes(const std::optional<MarkupAttributeMap> &attributes,
                                                                std::optional<MarkupAttributeMap> inner)
{
    if (!attributes)
        return inner;
    // The position keys may still be in the map when a nested group comes before the group's first
    // run. They are removed before the inner ones go in, so the nested group keeps its own: {x=5,
    // ul=true} with {dx=2, ul=false} gives {dx=2, ul=false}.
    MarkupAttributeMap merged = *attributes;
    for (const char16_t *key : {u"x", u"y", u"dx", u"dy"})
        merged.remove(QString::fromUtf16(key));
    if (inner) {
        for (const auto &[key, value] : *inner)
            merged.insert(key, value);
    }
    return merged;
}
