// The rulers: ticks and labels in each unit at the canvas's zoom and offset,
// the guide marks, the clicks that toggle guides and the pointer read-out.
#include "DocWindowTestSupport.h"

#include "gui/CanvasEditor.h"
#include "gui/HorizontalRuler.h"
#include "gui/LayerBrowser.h"
#include "gui/RulerScale.h"
#include "gui/VerticalRuler.h"
#include "page/GuideLineSet.h"
#include "page/SlideModel.h"
#include "util/UnitFormatter.h"

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <vector>

namespace {

constexpr int kPixel = 0;
constexpr int kInch = 1;
constexpr int kCentimetre = 2;
constexpr int kPoint = 3;

class RulerTest : public DocWindowTest
{
protected:
    void SetUp() override
    {
        openWindow(QSize(612, 792), QSize(600, 500));
        LayerBrowser::setCoordinateLabel(&coordinates);
    }
    void TearDown() override
    {
        UnitFormatter::getInstance().setUnit(0);
        LayerBrowser::setCoordinateLabel(nullptr);
    }

    Ruler *horizontal() { return frame->getHorizontalRuler(); }
    Ruler *vertical() { return frame->getVerticalRuler(); }
    Ruler *ruler(Qt::Orientation orientation) { return orientation == Qt::Horizontal ? horizontal() : vertical(); }
    SlideModel &page() { return *canvas().getPage(); }

    // The canvas's view and the message bar's unit, taken by both rulers.
    void view(float zoom, int offsetX, int offsetY, int unit = kPixel)
    {
        UnitFormatter::getInstance().setUnit(unit);
        canvas().setZoom(zoom);
        canvas().setViewOffset(offsetX, offsetY);
        horizontal()->refreshFromCanvas();
        vertical()->refreshFromCanvas();
    }

    QLabel coordinates;
};

QImage grabOf(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool dark(const QImage &image, int x, int y)
{
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
}

// A pixel across the ruler (0 at its outer edge, 16 at the canvas) at a
// position along it; a fractional position may land on either pixel.
bool darkAt(const QImage &image, Qt::Orientation orientation, double along, int across)
{
    const int first = int(std::floor(along));
    for (int at : {first, first + 1}) {
        if (at != along && at == first + 1 && double(first) == along)
            continue;
        if (orientation == Qt::Horizontal ? dark(image, at, across) : dark(image, across, at))
            return true;
    }
    return false;
}

// Every pixel of the text drawn in the label font at `baseline` is dark in
// the grab.
::testing::AssertionResult labelAt(const QImage &grab, const QString &text, const QPointF &baseline)
{
    QImage drawn(grab.size(), QImage::Format_RGB32);
    drawn.fill(Ruler::backgroundColor());
    {
        QPainter painter(&drawn);
        painter.setPen(Qt::black);
        painter.setFont(Ruler::labelFont());
        painter.drawText(baseline, text);
    }
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (!dark(drawn, x, y))
                continue;
            ++inked;
            if (!dark(grab, x, y))
                return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" lacks (" << x << ", " << y
                                                     << ")";
        }
    }
    if (inked == 0)
        return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" draws nothing";
    return ::testing::AssertionSuccess();
}

