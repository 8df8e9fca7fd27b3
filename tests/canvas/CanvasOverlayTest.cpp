/*
 * Checks what the canvas draws on top of its page: frames, outlines, a text marker and transient
 * items. Most tests grab a picture first, draw, probe pixels, then erase and expect the first
 * picture back exactly, which holds because the marks are XORed and a second pass undoes the
 * first. Tests about repainting use a canvas shown on screen, whose paint events are recorded
 * around one action. The last two compare batched outlines on screen with a fresh rendering, and
 * axis-parallel hairlines with the lines QPainter draws itself.
 */
#include "CanvasTestSupport.h"

#include "gui/CanvasOverlay.h"
#include "gui/OutlineBatch.h"
#include "gui/XorPainter.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/XorOverlay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor white(255, 255, 255);

QPainterPath rectPath(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// True when the region holds the whole rectangle.
bool covers(const QRegion &region, const QRect &rect)
{
    // The intersection equals the rectangle only if none of its pixels is missing from the region;
    // merely touching it is not enough.
    return (region & rect) == QRegion(rect);
}

// Records the regions of the paint events a widget receives.
class PaintRecorder : public QObject
{
public:
    QList<QRegion> regions;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The region is copied out here because the event is gone once it has been delivered.
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        // The base class lets the event through, so the widget still paints while being recorded.
        return QObject::eventFilter(watched, event);
    }
};

// A canvas on screen whose paint events are recorded.
struct ShownCanvas : CanvasFixture {
    PaintRecorder recorder;

    ShownCanvas()
    {
        canvas->show();
        // A widget gets no paint events before its window is exposed, so the recording would stay
        // empty without this wait.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
        settle();
        // Installed after the first paints have been delivered, which therefore never reach the
        // recorder.
        canvas->installEventFilter(&recorder);
    }
    // The recorder is a member of this struct and is destroyed before the canvas held by the base,
    // so it is detached while both still exist.
    ~ShownCanvas() { canvas->removeEventFilter(&recorder); }

    // Delivers what is pending and forgets it.
    void settle()
    {
        // One pass may queue further updates, so events are processed, given 20 ms to arrive, and
        // processed again before the record is emptied.
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QCoreApplication::processEvents();
        recorder.regions.clear();
    }
    // Returns the regions painted because of the action alone: what is pending gets delivered and
    // forgotten first, then the same two passes collect what the action caused. One action may
    // yield several events, so callers unite the regions.
    QList<QRegion> paintsAfter(const std::function<void()> &action)
    {
        settle();
        action();
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QCoreApplication::processEvents();
        return recorder.regions;
    }
};

} // namespace

TEST(CanvasOverlay, TheFrameFigureShowsInTheFrameColourAndErasesExactly)
{
    CanvasFixture f;
    const QImage base = f.grab();
    const QRect frame(100, 100, 200, 100);
    f.canvas->drawXorFrame(frame);
    const QImage image = f.grab();
    const QColor colour = CanvasPanel::xorFrameColor();
    // The frame runs from x 100 to 300 and y 100 to 200, with its middle at 200, 150. The probes
    // lie on its lines and just beside them, because gaps and handles interrupt the sides.
    const struct {
        QPoint at;
        bool drawn;
    } probes[] = {
        {{150, 100}, true},   // top side, left piece
        {{250, 200}, true},   // bottom side, right piece
        {{100, 120}, true},   // left side, upper piece
        {{198, 148}, true},   // on the cross
        {{97, 100}, true},    // the corner handle's outline
        {{203, 150}, false},  // no handle in the middle
        {{200, 100}, false},  // inside the top handle (filled in the background)
        {{102, 100}, false},  // between the corner handle and the side
        {{200, 150}, false},  // where the two strokes of the cross meet, flipped twice
        {{150, 101}, false},
    };
    for (const auto &probe : probes) {
        EXPECT_EQ(pixelAt(image, probe.at.x(), probe.at.y()) == colour, probe.drawn)
            << probe.at.x() << ", " << probe.at.y();
    }
    EXPECT_EQ(f.canvas->getXorRects(), QList<QRect>{frame});

    // A frame is found by value: this is another QRect with equal numbers. The second attempt
    // below fails because the first has already taken it off the list.
    EXPECT_TRUE(f.canvas->eraseXorFrame(QRect(100, 100, 200, 100)));
    EXPECT_EQ(f.grab(), base);
    EXPECT_FALSE(f.canvas->eraseXorFrame(frame));
    EXPECT_TRUE(f.canvas->getXorRects().isEmpty());
}

