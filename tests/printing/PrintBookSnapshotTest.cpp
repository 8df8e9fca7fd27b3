/*
 * Checks that a snapshot of a book replaces its printables by recordings that paint the same
 * picture without calling the originals again. The print counters of the original pages show when
 * they ran, while ink comparisons show that a recording looks alike on devices of different
 * resolutions and in a written PostScript file.
 */
#include "PsTestSupport.h"

#include "export/PrintJob.h"

#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Mixes antialiased shapes, text and a scaled image, so that a recording losing one kind of
// drawing shows in the comparison. The font size is set in pixels, which keeps the text
// independent of the device's resolution.
void paintMixed(QPainter &graphics, const PageFormat &format)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    graphics.setPen(QPen(QColor(0, 60, 0), 5));
    graphics.setBrush(QColor(120, 200, 255));
    graphics.drawEllipse(QRectF(20, 20, format.getWidth() - 40, 120));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    graphics.setFont(font);
    graphics.setPen(Qt::black);
    graphics.drawText(QPointF(30, 180), QStringLiteral("Recorded page"));
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(200, 0, 0));
    graphics.drawImage(QRectF(200, 150, 40, 40), image);
}

} // namespace

TEST(PrintBookSnapshot, ARecordedPagePaintsAsItsPrintableDidOnAnyDevice)
{
    const PrintBook book = bookOf({paintMixed, paintMixed}, pageFormat(300, 220));
    const PrintBook recorded = book.snapshot();
    ASSERT_EQ(recorded.size(), 2);
    // Taking the snapshot runs each printable exactly once. This is checked before the direct
    // rendering below, which may run an original again.
    for (qsizetype i = 0; i < book.size(); ++i)
        EXPECT_EQ(static_cast<const PaintingPrintable &>(*book.at(i).printable).printCount(), 1);
    EXPECT_EQ(recorded.at(1).format, book.at(1).format);

    // The recording plays in the painter's units whatever the device's
    // resolution.
    const QImage direct = renderOurs(book, 0);
    for (const int dpi : {72, 96, 300}) {
        SCOPED_TRACE(dpi);
        // The pixel size stays that of the direct image while only the stated resolution changes,
        // so a recording that scaled itself by the resolution would no longer overlap.
        QImage played(direct.size(), QImage::Format_ARGB32_Premultiplied);
        // QImage takes dots per metre: 72 dpi becomes 2835 and 300 dpi becomes 11811.
        played.setDotsPerMeterX(qRound(dpi / 0.0254));
        played.setDotsPerMeterY(qRound(dpi / 0.0254));
        played.fill(Qt::white);
        QPainter graphics(&played);
        recorded.at(0).printable->print(graphics, recorded.at(0).format, 0);
        graphics.end();
        const testsupport::InkComparison ink = testsupport::compareInk(direct, played, 0);
        EXPECT_GE(ink.overlap, 0.99);
        EXPECT_LE(ink.meanColorDifference, 0.005);
    }

    // Writing (which paints every page twice) plays the recordings only.
    const QString path = testFilePath(QStringLiteral("recorded.ps"));
    ASSERT_TRUE(PrintJob::writePostScript(path, recorded));
    // The second page is the one counted, as the first was wanted for the direct image. The count
    // has to be read before the comparison below, which gets the original book.
    EXPECT_EQ(static_cast<const PaintingPrintable &>(*book.at(1).printable).printCount(), 1);
    expectRendersAsOurs(path, book, QStringLiteral("recorded"));
}
