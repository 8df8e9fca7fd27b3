/*
 * Turns the top level of the markup into runs by looping over tokens until the text ends. Text and
 * symbols become runs here, while a keyword hands the shared run list and the parse state,
 * tokenizer included, to a box that adds the runs of its group. A raw pointer to the previous run
 * is carried from step to step, and the context receives the list after the last token.
 */
#include "notation/NotationParser.h"

#include "notation/MarkupAttributeParser.h"
#include "notation/NotationBox.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationParseState.h"
#include "notation/SymbolRunFactory.h"

void NotationParser::parse(const QString &text, NotationLayoutContext &context)
{
    const NotationBoxRegistry &registry = NotationBoxRegistry::getInstance();
    const TextFont &font = context.getFont();
    NotationParseState state(font);
    MarkupTokenizer &tokens = state.tokenizer();
    tokens.setMathMode(false);
    tokens.setText(text);

    TextRunList runs;
    std::optional<MarkupAttributeMap> none;
    const auto appendRun = [&](const TextRunPtr &run, TextRun *prev) {
        state.append(runs, run, prev, false);
        return run.get();
    };
    TextRun *prev = appendRun(std::make_shared<TextRun>(), nullptr);

    while (tokens.next() != MarkupTokenizer::END) {
        switch (tokens.type()) {
        case MarkupTokenizer::KEYWORD: {
            const QString keyword = tokens.keyword();
            const NotationBox *box = registry.lookup(keyword);
            // Read for an unknown keyword too, so that its attributes are consumed before its
            // group is parsed.
            std::optional<MarkupAttributeMap> attributes =
                tokens.parseAttributes(box ? box->attributeParser() : MarkupAttributeParser::getInstance());
            if (!box) {
                // An unknown keyword shows its name; its group is a plain one.
                prev = appendRun(NotationBoxRegistry::createRun(std::nullopt, font, none, keyword), prev);
                box = registry.lookup(QStringLiteral("tspan"));
                if (!box)
                    break;
            }
            box->parse(std::nullopt, font, runs, std::move(attributes), prev, state);
            // When the box gives no last run, prev stays and the next run links to the one before
            // the group.
            if (TextRun *last = box->takeLastRun(prev, state))
                prev = last;
            break;
        }
        case MarkupTokenizer::TEXT:
        case MarkupTokenizer::MATH_LETTERS:
            prev = appendRun(NotationBoxRegistry::createRun(std::nullopt, font, none, tokens.value()), prev);
            break;
        case MarkupTokenizer::SYMBOL:
            prev = appendRun(SymbolRunFactory::create(std::nullopt, font, none, tokens.value()), prev);
            // What follows a symbol links to this empty run, not to the symbol itself.
            prev = appendRun(NotationBoxRegistry::createRun(std::nullopt, font, none, QString()), prev);
            break;
        default:
            // A closing brace without a group.
            break;
        }
        tokens.setMathMode(false);
    }
    context.setRuns(runs);
}