TEST(CanvasOverlay, AfterZoomTwoTheStrokeIsHalfAUnitAndFramesStayOnePixel)
{
    CanvasFixture f(QSize(900, 700));
    f.canvas->setZoom(2.0f);
    // The width is one divided by the zoom, so 0.5 units times 2 gives one device pixel.
    EXPECT_DOUBLE_EQ(f.canvas->getXorStroke().widthF(), 0.5);
    EXPECT_EQ(f.canvas->getXorStroke().capStyle(), Qt::SquareCap);
    EXPECT_EQ(f.canvas->getXorStroke().joinStyle(), Qt::MiterJoin);
    EXPECT_DOUBLE_EQ(f.canvas->getXorStroke().miterLimit(), 10.0);
    f.canvas->drawXorFrame(QRect(100, 100, 200, 100));
    const QImage image = f.grab();
    // The top side at page y 100 falls on device row 200, and device column 300 is page x 150.
    // White rows on both sides show that the line is a single pixel high.
    EXPECT_EQ(pixelAt(image, 300, 200), CanvasPanel::xorFrameColor());
    EXPECT_EQ(pixelAt(image, 300, 199), white);
    EXPECT_EQ(pixelAt(image, 300, 201), white);
    // A width set by a tool is kept until the next zoom change.
    f.canvas->setXorStroke(QPen(QBrush(Qt::black), 3.0));
    EXPECT_DOUBLE_EQ(f.canvas->getXorStroke().widthF(), 3.0);
    // The reset goes to width 1.0 although the zoom is still 2; it does not return to the 0.5 set
    // by the zoom change.
    f.canvas->resetXorStyle();
    EXPECT_DOUBLE_EQ(f.canvas->getXorStroke().widthF(), 1.0);
    EXPECT_EQ(f.canvas->getXorColor(), CanvasPanel::defaultXorColor());
}

TEST(CanvasOverlay, OutlinesShowInTheXorColourAndLeaveNoTraceWhenErased)
{
    CanvasFixture f;
    // The box covers x 200 to 250 and y 40 to 90, so the outline's top side at y 50 crosses both
    // white and red ground.
    const auto red = makeBox(200, 40, 50, 50, 0, QColor(255, 0, 0));
    f.canvas->addObject(red);
    const QImage base = f.grab();
    const QPainterPath outline = rectPath(QRectF(50, 50, 250, 60));
    f.canvas->drawXorShape(outline);
    const QImage image = f.grab();
    // The XOR flips by colour ^ white. For 153 that is 102 and for 255 it is 0, so white becomes
    // (153, 153, 255), while red 255 becomes 153 and its green 0 becomes 102.
    EXPECT_EQ(pixelAt(image, 100, 50), QColor(153, 153, 255));
    EXPECT_EQ(pixelAt(image, 100, 51), white);
    // Over red: red ^ (153, 153, 255) ^ white.
    EXPECT_EQ(pixelAt(image, 225, 50), QColor(255 ^ 102, 102, 0));

    // An equal path built anew matches the remembered one, and a second erase finds nothing and
    // returns false.
    EXPECT_TRUE(f.canvas->eraseXorShape(rectPath(QRectF(50, 50, 250, 60))));
    EXPECT_EQ(f.grab(), base);
    EXPECT_FALSE(f.canvas->eraseXorShape(outline));
    EXPECT_TRUE(f.canvas->eraseLastXorShape());  // also on an empty list

    f.canvas->drawXorShape(outline);
    f.canvas->drawXorShape(rectPath(QRectF(10, 10, 20, 20)));
    // Only the most recent outline goes; the one drawn before it stays in the list.
    EXPECT_TRUE(f.canvas->eraseLastXorShape());
    EXPECT_EQ(f.canvas->getXorShapes(), QList<QPainterPath>{outline});
    // Drawn twice, an outline cancels out.
    f.canvas->drawXorShape(outline);
    EXPECT_EQ(f.grab(), base);
}

