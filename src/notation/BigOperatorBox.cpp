#include "notation/BigOperatorBox.h"

#include "notation/NotationBoxRegistry.h"
#include "notation/NotationParseState.h"
#include "notation/RunRange.h"
#include "notation/StretchedGlyph.h"
#include "notation/SymbolTable.h"
#include "util/TextEngine.h"

#include <QHash>

#include <algorithm>
#include <memory>

namespace {

constexpr char16_t Sum = u'\u2211';

// The operator glyph with the group's attributes and context.
std::shared_ptr<StretchedGlyph> operatorGlyph(QChar operatorChar, const std::optional<QTransform> &context,
                                              const TextFont &font, std::optional<MarkupAttributeMap> &attributes)
{
    auto glyph = std::make_shared<StretchedGlyph>(true, true, operatorChar);
    NotationBoxRegistry::applyAttributes(true, font, *glyph, attributes);
    NotationBoxRegistry::applyContext(context, font, *glyph);
    return glyph;
}

// Whether any of the runs [start, end) shows something: the empty run that
// closes a group shows nothing.
bool hasContent(const TextRunList &runs, qsizetype start, qsizetype end)
{
    return std::any_of(runs.begin() + start, runs.begin() + end,
                       [](const TextRunPtr &run) { return run->isSymbolShape() || !run->getText().isEmpty(); });
}

} // namespace

BigOperatorBox::BigOperatorBox(QChar operatorChar)
    : m_operatorChar(operatorChar)
{
}

const BigOperatorBox &BigOperatorBox::getInstance()
{
    static const BigOperatorBox instance{QChar(Sum)};
    return instance;
}

const QStringList &BigOperatorBox::keywords()
{
    static const QStringList names = {
        QStringLiteral("sum"),    QStringLiteral("int"),     QStringLiteral("iint"),   QStringLiteral("iiint"),
        QStringLiteral("cint"),   QStringLiteral("surfint"), QStringLiteral("volint"), QStringLiteral("ccint"),
        QStringLiteral("cccint"), QStringLiteral("prod"),
    };
    return names;
}

const NotationBox &BigOperatorBox::select(const QString &keyword) const
{
    // One instance per character of the keywords' symbols besides this
    // table's own "∑", made once and never changed.
    static const auto instances = [] {
        QHash<char16_t, std::shared_ptr<const BigOperatorBox>> made;
        for (const QString &name : keywords()) {
            const QString symbol = SymbolTable::lookupSymbol(name);
            if (symbol.isEmpty())
                continue;
            const char16_t character = symbol.at(0).unicode();
            if (character != Sum && !made.contains(character))
                made.insert(character, std::shared_ptr<const BigOperatorBox>(new BigOperatorBox(symbol.at(0))));
        }
        return made;
    }();
    const QString symbol = SymbolTable::lookupSymbol(keyword);
    if (symbol.isEmpty())
        return *this;
    const char16_t character = symbol.at(0).unicode();
    if (character == Sum)
        return getInstance();
    const auto found = instances.constFind(character);
    return found != instances.constEnd() ? **found : *this;
}

int BigOperatorBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                          std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                          NotationParseState &state) const
{
    // The unstretched twin takes the same attributes, position keys
    // included, before the operator takes those out of the map.
    std::optional<MarkupAttributeMap> twinAttributes = attributes;
    const std::shared_ptr<StretchedGlyph> glyph = operatorGlyph(m_operatorChar, context, font, attributes);
    state.append(runs, glyph, prevRun, false);
    glyph->setBreakable(false);
    // The glyph at its natural size: the limits of the operator are placed
    // against it and then follow the stretched glyph.
    const std::shared_ptr<StretchedGlyph> unstretched = operatorGlyph(m_operatorChar, context, font, twinAttributes);
    Q_UNUSED(unstretched);

    const qsizetype start = runs.size();
    NotationBox::parse(context, font, runs, std::move(attributes), glyph.get(), state);
    const qsizetype end = runs.size();

    if (hasContent(runs, start, end)) {
        for (qsizetype i = start; i < end; ++i) {
            runs.at(i)->invalidate();
            runs.at(i)->setBreakable(false);
        }
        const RunRange content = RunRange::create(font, end, start, runs);
        // The line metrics of a line of letters in the group's font.
        const TextMetrics letters = TextEngine::lineMetrics(font);
        const qreal height =
            (letters.ascent + letters.descent + content.getMaxAscent() + content.getMaxDescent()) / 2.0;
        const qreal bottom = (content.getMaxDescent() - glyph->getYOffset() + letters.descent) / 2.0;
        glyph->fit(font, bottom, height);
    } else {
        glyph->fitNatural(font);
    }
    state.setLastRun(glyph.get());
    return int(1 + end - start);
}
