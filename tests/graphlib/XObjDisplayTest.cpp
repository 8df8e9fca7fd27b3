// The element buttons: the element moved to the origin, scaled into the box
// and centred along its shorter side.
#include "LibraryFixture.h"

#include "gui/XObjDisplay.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ShapeOrigin.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XShape.h"

#include <QImage>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace graphlibtest;

namespace {

struct DisplayCase
{
    const char *name;
    QRectF bounds;
    // Scale and offset expected for a box of 24 x 24, the offset in pixels after scaling. For
    // "wide", 24 / 100 = 0.24, the height becomes 50 * 0.24 = 12, and (24 - 12) / 2 = 6 centres
    // it. For "tiny", the size counts as 2, so the scale is 24 / 2 = 12.
    double scaleX, scaleY, offsetX, offsetY;
};

// A rectangle whose displayed bounds (its outline of width 1 included) are
// the bounds given.
XComponentPtr withBounds(const QRectF &bounds)
{
    // An outline of width 1 reaches half a unit beyond each side. Bounds (300, 200, 100, 50)
    // therefore need the rectangle (300.5, 200.5, 99, 49).
    return rectangle(bounds.x() + 0.5, bounds.y() + 0.5, bounds.width() - 1, bounds.height() - 1);
}

// The limits are looser than the fill colour (200, 0, 0) to allow for blended edge pixels, while
// white still fails on green and blue.
bool isRed(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() > 150 && c.green() < 80 && c.blue() < 80;
}

} // namespace

TEST(XObjDisplayTest, ScalesIntoTheBoxKeepingProportions)
{
    const QList<DisplayCase> cases{
        {"wide", QRectF(300, 200, 100, 50), 0.24, 0.24, 0, 6},
        {"tall", QRectF(-40, 5, 12, 48), 0.5, 0.5, 9, 0},
        {"square", QRectF(1, 1, 48, 48), 0.5, 0.5, 0, 0},
        // Below 2 counts as 2.
        {"tiny", QRectF(0, 0, 1.5, 1.5), 12, 12, 0, 0},
    };
    for (const DisplayCase &c : cases) {
        SCOPED_TRACE(c.name);
        const XComponentPtr element = withBounds(c.bounds);
        ASSERT_EQ(element->getBounds2D().size(), c.bounds.size());
        XObjDisplay display(element);
        EXPECT_EQ(display.getXObject(), element);
        // Building the display moves the caller's own element, not a copy, so its former position
        // is gone afterwards.
        EXPECT_EQ(element->getBounds2D().topLeft(), QPointF(0, 0));
        EXPECT_DOUBLE_EQ(display.getScaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(display.getScaleY(), c.scaleY);
        EXPECT_DOUBLE_EQ(display.getOffsetX(), c.offsetX);
        EXPECT_DOUBLE_EQ(display.getOffsetY(), c.offsetY);
        EXPECT_EQ(display.sizeHint(), QSize(28, 28));
    }
}

TEST(XObjDisplayTest, AFlatLineCountsAsTwoHigh)
{
    auto line = std::make_shared<XShape>();
    line->setShape(ShapeBuilder::line(10, 40, 110, 40), ShapeOrigin::line(10, 40, 110, 40));
    XObjDisplay display(line);
    EXPECT_DOUBLE_EQ(display.getScaleX(), 0.24);
    EXPECT_DOUBLE_EQ(display.getScaleY(), 0.24);
    // The height of 2 is scaled to 0.48, which leaves (24 - 0.48) / 2 = 11.76 above the line.
    EXPECT_DOUBLE_EQ(display.getOffsetY(), (24 - 2 * 0.24) / 2);
}

TEST(XObjDisplayTest, PaintsTheElementInsideTheMargin)
{
    XObjDisplay display(withBounds(QRectF(300, 200, 100, 50)));
    display.resize(28, 28);
    QImage image(28, 28, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it needs a known background before rendering.
    image.fill(Qt::white);
    display.render(&image);
    // The element covers (2, 8) to (26, 20).
    EXPECT_TRUE(isRed(image, 3, 9));
    EXPECT_TRUE(isRed(image, 24, 18));
    EXPECT_TRUE(isRed(image, 14, 14));
    // This point is inside the 24 x 24 box but above the centred element, so it checks the
    // vertical offset and not just the margin.
    EXPECT_FALSE(isRed(image, 14, 6));
    EXPECT_FALSE(isRed(image, 14, 21));
    EXPECT_FALSE(isRed(image, 1, 14));
    EXPECT_FALSE(isRed(image, 27, 14));
}

TEST(XObjDisplayTest, TheTooltipIsTheDescriptionAsPlainText)
{
    const XComponentPtr element = rectangle(0, 0, 10, 10);
    element->setTooltip(QStringLiteral("<img src=/etc/x> & <b>bold</b>"));
    XObjDisplay display(element);
    // The text is kept in two forms: plain here, and escaped in toolTip(), which Qt would
    // otherwise read as markup.
    EXPECT_EQ(display.getPlainToolTip(), QStringLiteral("<img src=/etc/x> & <b>bold</b>"));
    QTextDocument shown;
    shown.setHtml(display.toolTip());
    EXPECT_EQ(shown.toPlainText(), QStringLiteral("<img src=/etc/x> & <b>bold</b>"));
}