TEST(CanvasOverlay, ClearXorRemovesEverythingAndTouchesNothingWhenEmpty)
{
    ShownCanvas f;
    const QImage base = f.grab();
    // Clearing with nothing remembered must not cause a single paint event.
    EXPECT_TRUE(f.paintsAfter([&] { f.canvas->clearXor(); }).isEmpty());

    // One item of each remembered kind, so that a kind left out of clearing shows up both in its
    // getter and in the final picture.
    f.canvas->drawXorFrame(QRect(20, 20, 100, 50));
    f.canvas->drawXorShape(rectPath(QRectF(150, 150, 40, 40)));
    f.canvas->setTextMarker(TextMarker{QStringLiteral("12 x 34"), 200, 250});
    EXPECT_NE(f.grab(), base);
    const QList<QRegion> paints = f.paintsAfter([&] { f.canvas->clearXor(); });
    EXPECT_FALSE(paints.isEmpty());
    EXPECT_TRUE(f.canvas->getXorRects().isEmpty());
    EXPECT_TRUE(f.canvas->getXorShapes().isEmpty());
    EXPECT_FALSE(f.canvas->getTextMarker().has_value());
    EXPECT_EQ(f.grab(), base);
}

TEST(CanvasOverlay, TheTextMarkerIsReplacedAndRemoved)
{
    CanvasFixture f;
    const QImage base = f.grab();
    f.canvas->setTextMarker(TextMarker{QStringLiteral("first"), 100, 100});
    const QImage first = f.grab();
    EXPECT_NE(first, base);
    f.canvas->setTextMarker(TextMarker{QStringLiteral("second"), 100, 200});
    const QImage second = f.grab();
    // Rows 60 to 119 surround the first marker at y 100. They equal the empty page again, so
    // setting the second marker has removed the first.
    EXPECT_EQ(second.copy(0, 60, 400, 60), base.copy(0, 60, 400, 60));
    EXPECT_NE(second, base);
    f.canvas->setTextMarker(std::nullopt);
    EXPECT_EQ(f.grab(), base);
}

TEST(CanvasOverlay, TransientItemsToggleAndVanishWhenTheViewChanges)
{
    CanvasFixture f;
    const QImage base = f.grab();
    // Toggles made through this object end up in the canvas's overlay, as the count of transient
    // items below shows.
    XorOverlay &overlay = f.canvas->getViewGraphics();
    const QPen pen(QBrush(Qt::black), 1.0);
    const QColor red(255, 0, 0);
    overlay.toggleShape(rectPath(QRectF(20, 20, 100, 100)), red, pen);
    overlay.toggleRect(QRectF(200, 20, 50, 50), QColor(0, 0, 255), pen);
    overlay.toggleText(QStringLiteral("label"), QPointF(50, 250), f.canvas->getLabelFont(), red);
    const QImage shown = f.grab();
    EXPECT_EQ(pixelAt(shown, 60, 20), red);
    EXPECT_EQ(pixelAt(shown, 225, 20), QColor(0, 0, 255));
    EXPECT_EQ(f.canvas->getOverlay().transientItemCount(), 3);

    // Each one toggled again is gone.
    overlay.toggleShape(rectPath(QRectF(20, 20, 100, 100)), red, pen);
    overlay.toggleRect(QRectF(200, 20, 50, 50), QColor(0, 0, 255), pen);
    // Again the match is by value: shape, rectangle and text are given anew with the same colour,
    // pen and font, and each removes its counterpart.
    overlay.toggleText(QStringLiteral("label"), QPointF(50, 250), f.canvas->getLabelFont(), red);
    EXPECT_EQ(f.grab(), base);
    EXPECT_EQ(f.canvas->getOverlay().transientItemCount(), 0);

    // A change of the view drops them; remembered frames stay.
    f.canvas->drawXorFrame(QRect(300, 200, 40, 40));
    // The last two calls set a zoom and a page that are already in place. Transient items are
    // dropped all the same, so it is the call that counts and not a changed value.
    const std::function<void()> viewChanges[] = {
        [&] { f.canvas->setViewOffset(10, 0); },
        [&] { f.canvas->clearViewOffset(); },
        [&] { f.canvas->setZoom(1.0f); },
        [&] { f.canvas->setPage(f.page); },
    };
    for (const auto &change : viewChanges) {
        overlay.toggleShape(rectPath(QRectF(20, 20, 10, 10)), red, pen);
        change();
        EXPECT_EQ(f.canvas->getOverlay().transientItemCount(), 0);
    }
    // The remembered frame has outlived all four calls.
    EXPECT_EQ(f.canvas->getXorRects().size(), 1);
}

