/*
 * Checks a table that maps colour keywords to colours and back. The whole table is compared with
 * Qt's own list, then single lookups are tried in both directions, including input that must give
 * no result. Since several keywords can share a colour, the reverse lookup has to follow a fixed
 * rule, which the last test verifies for each entry.
 */
#include "util/NamedColorTable.h"

#include <QColor>
#include <QSet>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it
// must stay in the global namespace, where QString is declared.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor &color, std::ostream *os)
{
    *os << "rgba(" << color.red() << ',' << color.green() << ',' << color.blue() << ',' << color.alpha() << ')';
}

TEST(NamedColorTable, AllSvgKeywordsWithTheirValues)
{
    const auto &map = NamedColorTable::getColorMap();
    // Spelling variants such as gray and grey count as separate entries.
    EXPECT_EQ(map.size(), 147);

    // Qt knows the same SVG keywords; it serves as an independent check of
    // every value in the table.
    QSet<QString> qtNames;
    for (const QString &name : QColor::colorNames()) {
        // Qt lists this name as well, but the table leaves it out, so the sets would differ if it
        // stayed in.
        if (name != QLatin1String("transparent"))
            qtNames.insert(name);
    }
    EXPECT_EQ(QSet<QString>(map.keyBegin(), map.keyEnd()), qtNames);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        EXPECT_EQ(it.value(), QColor::fromString(it.key())) << it.key().toStdString();
        // An opaque value matters to the reverse lookup, which tells colours apart by alpha too.
        EXPECT_EQ(it.value().alpha(), 255) << it.key().toStdString();
        EXPECT_EQ(NamedColorTable::getColor(it.key()), it.value());
    }
}

TEST(NamedColorTable, LooksUpNames)
{
    const struct
    {
        const char *name;
        int r, g, b;
    } cases[] = {
        {"aliceblue", 240, 248, 255},
        {"teal", 0, 128, 128},
        {"fuchsia", 255, 0, 255},
        {"olive", 128, 128, 0},
        {"grey", 128, 128, 128},
        {"gray", 128, 128, 128},
        {"yellowgreen", 154, 205, 50},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NamedColorTable::getColor(QString::fromLatin1(c.name)), QColor(c.r, c.g, c.b)) << c.name;

    // Names must match exactly: case is not folded and blanks are not trimmed.
    for (const char *unknown : {"nosuch", "", "AliceBlue", " red", "transparent"})
        EXPECT_FALSE(NamedColorTable::getColor(QString::fromLatin1(unknown)).has_value()) << unknown;
}

TEST(NamedColorTable, NameOfAColour)
{
    // Shared colours give the alphabetically first keyword, on every run.
    EXPECT_EQ(NamedColorTable::getName(QColor(169, 169, 169)), QStringLiteral("darkgray"));
    EXPECT_EQ(NamedColorTable::getName(QColor(128, 128, 128)), QStringLiteral("gray"));
    EXPECT_EQ(NamedColorTable::getName(QColor(0, 255, 255)), QStringLiteral("aqua"));
    EXPECT_EQ(NamedColorTable::getName(QColor(255, 0, 255)), QStringLiteral("fuchsia"));
    EXPECT_EQ(NamedColorTable::getName(QColor(0, 128, 128)), QStringLiteral("teal"));
    EXPECT_EQ(NamedColorTable::getName(QColor(Qt::black)), QStringLiteral("black"));

    EXPECT_FALSE(NamedColorTable::getName(QColor(1, 2, 3)).has_value());
    // The same red, green and blue as darkgray, but half transparent, so no keyword fits.
    EXPECT_FALSE(NamedColorTable::getName(QColor(169, 169, 169, 128)).has_value());
    // An invalid QColor has red, green and blue at 0, yet must not be taken for black.
    EXPECT_FALSE(NamedColorTable::getName(QColor()).has_value());

    // Every keyword's colour reads back as a keyword of that same colour.
    const auto &map = NamedColorTable::getColorMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const auto name = NamedColorTable::getName(it.value());
        ASSERT_TRUE(name.has_value()) << it.key().toStdString();
        EXPECT_EQ(map.value(*name), it.value());
        // Equal when the colour has one keyword, earlier in the alphabet when it is shared: grey
        // comes back as gray.
        EXPECT_LE(*name, it.key());
    }
}
