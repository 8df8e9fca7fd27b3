/*
 * Shows a page of 400 counting boxes in a canvas, changes the fill of one box and checks that the
 * next paint covers that box's region alone and paints no other box. The steps run once for a
 * plain view and once for a zoomed and offset one.
 */
#include "CanvasTestSupport.h"
#include "PaintedRegions.h"

#include <QCoreApplication>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

TEST(CanvasRepaintRegion, RepaintingOneChangedElementPaintsOnlyItsRegion)
{
    struct View
    {
        float zoom;
        QPoint offset;
    };
    for (const View &view : {View{1.0f, QPoint()}, View{2.0f, QPoint(15, 7)}}) {
        SCOPED_TRACE(testing::Message() << "zoom " << view.zoom);
        // A page of 20 x 20 boxes, 30 units apart: no box's painted bounds
        // reach its neighbours'.
        auto page = std::make_shared<SlideModel>(QSize(800, 800));
        QList<std::shared_ptr<CountingShape>> boxes;
        for (int row = 0; row < 20; ++row) {
            for (int column = 0; column < 20; ++column) {
                boxes.append(makeCountingBox(10 + 40 * column, 10 + 40 * row, 10, 10));
                page->addElement(boxes.last());
            }
        }
        CanvasPanel canvas(page);
        canvas.setZoom(view.zoom);
        if (!view.offset.isNull())
            canvas.setViewOffset(view.offset.x(), view.offset.y());
        canvas.resize(QSize(900, 900) * view.zoom);
        canvas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
        QCoreApplication::processEvents();

        // The recorder and the cleared counters come after the first full paint, which would
        // otherwise be counted too.
        PaintedRegions regions(&canvas);
        for (const auto &box : boxes)
            box->paints = 0;
        // With 20 boxes to a row, index 211 is row 10, column 11: the box at (450, 410).
        const auto &changed = boxes.at(211);
        changed->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
        page->repaintElement(changed);
        regions.waitForPaint();

        // The offset is in page units, so it is added before zooming. In the second view (450,
        // 410) becomes (465, 417), then a 20 x 20 rectangle at (930, 834).
        const QRectF bounds = changed->getTransformedShape().getBounds2D().translated(view.offset);
        const QRect expected =
            QRectF(bounds.topLeft() * view.zoom, bounds.size() * view.zoom).toAlignedRect();
        EXPECT_EQ(regions.painted, QRegion(expected));
        for (const auto &box : boxes)
            EXPECT_EQ(box->paints, box == changed ? 1 : 0);
    }
}