TEST(CanvasOverlay, APaintedItemShowsTheElementWithoutItsFillUntilItIsRemoved)
{
    CanvasFixture f;
    const QImage base = f.grab();
    // Not on the page: only the overlay shows it.
    const auto box = makeBox(50, 50, 100, 60);
    box->setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(255, 0, 0)));
    // Held for comparison below: the overlay leaves out the fill when showing the box, but the box
    // must keep its own.
    const PaintAgentPtr fill = box->getFillPaint();
    CanvasOverlay &overlay = f.canvas->getOverlay();

    overlay.showPainted(box);
    // Showing the same element again adds no second item. The rectangle does not limit what is
    // seen either, as the probe at x 100 lies outside it and is still red.
    overlay.showPainted(box, QRectF(50, 50, 10, 10));
    EXPECT_EQ(overlay.transientItemCount(), 1);
    EXPECT_TRUE(overlay.isPaintedShown(box));
    const QImage shown = f.grab();
    EXPECT_EQ(pixelAt(shown, 100, 50), QColor(255, 0, 0));
    // The inside stays white, since only the stroke is shown.
    EXPECT_EQ(pixelAt(shown, 100, 80), white);
    EXPECT_EQ(box->getFillPaint(), fill);

    EXPECT_TRUE(overlay.removePainted(box));
    EXPECT_FALSE(overlay.removePainted(box));
    EXPECT_EQ(f.grab(), base);

    // It is transient: the view's changes drop it.
    overlay.showPainted(box);
    f.canvas->setViewOffset(10, 0);
    EXPECT_FALSE(overlay.isPaintedShown(box));
    EXPECT_EQ(overlay.transientItemCount(), 0);
}

TEST(CanvasOverlay, AnElementsOutlineIsToggledWithItsOwnLineWidth)
{
    CanvasFixture f;
    const auto box = makeBox(50, 50, 100, 60);
    box->setFillPaint(nullptr);
    box->setLineStyle(std::make_shared<GenericStroke>(
        BasicStrokeParam(3.0f, GenericStroke::CAP_SQUARE, GenericStroke::JOIN_MITER, 10.0f)));
    // The move tells the page position apart from the untranslated one: the left side must appear
    // at x 60 and nothing at x 50.
    box->translate(10, 0);
    f.canvas->addObject(box);
    const QImage base = f.grab();

    // This goes through the same toggling as the transient items, so the identical call further
    // down takes the outline away again.
    XComponent::drawOutlineXor(f.canvas->getViewGraphics(), *box);
    const QImage image = f.grab();
    const QColor xorColour = f.canvas->getXorColor();
    // The page outline: the top side at y 50 from x 60, three units wide.
    for (int y : {49, 50, 51})
        EXPECT_EQ(pixelAt(image, 100, y), xorColour) << y;
    EXPECT_EQ(pixelAt(image, 100, 48), white);
    EXPECT_EQ(pixelAt(image, 100, 52), white);
    EXPECT_EQ(pixelAt(image, 60, 80), xorColour);
    // Where the left side would lie if the translation were ignored.
    EXPECT_EQ(pixelAt(image, 50, 80), white);

    XComponent::drawOutlineXor(f.canvas->getViewGraphics(), *box);
    EXPECT_EQ(f.grab(), base);
}