TEST_F(RulerTest, TicksAndLabelsStandWhereThePageNumbersThemInEveryUnit)
{
    struct Label
    {
        const char *text;
        double at;
    };
    struct Case
    {
        const char *name;
        Qt::Orientation orientation;
        int unit;
        float zoom;
        int offset;
        std::vector<double> longs;
        std::vector<double> mediums;
        std::vector<double> shorts;
        std::vector<Label> labels;
    };
    const Case cases[] = {
        {"pixel, offset 36", Qt::Horizontal, kPixel, 1.0f, 36, {36, 136, 236}, {86, 186}, {6, 26, 46, 96, 126},
         {{"0", 37}, {"100", 137}, {"200", 237}}},
        // Neither offset is a multiple of half a step: ticks still stand at
        // the page positions they name.
        {"pixel, offset -33", Qt::Horizontal, kPixel, 1.0f, -33, {67, 167}, {17, 117}, {7, 27, 77}, {{"100", 68}, {"200", 168}}},
        {"pixel, zoom 1.5, offset 36", Qt::Horizontal, kPixel, 1.5f, 36, {54, 204}, {129}, {69, 84}, {{"0", 55}, {"100", 205}}},
        {"inch, zoom 2", Qt::Horizontal, kInch, 2.0f, 0, {0, 192, 384}, {96, 288}, {24, 48, 72, 120},
         {{"0", 1}, {"1", 193}, {"2", 385}}},
        {"centimetre", Qt::Horizontal, kCentimetre, 1.0f, 0, {0, 37.8, 75.6, 113.4},
         {}, {7.56, 15.12, 22.68, 30.24, 45.36, 105.84}, {{"0", 1}, {"1", 38.8}, {"2", 76.6}}},
        {"point", Qt::Horizontal, kPoint, 1.0f, 0, {0, 96, 192}, {48, 144}, {12, 60}, {{"0", 1}, {"72", 97}, {"144", 193}}},
        {"vertical pixel, offset 36", Qt::Vertical, kPixel, 1.0f, 36, {36, 136}, {86}, {46, 96}, {{"0", 35}, {"100", 135}}},
    };
    for (const Case &c : cases) {
        const bool across = c.orientation == Qt::Horizontal;
        view(c.zoom, across ? c.offset : 0, across ? 0 : c.offset, c.unit);
        Ruler *r = ruler(c.orientation);
        EXPECT_EQ(r->getUnit(), c.unit) << c.name;
        EXPECT_TRUE(r->isPrepared());
        const QImage image = grabOf(r);
        for (double p : c.longs)
            EXPECT_TRUE(darkAt(image, c.orientation, p, 9)) << c.name << ": long at " << p;
        for (double p : c.mediums) {
            EXPECT_TRUE(darkAt(image, c.orientation, p, 11)) << c.name << ": medium at " << p;
            EXPECT_FALSE(darkAt(image, c.orientation, p, 9)) << c.name << ": medium at " << p;
        }
        for (double p : c.shorts) {
            EXPECT_TRUE(darkAt(image, c.orientation, p, 13)) << c.name << ": short at " << p;
            EXPECT_FALSE(darkAt(image, c.orientation, p, 11)) << c.name << ": short at " << p;
        }
        for (const Label &label : c.labels) {
            const QString text = QString::fromLatin1(label.text);
            // Horizontally at (p + 1, 10); vertically at (0, p - 1), or at
            // (2, p - 1) for numbers up to 9.
            const QPointF baseline = across ? QPointF(label.at, 10) : QPointF(text.toInt() > 9 ? 0 : 2, label.at);
            EXPECT_TRUE(labelAt(image, text, baseline)) << c.name;
        }
    }

    // Nothing left of the first tick of the first case; the base line runs
    // the whole length.
    view(1.0f, 36, 0);
    const QImage image = grabOf(horizontal());
    for (int y = 0; y < 16; ++y)
        EXPECT_FALSE(dark(image, 34, y)) << y;
    for (int x = 0; x < image.width(); ++x)
        EXPECT_TRUE(dark(image, x, 16)) << x;
    EXPECT_EQ(image.pixelColor(30, 4), Ruler::backgroundColor());
}

TEST_F(RulerTest, UnitsAndTheTickScale)
{
    // The ruler's own setter maps 3 and beyond to inch; the program takes
    // the message bar's unit, point included.
    for (const auto &[given, taken] : std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {3, 1}, {7, 1}, {-1, 1}}) {
        horizontal()->setUnit(given);
        EXPECT_EQ(horizontal()->getUnit(), taken) << given;
    }
    view(1.0f, 0, 0, kPoint);
    EXPECT_EQ(horizontal()->getUnit(), kPoint);

    // Index -10 (page -100) at 0 and index 160 at 1600; nothing beyond.
    const QList<RulerScale::Tick> ticks = RulerScale(kPixel).ticks(100.0, 1.0, 1600.0);
    ASSERT_EQ(ticks.size(), 161);
    EXPECT_DOUBLE_EQ(ticks.first().position, 0.0);
    EXPECT_EQ(ticks.first().number, -100);
    EXPECT_TRUE(ticks.first().labelled);
    EXPECT_DOUBLE_EQ(ticks.last().position, 1600.0);
    // Views that cannot be shown give no ticks rather than endless ones.
    EXPECT_TRUE(RulerScale(kPixel).ticks(0.0, 0.0, 1600.0).isEmpty());
    EXPECT_TRUE(RulerScale(kPixel).ticks(0.0, std::nan(""), 1600.0).isEmpty());
    EXPECT_TRUE(RulerScale(kPixel).ticks(0.0, 1e-9, 1600.0).isEmpty());
}

