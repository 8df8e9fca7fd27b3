#include "DocumentTextRead.h"

#include "export/BandedPagePainter.h"
#include "export/SvgWriter.h"
#include "util/WarningCollector.h"
#include "format/ElementRegistry.h"
#include "format/ReadContext.h"
#include "page/SlideModel.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// A 700 x 700 page of many kinds standing over one another and over the
// bands' edges: gradient and translucent fills, wide mitred and round
// outlines, a group, a clipped shape, text and shapes partly off the page.
QString crowdedPage()
{
    QString svg = QStringLiteral(
        "<svg xmlns='http://www.w3.org/2000/svg' width='700' height='700'><defs>"
        "<linearGradient id='l' x1='0' y1='0' x2='1' y2='1'><stop offset='0' stop-color='#f00'/>"
        "<stop offset='1' stop-color='#00f'/></linearGradient>"
        "<radialGradient id='r'><stop offset='0' stop-color='#ff0'/><stop offset='1' stop-color='#0a0'/>"
        "</radialGradient><clipPath id='c'><circle cx='350' cy='350' r='80'/></clipPath></defs>");
    for (int i = 0; i < 120; ++i) {
        const int x = (i * 53) % 760 - 40;
        const int y = (i * 97) % 760 - 40;
        const QString fill = i % 3 == 0 ? QStringLiteral("url(#l)")
                                        : (i % 3 == 1 ? QStringLiteral("url(#r)") : QStringLiteral("#3a7"));
        svg += QStringLiteral("<rect x='%1' y='%2' width='%3' height='%4' rx='%5' fill='%6' fill-opacity='%7' "
                              "stroke='#222' stroke-width='%8'/>")
                   .arg(x)
                   .arg(y)
                   .arg(30 + i % 70)
                   .arg(20 + (i * 7) % 90)
                   .arg(i % 4 * 3)
                   .arg(fill)
                   .arg(i % 2 ? 0.6 : 1.0)
                   .arg(0.5 + i % 6);
        svg += QStringLiteral("<path d='M%1 %2 L%3 %4 C%5 %6 %7 %8 %9 %10' fill='none' stroke='#a0a' "
                              "stroke-width='4' stroke-linejoin='%11'/>")
                   .arg(x)
                   .arg(y + 60)
                   .arg(x + 40)
                   .arg(y + 5)
                   .arg(x + 90)
                   .arg(y + 140)
                   .arg(x + 10)
                   .arg(y + 120)
                   .arg(x + 70)
                   .arg(y + 90)
                   .arg(i % 2 ? QStringLiteral("round") : QStringLiteral("miter"));
    }
    svg += QStringLiteral("<g><ellipse cx='200' cy='500' rx='150' ry='60' fill='#08f'/>"
                          "<ellipse cx='520' cy='180' rx='60' ry='170' fill='#f80' stroke='#000'/></g>"
                          "<rect x='250' y='250' width='200' height='200' fill='url(#r)' clip-path='url(#c)'/>"
                          "<text x='60' y='330' font-family='DejaVu Sans' font-size='48' fill='#123'>Banded text</text>"
                          "</svg>");
    return svg;
}

// How two images of one size differ, channel by channel of their
// premultiplied pixels.
struct Difference
{
    int largest = 0;
    // Pixels with a channel more than one level apart.
    int beyondOneLevel = 0;
};

Difference differenceOf(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Difference difference;
    for (int y = 0; y < left.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            const int delta = std::max({std::abs(qAlpha(p[x]) - qAlpha(q[x])), std::abs(qRed(p[x]) - qRed(q[x])),
                                        std::abs(qGreen(p[x]) - qGreen(q[x])), std::abs(qBlue(p[x]) - qBlue(q[x]))});
            difference.largest = std::max(difference.largest, delta);
            difference.beyondOneLevel += delta > 1 ? 1 : 0;
        }
    }
    return difference;
}

// The painter composes spans of another length in a band or under a clip,
// and the coverage of an antialiased edge or a gradient may then round a
// level or two apart: the same picture, to a few levels in a few pixels.
void expectSamePicture(const QImage &actual, const QImage &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    const Difference difference = differenceOf(actual, expected);
    EXPECT_LE(difference.largest, 8);
    EXPECT_LE(difference.beyondOneLevel, actual.width() * actual.height() / 10000);
}

} // namespace

TEST(BandedPaint, BandsPaintTheImageThatOnePainterPaints)
{
    WarningCollector warnings;
    ReadContext context(ElementRegistry::standard(), &warnings);
    QString reason;
    const PresentationModelPtr presentation = readDocumentText(context, crowdedPage(), &reason);
    ASSERT_TRUE(presentation) << reason.toStdString();
    SlideModel &page = *presentation->getPages().first();
    ASSERT_GT(BandedPagePainter::bandCount(QSize(700, 700), page.getElements().size()), 1);

    // Scaled too, so that band edges fall between page units.
    for (const double scale : {1.0, 1.37}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const QSize size(int(700 * scale), int(700 * scale));
        QImage single(size, QImage::Format_ARGB32_Premultiplied);
        single.fill(Qt::transparent);
        {
            QPainter graphics(&single);
            graphics.scale(scale, scale);
            graphics.setRenderHint(QPainter::Antialiasing, true);
            graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
            page.paintPage(graphics);
        }
        QImage banded(size, QImage::Format_ARGB32_Premultiplied);
        banded.fill(Qt::transparent);
        BandedPagePainter::paint(page, banded, QTransform::fromScale(scale, scale));
        expectSamePicture(banded, single);
    }
    // The export paints in bands and hands out the format asked for.
    QImage onWhite(700, 700, QImage::Format_ARGB32_Premultiplied);
    onWhite.fill(Qt::white);
    {
        QPainter graphics(&onWhite);
        graphics.setRenderHint(QPainter::Antialiasing, true);
        graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
        page.paintPage(graphics);
    }
    const QImage exported = SvgWriter::renderPageImage(page, 1.0f, 1.0f, SvgWriter::TYPE_INT_ARGB, false);
    EXPECT_EQ(exported.format(), QImage::Format_ARGB32);
    expectSamePicture(exported, onWhite);
}

TEST(BandedPaint, APaintUnderAClipShowsInsideItWhatTheWholePaintShows)
{
    WarningCollector warnings;
    ReadContext context(ElementRegistry::standard(), &warnings);
    QString reason;
    const PresentationModelPtr presentation = readDocumentText(context, crowdedPage(), &reason);
    ASSERT_TRUE(presentation) << reason.toStdString();
    SlideModel &page = *presentation->getPages().first();
    QImage whole(700, 700, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        QPainter graphics(&whole);
        graphics.setRenderHint(QPainter::Antialiasing, true);
        page.paintPage(graphics);
    }
    // A clipped paint shows inside the clip what the whole paint shows.
    const QRect clip(180, 260, 170, 90);
    QImage part(700, 700, QImage::Format_ARGB32_Premultiplied);
    part.fill(Qt::transparent);
    {
        QPainter graphics(&part);
        graphics.setRenderHint(QPainter::Antialiasing, true);
        graphics.setClipRect(clip);
        page.paintPage(graphics);
    }
    expectSamePicture(part.copy(clip), whole.copy(clip));
}