TEST(CanvasOverlay, RepaintObjectRepaintsTheMappedBounds)
{
    ShownCanvas f;
    f.canvas->setZoom(2.0f);
    f.canvas->setViewOffset(10, 0);
    const QList<QRegion> paints =
        f.paintsAfter([&] { f.canvas->repaintObject(rectPath(QRectF(20, 20, 30, 10))); });
    ASSERT_FALSE(paints.isEmpty());
    QRegion painted;
    for (const QRegion &region : paints)
        painted += region;
    // (page + offset) x zoom.
    EXPECT_TRUE(covers(painted, QRect(60, 40, 60, 20)));
    // The whole panel was not repainted, so the area really was narrowed to the mapped bounds.
    EXPECT_FALSE(covers(painted, f.canvas->rect()));

    // The overload taking a rectangle maps the same way: x (100 + 10) x 2 = 220, y 100 x 2 = 200,
    // and 5 units become 10 pixels.
    const QList<QRegion> areaPaints = f.paintsAfter([&] { f.canvas->repaintObject(QRectF(100, 100, 5, 5)); });
    QRegion area;
    for (const QRegion &region : areaPaints)
        area += region;
    EXPECT_TRUE(covers(area, QRect(220, 200, 10, 10)));
}

TEST(CanvasOverlay, OverlayChangesRepaintOnlyTheirArea)
{
    ShownCanvas f;
    const QList<QRegion> paints = f.paintsAfter([&] { f.canvas->drawXorFrame(QRect(20, 20, 40, 30)); });
    ASSERT_FALSE(paints.isEmpty());
    QRegion painted;
    for (const QRegion &region : paints)
        painted += region;
    // The frame covers 20 to 60 by 20 to 50, and its handles reach 3 pixels further on each side.
    // That gives 17 to 63 across and 17 to 53 down.
    EXPECT_TRUE(covers(painted, QRect(17, 17, 47, 37)));
    EXPECT_FALSE(painted.contains(QPoint(200, 200)));
}