TEST_F(RulerTest, ClicksToggleTheGuidesOfTheirDirection)
{
    CanvasEditor *editor = CanvasEditor::getInstance();
    editor->setWorkingCanvasFrame(frame);
    editor->setDocumentModified(false);
    view(1.0f, 0, 0);

    QTest::mouseClick(horizontal(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 8));
    EXPECT_EQ(page().getXGuides()->getPositions(), (QList<int>{150}));
    EXPECT_FALSE(page().getYGuides()->hasGuides());
    EXPECT_EQ(grabOf(horizontal()).pixelColor(150, 14), Ruler::guideColor());
    EXPECT_EQ(grabOf(&canvas()).pixelColor(150, 100), CanvasPanel::verticalGuideColor());
    EXPECT_TRUE(editor->getSaveButton()->isEnabled());
    EXPECT_FALSE(editor->isDocumentSaved());

    // Within 1 of the guide: removed.
    editor->setDocumentModified(false);
    QTest::mouseClick(horizontal(), Qt::LeftButton, Qt::NoModifier, QPoint(151, 8));
    EXPECT_FALSE(page().getXGuides()->hasGuides());
    EXPECT_NE(grabOf(horizontal()).pixelColor(150, 14), Ruler::guideColor());
    EXPECT_NE(grabOf(&canvas()).pixelColor(150, 100), CanvasPanel::verticalGuideColor());
    EXPECT_TRUE(editor->getSaveButton()->isEnabled());

    QTest::mouseClick(vertical(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 120));
    EXPECT_EQ(page().getYGuides()->getPositions(), (QList<int>{120}));
    EXPECT_FALSE(page().getXGuides()->hasGuides());
    EXPECT_EQ(grabOf(vertical()).pixelColor(14, 120), Ruler::guideColor());
    EXPECT_EQ(grabOf(&canvas()).pixelColor(100, 120), CanvasPanel::horizontalGuideColor());

    // At zoom 2 and offset 10, pixel 150 is page trunc(150 / 2 - 10 + 0.5) =
    // 65, marked back at trunc((65 + 10) x 2 + 0.5) = 150.
    view(2.0f, 10, 0);
    QTest::mouseClick(horizontal(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 8));
    EXPECT_EQ(page().getXGuides()->getPositions(), (QList<int>{65}));
    EXPECT_EQ(grabOf(horizontal()).pixelColor(150, 14), Ruler::guideColor());

    // A full set takes no more.
    view(1.0f, 0, 0);
    for (int i = 1; i < GuideLineSet::MAX_TOGGLED_GUIDES; ++i)
        page().getXGuides()->toggleGuideAt(200 + 3 * i);
    ASSERT_EQ(page().getXGuides()->getCount(), 49);
    editor->setDocumentModified(false);
    QTest::mouseClick(horizontal(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
    EXPECT_EQ(page().getXGuides()->getCount(), 49);
    EXPECT_FALSE(editor->getSaveButton()->isEnabled());
}

TEST_F(RulerTest, DragsAndOtherButtonsToggleNothing)
{
    view(1.0f, 0, 0);
    Ruler *r = horizontal();
    QTest::mousePress(r, Qt::LeftButton, Qt::NoModifier, QPoint(100, 8));
    QTest::mouseMove(r, QPoint(120, 8));
    QTest::mouseRelease(r, Qt::LeftButton, Qt::NoModifier, QPoint(120, 8));
    // Away and back again is a drag too.
    QTest::mousePress(r, Qt::LeftButton, Qt::NoModifier, QPoint(100, 8));
    QTest::mouseMove(r, QPoint(110, 8));
    QTest::mouseMove(r, QPoint(100, 8));
    QTest::mouseRelease(r, Qt::LeftButton, Qt::NoModifier, QPoint(100, 8));
    QTest::mouseClick(r, Qt::RightButton, Qt::NoModifier, QPoint(100, 8));
    EXPECT_FALSE(page().getXGuides()->hasGuides());
}

TEST_F(RulerTest, MovesShowThePageCoordinateAlongTheRulerInTheUnit)
{
    view(1.0f, 20, 20);
    // Moves with no button held go to the ruler itself: QTest moves the
    // system cursor for those, and the window under it need not be this one.
    sendMouse(horizontal(), QEvent::MouseMove, QPoint(170, 8), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(coordinates.text(), QStringLiteral("150 : -1"));
    EXPECT_EQ(horizontal()->getCursorMark(), 170);
    EXPECT_EQ(vertical()->getCursorMark(), -1) << "only the ruler under the pointer";

    // In single precision 150 pixels are exactly 1.5625 inches, shown half
    // to even.
    UnitFormatter::getInstance().setUnit(kInch);
    sendMouse(horizontal(), QEvent::MouseMove, QPoint(171, 8), Qt::NoButton, Qt::NoButton);
    sendMouse(horizontal(), QEvent::MouseMove, QPoint(170, 8), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(coordinates.text(), QStringLiteral("1.562 : -0.01"));

    UnitFormatter::getInstance().setUnit(kPixel);
    sendMouse(vertical(), QEvent::MouseMove, QPoint(8, 170), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(coordinates.text(), QStringLiteral("-1 : 150"));
    EXPECT_EQ(vertical()->getCursorMark(), 170);

    // Truncated toward zero: pixel 5 is page 5 - 20 + 0.5 = -14.5, shown -14.
    sendMouse(horizontal(), QEvent::MouseMove, QPoint(5, 8), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(coordinates.text(), QStringLiteral("-14 : -1"));

    // A refresh takes the cursor mark away until the next move.
    horizontal()->refreshFromCanvas();
    EXPECT_EQ(horizontal()->getCursorMark(), -1);
}

} // namespace
