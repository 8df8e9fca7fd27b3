#include "notation/ListBox.h"

#include "notation/LabelSpacer.h"
#include "notation/ListAttributeParser.h"
#include "notation/NotationBoxRegistry.h"
#include "notation/NotationParseState.h"
#include "notation/SymbolRunFactory.h"
#include "notation/SymbolTable.h"

#include <cmath>

namespace {

const QString AutoLabel = QStringLiteral("autolabel");
const QString ItemCount = QStringLiteral("item_count");
const QString BulletIndent = QStringLiteral("bullind");
const QString TextIndent = QStringLiteral("textind");
const QString Label = QStringLiteral("label");
const QString Item = QStringLiteral("item");
const QString List = QStringLiteral("list");
const QString Number = QStringLiteral("[#]");

float wholeIndent(float size)
{
    // Size 12 gives 21.6, so 21. A size that is not finite gives 0 and cannot spread into the
    // positions.
    const float indent = std::floor(ListBox::INDENT_PER_SIZE * size);
    return std::isfinite(indent) ? indent : 0.0f;
}

// Runs that the parse linked to the stand-in link to the run instead.
void relink(const TextRunList &runs, const TextRun *standIn, TextRun *run)
{
    for (const TextRunPtr &each : runs) {
        if (each->getPrev() == standIn)
            each->setPrev(run);
    }
}

} // namespace

ListBox::ListBox(bool item)
    : m_item(item)
{
}

const ListBox &ListBox::getInstance()
{
    static const ListBox instance(false);
    return instance;
}

const NotationBox &ListBox::select(const QString &keyword) const
{
    static const ListBox item(true);
    return keyword == Item ? item : getInstance();
}

const MarkupAttributeParser &ListBox::attributeParser() const
{
    return ListAttributeParser::getInstance();
}

QString ListBox::numberLabel(const QString &pattern, int n)
{
    const QString number = QString::number(n);
    // Every "[#]" is replaced: for n 3, "([#])" gives "(3)", while "A" gives "A3.".
    if (pattern.contains(Number))
        return QString(pattern).replace(Number, number);
    return pattern + number + u'.';
}

QString ListBox::nestedPattern(const QString &pattern, int n)
{
    const QString prefix = QString::number(n) + u'.';
    // Only the first "[#]" gets the prefix. For n 2, "[#])" becomes "2.[#])", and "A" becomes
    // "A2.", from which nested item 3 makes "A2.3.".
    const qsizetype at = pattern.indexOf(Number);
    if (at < 0)
        return pattern + prefix;
    return pattern.left(at) + prefix + pattern.mid(at);
}

// Each path returns exactly one run, and parse relies on that when it calls first() on an item's
// label.
TextRunList ListBox::makeLabel(const std::optional<QTransform> &context, const TextFont &font,
                               std::optional<MarkupAttributeMap> &attributes) const
{
    if (!m_item)
        return {createRun(context, font, attributes, QString(), *this)};
    const std::optional<QString> pattern = attributes ? attributes->getString(AutoLabel) : std::nullopt;
    const TextFont groupFont = NotationBoxRegistry::fontFromAttributes(font, attributes).value_or(font);
    if (!pattern)
        return {SymbolRunFactory::create(childContext(groupFont, context), groupFont, attributes, QString(BULLET))};
    const qsizetype ampersand = pattern->indexOf(u'&');
    // The name is all that follows the first "&"; text before it is dropped. A name without a
    // symbol is shown as plain text.
    if (ampersand >= 0) {
        const QString name = pattern->mid(ampersand + 1);
        const QString symbol = SymbolTable::lookupSymbol(name);
        if (symbol.isEmpty())
            return {createRun(context, font, attributes, name, *this)};
        return {SymbolRunFactory::create(childContext(groupFont, context), groupFont, attributes, symbol)};
    }
    // attributes holds a map here, since the pattern was read from it. The count is missing when
    // the router removed it, and the item is then number 1.
    const int n = attributes->getInt(ItemCount).value_or(1);
    return {createRun(context, font, attributes, numberLabel(*pattern, n), *this)};
}