namespace {

// A rubber band: the outline of the rectangle and its two centre lines.
QPainterPath bandPath(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    // moveTo starts a separate subpath, so the centre lines are not joined to the rectangle.
    path.moveTo(rect.center().x(), rect.top());
    path.lineTo(rect.center().x(), rect.bottom());
    path.moveTo(rect.left(), rect.center().y());
    path.lineTo(rect.right(), rect.center().y());
    return path;
}

// What the window shows: the backing store, partial repaints and all.
QImage onScreen(CanvasPanel &canvas)
{
    // Reads the pixels from the screen. Grabbing the widget would paint it afresh and so hide an
    // area that a partial repaint had left stale.
    return canvas.screen()->grabWindow(canvas.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(CanvasOverlay, ABatchRepaintsOnlyWhereTheOutlinesDifferAndShowsThemExactly)
{
    ShownCanvas f;
    f.page->addElement(makeBox(80, 60, 40, 40));
    f.page->addElement(makeBox(180, 120, 60, 30));
    f.canvas->update();
    // The first step needs an outline to erase, and each later step erases the one its predecessor
    // drew.
    f.canvas->drawXorShape(bandPath(QRectF(50, 50, 200, 150)));
    f.settle();

    struct Step {
        const char *name;
        QRectF to;
        bool paintInBetween;
    };
    // The order matters, as each band is compared with the one before: the first step only moves
    // the right side from 250 to 253 and shifts the upright centre line, while the last collapses
    // the band onto x 50.
    const Step steps[] = {
        {"wider", QRectF(50, 50, 203, 150), false},
        {"wider and taller", QRectF(50, 50, 206, 155), false},
        {"a paint inside the batch", QRectF(50, 50, 209, 158), true},
        {"no width", QRectF(50, 50, 0, 158), false},
    };
    for (const Step &step : steps) {
        const QList<QRegion> paints = f.paintsAfter([&] {
            // The batch spans both the erase and the draw and ends with the lambda, before
            // paintsAfter delivers the paint events.
            const OutlineBatch batch(f.canvas->getOverlay());
            f.canvas->eraseLastXorShape();
            // repaint() paints at once, with the old outline erased and the new one not yet drawn.
            // The parts both outlines share are then missing on screen and have to be painted
            // again, so this step is exempt from the check that they stay untouched.
            if (step.paintInBetween)
                f.canvas->repaint();
            f.canvas->drawXorShape(bandPath(step.to));
        });
        QRegion painted;
        for (const QRegion &region : paints)
            painted += region;
        EXPECT_FALSE(painted.isEmpty()) << step.name;
        if (!step.paintInBetween && step.to.width() > 0) {
            EXPECT_FALSE(painted.contains(QPoint(50, 120))) << step.name << ": the left side stays";
            EXPECT_FALSE(painted.contains(QPoint(100, 90))) << step.name << ": the inside stays";
        }
        // Holds for each step, including the two whose repainted area is not checked in detail:
        // however little was painted, the screen must look like a full rendering.
        EXPECT_EQ(onScreen(*f.canvas), f.grab()) << step.name;
    }
}

TEST(CanvasOverlay, HairlinesAlongTheAxesSetThePixelsThePlatformsLinesSet)
{
    struct View {
        const char *name;
        QTransform transform;
        double scale;
    };
    // In the second view the translation acts before the scale, so page x 20 lands on device (20 +
    // 15) x 2 = 70.
    const View views[] = {
        {"plain", QTransform(), 1.0},
        {"zoomed and moved", QTransform::fromScale(2.0, 2.0).translate(15, 7), 2.0},
        {"zoomed out", QTransform::fromScale(0.75, 0.75), 0.75},
    };
    // The second band has no height and the third no width, so several of their lines lie on top
    // of each other.
    const QPainterPath paths[] = {bandPath(QRectF(20, 30, 101, 57)), bandPath(QRectF(40.5, 10.25, 30, 0)),
                                  bandPath(QRectF(60, 20, 0, 70))};
    const QColor colour(153, 153, 255);
    // The bits to flip on white: 153 ^ 255 = 102 for red and green, and 0 for blue. The mask keeps
    // the alpha byte out of it.
    const QRgb flip = (colour.rgb() ^ white.rgb()) & 0xffffff;
    for (const View &view : views) {
        // The canvas's outline pen: one pixel at every zoom.
        const QPen pen(QBrush(Qt::black), 1.0 / view.scale, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        for (const QPainterPath &path : paths) {
            // Without this the comparison might run on a path that does not qualify as
            // axis-parallel hairlines.
            ASSERT_TRUE(XorPainter::hairlinePixels(path, view.transform)) << view.name;
            QImage ours(300, 250, QImage::Format_RGB32);
            ours.fill(Qt::white);
            {
                // The inner block ends the painter before the image is read; the second image
                // below is handled the same way.
                QPainter painter(&ours);
                painter.setTransform(view.transform);
                XorPainter(painter, white).strokePath(path, colour, pen);
            }
            // The pixels the platform's own hairline sets, each flipped once.
            QImage lines(ours.size(), QImage::Format_RGB32);
            lines.fill(Qt::white);
            {
                QPainter painter(&lines);
                painter.setTransform(view.transform);
                QPen hairline(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
                // A cosmetic pen stays one device pixel wide under any transform, which matches a
                // width of 1 divided by the scale.
                hairline.setCosmetic(true);
                painter.setPen(hairline);
                painter.drawPath(path);
            }
            // A pixel crossed by several lines is simply black here and so gets flipped once.
            // Toggling line by line would cancel it out.
            QImage expected = lines;
            for (int y = 0; y < expected.height(); ++y) {
                for (int x = 0; x < expected.width(); ++x)
                    expected.setPixel(x, y, lines.pixel(x, y) == white.rgb() ? white.rgb() : white.rgb() ^ flip);
            }
            EXPECT_EQ(ours, expected) << view.name;
        }
    }
    QPainterPath slanted;
    slanted.moveTo(0, 0);
    slanted.lineTo(10, 5);
    // A sloping line does not qualify, and neither does an axis-parallel path once the view is
    // rotated, because the test applies to device coordinates.
    EXPECT_FALSE(XorPainter::hairlinePixels(slanted, QTransform()));
    EXPECT_FALSE(XorPainter::hairlinePixels(bandPath(QRectF(0, 0, 5, 5)), QTransform().rotate(30)));
}
