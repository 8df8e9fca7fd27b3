/*
 * Maps accent keywords to shared boxes and builds the accent glyph for a group's content. The
 * keyword table is the single source: keywords lists its first column, and instances holds one box
 * per row at the same index. select finds the row and returns its box, whose createShape then
 * makes a new AccentGlyph, gives it its attributes and context, and finally places it.
 */
#include "notation/AccentBox.h"

#include "notation/AccentGlyph.h"
#include "notation/NotationBoxRegistry.h"

#include <array>
#include <utility>

namespace {

// The table, the array type in the header and the nine entries written out in instances must
// change together when an accent is added.
constexpr std::size_t Accents = 9;

// Being a function-local static, the table is built on first use, so the other statics can rely on
// it whatever their order of initialisation.
const std::array<std::pair<QString, char32_t>, Accents> &table()
{
    static const std::array<std::pair<QString, char32_t>, Accents> rows{{
        {QStringLiteral("dot"), U'\u2024'},
        {QStringLiteral("ddot"), U'\u2025'},
        {QStringLiteral("dddot"), U'\u2026'},
        {QStringLiteral("vec"), U'\u2192'},
        {QStringLiteral("harp"), U'\u21C0'},
        {QStringLiteral("tilde"), U'~'},
        {QStringLiteral("hat"), U'^'},
        {QStringLiteral("gaccent"), U'`'},
        {QStringLiteral("bar"), U'_'},
    }};
    return rows;
}

} // namespace

AccentBox::AccentBox(char32_t accentChar)
    : m_accentChar(accentChar)
{
}

const AccentBox &AccentBox::getInstance()
{
    return instances()[0];
}

const QStringList &AccentBox::keywords()
{
    static const QStringList list = [] {
        QStringList names;
        for (const auto &row : table())
            names.append(row.first);
        return names;
    }();
    return list;
}

const std::array<AccentBox, 9> &AccentBox::instances()
{
    static const std::array<AccentBox, Accents> boxes{
        AccentBox(table()[0].second), AccentBox(table()[1].second), AccentBox(table()[2].second),
        AccentBox(table()[3].second), AccentBox(table()[4].second), AccentBox(table()[5].second),
        AccentBox(table()[6].second), AccentBox(table()[7].second), AccentBox(table()[8].second)};
    return boxes;
}

const NotationBox &AccentBox::select(const QString &keyword) const
{
    for (std::size_t i = 0; i < Accents; ++i) {
        if (table()[i].first == keyword)
            return instances()[i];
    }
    // An unknown keyword keeps the current box rather than falling back to "dot".
    return *this;
}

TextRunPtr AccentBox::createShape(const TextRunList &content, const RunRange::VerticalExtents &extents,
                                  const std::optional<QTransform> &context, const TextFont &font,
                                  std::optional<MarkupAttributeMap> &attributes,
                                  const NotationParseState &state) const
{
    Q_UNUSED(state);
    const auto accent = std::make_shared<AccentGlyph>(m_accentChar, content);
    NotationBoxRegistry::applyAttributes(true, font, *accent, attributes);
    NotationBoxRegistry::applyContext(context, font, *accent);
    // Must follow the attributes and context: setUp uses the passed font only if the glyph has
    // none yet, and draws the outline from the font it finds. With an ascent of 10, y is -8, above
    // the baseline because y grows downwards.
    accent->setUp(font, -HEIGHT * extents.maxAscent);
    return accent;
}
