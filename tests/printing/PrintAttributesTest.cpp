/*
 * Checks both directions between a book's page formats and its print attributes: what the first
 * page says about medium and orientation, and what a set of attributes does to each page. The
 * printables paint nothing, since only the formats matter here. Paper sizes are given in points
 * and printable areas in inches, so a factor of 72 links the expected values.
 */
#include "PsTestSupport.h"

#include "export/PrintJob.h"

#include <gtest/gtest.h>

namespace {

PrintBook bookOfSize(double width, double height, int pages = 1)
{
    PrintBook book;
    for (int i = 0; i < pages; ++i)
        book.append(std::make_shared<PaintingPrintable>([](QPainter &, const PageFormat &) {}),
                    pageFormat(width, height));
    return book;
}

} // namespace

TEST(PrintAttributes, TheFirstPageNamesTheMediumAndTheOrientation)
{
    using Orientation = PrintAttributes::Orientation;
    struct Case {
        double width;
        double height;
        PrintJob::MediaRule rule;
        QPageSize::PageSizeId media;
        std::optional<Orientation> orientation;
    };
    const auto standard = PrintJob::MediaRule::StandardMedia;
    const auto letterOrLegal = PrintJob::MediaRule::LetterOrLegal;
    // An upright page gives no orientation at all rather than portrait. The rule decides between
    // media: 595 x 842 is A4 under the standard rule but Letter when only Letter or Legal may be
    // chosen. A size that matches no medium, such as 100 x 100, falls back to Letter under both
    // rules.
    const Case cases[] = {
        {612, 792, standard, QPageSize::Letter, std::nullopt},
        {792, 612, standard, QPageSize::Letter, Orientation::Landscape},
        {612, 1008, standard, QPageSize::Legal, std::nullopt},
        {1008, 612, letterOrLegal, QPageSize::Legal, Orientation::Landscape},
        {595, 842, standard, QPageSize::A4, std::nullopt},
        {842, 595, standard, QPageSize::A4, Orientation::Landscape},
        {420, 595, standard, QPageSize::A5, std::nullopt},
        {595, 842, letterOrLegal, QPageSize::Letter, std::nullopt},
        {100, 100, standard, QPageSize::Letter, std::nullopt},
        {100, 100, letterOrLegal, QPageSize::Letter, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.width).arg(c.height).toStdString());
        const PrintAttributes attributes = PrintJob::attributesForBook(bookOfSize(c.width, c.height), c.rule);
        ASSERT_TRUE(attributes.media);
        EXPECT_EQ(attributes.media->id(), c.media);
        EXPECT_EQ(attributes.orientation, c.orientation);
        // The area covers the whole upright medium even for a landscape page: 792 x 612 still
        // expects 8.5 x 11 inches, and 1008 x 612 expects 8.5 x 14.
        const QSizeF inches = QPageSize(c.media).size(QPageSize::Point) / 72.0;
        EXPECT_EQ(attributes.printableArea, QRectF(QPointF(0, 0), inches));
    }
    // A book without pages has no first format to read, and still has to name a medium.
    const PrintAttributes empty = PrintJob::attributesForBook(PrintBook());
    ASSERT_TRUE(empty.media);
    EXPECT_EQ(empty.media->id(), QPageSize::Letter);
}

TEST(PrintAttributes, TheLandscapeOfALandscapeFormatIsSeenAsItsPageIs)
{
    // The paper is taller than wide here, so its size alone would suggest an upright page; the
    // landscape has to come from the format's orientation.
    PrintBook book;
    book.append(std::make_shared<PaintingPrintable>([](QPainter &, const PageFormat &) {}),
                pageFormat(612, 792, PageFormat::LANDSCAPE));
    EXPECT_EQ(PrintJob::attributesForBook(book).orientation, PrintAttributes::Orientation::Landscape);
}

TEST(PrintAttributes, AppliedAttributesGiveEveryPageOneFormat)
{
    using Orientation = PrintAttributes::Orientation;
    struct Case {
        std::optional<QPageSize> media;
        std::optional<Orientation> orientation;
        std::optional<QRectF> area;
        QSizeF paper;
        PageFormat::Orientation pageOrientation;
        QRectF imageable;
    };
    // Areas turn from inches into points on the unturned paper: (0.5, 0.5, 7, 10) becomes (36, 36,
    // 504, 720), and landscape does not swap the sides. Without an area a margin of 72 points is
    // left on each side, so Letter keeps 612 - 144 = 468 by 792 - 144 = 648. Reverse portrait ends
    // up as plain portrait.
    const Case cases[] = {
        {QPageSize(QPageSize::Legal), Orientation::Landscape, QRectF(0, 0, 8.5, 14), QSizeF(612, 1008),
         PageFormat::LANDSCAPE, QRectF(0, 0, 612, 1008)},
        {QPageSize(QPageSize::A4), Orientation::ReverseLandscape, QRectF(0.5, 0.5, 7, 10), QSizeF(595, 842),
         PageFormat::REVERSE_LANDSCAPE, QRectF(36, 36, 504, 720)},
        {QPageSize(QPageSize::Letter), Orientation::ReversePortrait, std::nullopt, QSizeF(612, 792),
         PageFormat::PORTRAIT, QRectF(72, 72, 468, 648)},
        // Without a medium the paper is the default one.
        {std::nullopt, std::nullopt, std::nullopt, QSizeF(612, 792), PageFormat::PORTRAIT, QRectF(72, 72, 468, 648)},
    };
    for (const Case &c : cases) {
        PrintAttributes attributes;
        attributes.media = c.media;
        attributes.orientation = c.orientation;
        attributes.printableArea = c.area;
        // The starting size of 300 x 400 differs from every expected paper, so a page that was
        // skipped fails the comparison.
        PrintBook book = bookOfSize(300, 400, 3);
        // Only the formats may change: the entry must still hold the same printable object
        // afterwards, not a copy.
        const Printable *second = book.at(1).printable.get();
        PrintJob::applyPrintAttributes(attributes, book);
        ASSERT_EQ(book.size(), 3);
        EXPECT_EQ(book.at(1).printable.get(), second);
        for (const PrintBook::Entry &entry : book.getEntries()) {
            EXPECT_EQ(entry.format.getPaperSize(), c.paper);
            EXPECT_EQ(entry.format.getOrientation(), c.pageOrientation);
            EXPECT_EQ(entry.format.getImageableArea(), c.imageable);
        }
    }
}
