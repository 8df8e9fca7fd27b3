/*
 * Checks the indexed colour table through fixed entries, nearest-colour lookups and the mapping of
 * whole images. A plain search over the entries serves as the reference: it reads the table's
 * colours but not its lookup, so a lookup that picks another entry shows as a mismatch.
 */
#include "export/GifWriter.h"
#include "export/IndexedColorTable.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// The nearest entry by searching all 256, the first on a tie.
int searchedNearest(const IndexedColorTable &table, QRgb rgb)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < IndexedColorTable::COLOR_COUNT; ++i) {
        const QRgb c = table.color(i);
        const int dr = qRed(c) - qRed(rgb), dg = qGreen(c) - qGreen(rgb), db = qBlue(c) - qBlue(rgb);
        // The square orders distances as the root would, and its peak, 3 * 255 * 255 = 195075,
        // fits an int.
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace

TEST(IndexedColorTable, CubeThenGreys)
{
    const IndexedColorTable &table = IndexedColorTable::instance();
    // In the cube the index is 36 * r + 6 * g + b with levels 51 apart, so 215 is level 5 in each
    // channel. Greys follow as 18 + 6 * (i - 216), which gives 252 at 255.
    EXPECT_EQ(table.color(0), qRgb(0, 0, 0));
    EXPECT_EQ(table.color(1), qRgb(0, 0, 51));
    EXPECT_EQ(table.color(6), qRgb(0, 51, 0));
    EXPECT_EQ(table.color(36), qRgb(51, 0, 0));
    EXPECT_EQ(table.color(215), qRgb(255, 255, 255));
    EXPECT_EQ(table.color(216), qRgb(18, 18, 18));
    EXPECT_EQ(table.color(255), qRgb(252, 252, 252));
    // Every entry, the key colour among them, maps to itself; the greys
    // 102 and 204 are cube colours too, and the cube comes first.
    for (int i = 0; i < IndexedColorTable::COLOR_COUNT; ++i) {
        // Grey 230 is 18 + 6 * 14 = 102, the same colour as cube entry 86 (36 * 2 + 6 * 2 + 2).
        const int expected = i == 230 ? 86 : i == 247 ? 172 : i;
        EXPECT_EQ(table.nearestIndex(table.color(i)), expected) << i;
        EXPECT_EQ(table.color(table.nearestIndex(table.color(i))), table.color(i)) << i;
    }
    EXPECT_EQ(table.color(table.nearestIndex(GifWriter::KEY_ARGB)), GifWriter::KEY_ARGB);
}

TEST(IndexedColorTable, LookupAgreesWithASearch)
{
    const IndexedColorTable &table = IndexedColorTable::instance();
    // Every grey, every colour near the levels' midpoints, and random ones.
    QList<QRgb> colours;
    // The fixed channels 25, 76, 127 and 230 sit half a unit from the midpoints 25.5, 76.5, 127.5
    // and 229.5, where a rounding slip would flip the level.
    for (int v = 0; v < 256; ++v)
        colours << qRgb(v, v, v) << qRgb(v, 25, 230) << qRgb(76, v, 127) << qRgb(v, v + 1 > 255 ? 255 : v + 1, v);
    // The fixed seed repeats the same colours on each run, so a mismatch can be reproduced.
    QRandomGenerator random(89);
    for (int i = 0; i < 200000; ++i)
        colours << (random.generate() | 0xFF000000u);
    for (const QRgb rgb : colours)
        ASSERT_EQ(table.nearestIndex(rgb), searchedNearest(table, rgb)) << std::hex << rgb;
}

TEST(IndexedColorTable, MapImageTakesStraightAndPremultipliedPixels)
{
    const IndexedColorTable &table = IndexedColorTable::instance();
    QImage straight(2, 1, QImage::Format_ARGB32);
    straight.setPixel(0, 0, qRgba(250, 10, 100, 255));
    straight.setPixel(1, 0, qRgba(250, 10, 100, 60));
    QImage premultiplied = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb expected = table.color(searchedNearest(table, qRgb(250, 10, 100)));
    for (QImage *image : {&straight, &premultiplied}) {
        table.mapImage(*image);
        EXPECT_EQ(image->format(), QImage::Format_ARGB32);
        EXPECT_EQ(image->pixel(0, 0), expected);
        EXPECT_EQ(qAlpha(image->pixel(1, 0)), 255);
    }
    // Alpha plays no part in the match: the pixel with alpha 60 gets the same entry as the opaque
    // one.
    EXPECT_EQ(straight.pixel(1, 0), expected);
    // Unpremultiplying a faint pixel loses some precision, never more.
    EXPECT_LE(std::abs(qRed(premultiplied.pixel(1, 0)) - qRed(expected)), 51);

    // Three pixels of 3 bytes take 9 bytes of a 12-byte row, as QImage aligns rows to 32 bits, so
    // this covers padded rows as well as a format without alpha.
    QImage rgb(3, 3, QImage::Format_RGB888);
    rgb.fill(QColor(0, 0, 250));
    table.mapImage(rgb);
    EXPECT_EQ(rgb.format(), QImage::Format_ARGB32);
    EXPECT_EQ(rgb.pixel(1, 1), qRgb(0, 0, 255));
}
