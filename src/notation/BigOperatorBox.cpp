#include "notation/BigOperatorBox.h"

#include "notation/NotationBoxRegistry.h"
#include "notation/NotationParseState.h"
#include "notation/RunRange.h"
#include "notation/StretchedGlyph.h"
#include "notation/SubscriptBox.h"
#include "notation/SuperscriptBox.h"
#include "notation/SymbolTable.h"
#include "util/TextEngine.h"

#include <QHash>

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

const QString Sup = QStringLiteral("sup");
const QString Sub = QStringLiteral("sub");

// The runs [start, end) of a limit; empty while there is none.
struct Limit
{
    qsizetype start = 0;
    qsizetype end = 0;

    bool isEmpty() const { return end <= start; }
};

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
    unstretched->fitNatural(font);
    glyph->setPath(unstretched->getPath());

    // The first superscript and the first subscript before any content, in
    // either order, are the limits: scripts of the glyph.
    const qsizetype start = runs.size();
    Limit upper;
    Limit lower;
    qsizetype limitsEnd = start;
    const auto watchLimits = [&](const QString &keyword, qsizetype groupStart, qsizetype groupEnd) {
        if (groupStart != limitsEnd || groupEnd <= groupStart)
            return;
        Limit *limit = keyword == Sup ? &upper : keyword == Sub ? &lower : nullptr;
        if (limit && limit->isEmpty()) {
            *limit = Limit{groupStart, groupEnd};
            limitsEnd = groupEnd;
        }
    };
    parseGroup(context, font, runs, std::move(attributes), glyph.get(), state, watchLimits);
    const qsizetype end = runs.size();

    if (showsContent(runs, start, end)) {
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
    // Placed against the unstretched glyph, the limits follow the stretched
    // one.
    if (!upper.isEmpty())
        SuperscriptBox::getInstance().shiftLimit(*glyph, *unstretched, font, runs, upper.start, upper.end);
    if (!lower.isEmpty())
        SubscriptBox::getInstance().shiftLimit(*glyph, *unstretched, font, runs, lower.start, lower.end);
    state.setLastRun(glyph.get());
    return int(1 + end - start);
}