int ListBox::parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                   std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                   NotationParseState &state) const
{
    const TextFont groupFont = NotationBoxRegistry::fontFromAttributes(font, attributes).value_or(font);
    const float size = groupFont.size();
    float bulletIndent = m_item ? 0.0f : wholeIndent(size);
    float textIndent = wholeIndent(size);
    std::optional<QString> pattern;
    std::optional<int> number;
    if (attributes) {
        // A negative bullet indent is kept, while the text indent below is raised to 0.
        if (const std::optional<float> given = attributes->getFloat(BulletIndent); given && std::isfinite(*given))
            bulletIndent = *given;
        if (const std::optional<float> given = attributes->getFloat(TextIndent); given && std::isfinite(*given))
            textIndent = std::max(0.0f, *given);
        pattern = attributes->getString(AutoLabel);
        number = attributes->getInt(ItemCount);
    }

    // What the content and its nested groups inherit: no position keys, no
    // bullet indent, and the pattern as this group passes it on.
    std::optional<MarkupAttributeMap> inherited = nestedAttributes(attributes, std::nullopt);
    // Item 2 with the pattern "[#]" passes on "2.[#]", so its first nested item is labelled "2.1".
    // A list leaves the pattern alone, as its items add their own numbers, and so does an item
    // with a "&" pattern.
    if (inherited) {
        inherited->remove(BulletIndent);
        if (pattern && m_item && number && !pattern->contains(u'&'))
            inherited->insert(AutoLabel, nestedPattern(*pattern, *number));
    }

    // The content, parsed after a stand-in for the label spacer; a label
    // group before any content goes into a list of its own.
    TextRun standIn;
    TextRunList content;
    TextRunList explicitLabel;
    bool labelGiven = false;
    int items = 0;
    const NestedGroupRouter router = [&](const QString &keyword, const std::optional<MarkupAttributeMap> &own,
                                         std::optional<MarkupAttributeMap> &nested, bool hasContent) -> TextRunList * {
        // Only the first label group, and only ahead of any content, is collected apart; for a
        // later one the router returns null.
        if (keyword == Label && !hasContent && !labelGiven) {
            labelGiven = true;
            return &explicitLabel;
        }
        if (keyword == Item || keyword == List) {
            // Items and lists share one count, so a list between two items uses up a number: the
            // items get 1 and 3.
            ++items;
            if (!nested)
                nested = MarkupAttributeMap();
            // A group that brings its own pattern under a patterned one must not keep the count
            // inherited from this group; without it, it counts as number 1. Otherwise the insert
            // overwrites this group's number with the nested group's.
            if (pattern && own && own->contains(AutoLabel))
                nested->remove(ItemCount);
            else
                nested->insert(ItemCount, items);
        }
        return nullptr;
    };
    // Runs parsed here may point at standIn, which is a local. The relink calls and the setLastRun
    // at the end must replace each such pointer before this method returns.
    const int contentCount = parseGroup(context, font, content, inherited, &standIn, state, {}, router);
    // Taken before the label and the spacer are appended, so that the end of the content can be
    // set as the last run again below.
    TextRun *contentLast = state.takeLastRun();

    // The label, linked to the run before the group, the item's at its
    // bullet indent.
    const bool labelled = labelGiven && !explicitLabel.isEmpty();
    const TextRunList label = labelled ? explicitLabel : makeLabel(context, font, attributes);
    if (labelled) {
        relink(label, &standIn, prevRun);
        label.first()->setAttached(false);
        for (const TextRunPtr &run : label) {
            // The index is the run's place in runs, so it is read just before the append.
            run->setIndex(int(runs.size()));
            runs.append(run);
        }
    } else {
        for (const TextRunPtr &run : label)
            state.append(runs, run, prevRun, false);
    }
    // Added to the offset the run already has, not put in its place.
    if (m_item)
        label.first()->setXOffset(label.first()->getXOffset() + bulletIndent);

    auto spacer = std::make_shared<LabelSpacer>(textIndent, label);
    std::optional<MarkupAttributeMap> spacerAttributes = nestedAttributes(attributes, std::nullopt);
    NotationBoxRegistry::applyAttributes(false, font, *spacer, spacerAttributes);
    NotationBoxRegistry::applyContext(context, font, *spacer);
    spacer->setBreakable(false);
    state.append(runs, spacer, prevRun, false);

    // Has to wait until the spacer exists, since the content follows it in the chain.
    relink(content, &standIn, spacer.get());
    // At size 12 with no indents given, an item's content moves by 0 + 21. If the item sits in a
    // list, these runs are part of the list's content too and get its 21 as well.
    const float indent = m_item ? bulletIndent + textIndent : bulletIndent;
    for (const TextRunPtr &run : std::as_const(content)) {
        run->addIndent(indent);
        run->setIndex(int(runs.size()));
        runs.append(run);
    }
    state.setLastRun(contentCount > 0 && contentLast && contentLast != &standIn ? contentLast : spacer.get());
    return int(label.size()) + 1 + contentCount;
}
