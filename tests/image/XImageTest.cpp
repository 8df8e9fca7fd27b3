/*
 * Checks how an image element loads, shows, filters, clips, writes and drops its pixels, mostly by
 * painting it on a white canvas and reading single colours. Handles are compared by pointer: the
 * same handle means the pixels were shared or cached, another one means they were replaced.
 * getImageData answers what the element holds at the moment, while getImage and the frame queries
 * load the file first if needed, so the order of these calls matters in the tests. The cache limit
 * and the document folder are process-wide and are changed through guards that restore them when
 * their block ends.
 */
#include "ImageTestSupport.h"
#include "support/ImageCompare.h"

#include "filter/OffsetParam.h"
#include "xcomponent/XGenerator.h"
#include "paint/ColorPaintAgent.h"
#include "paint/ImagePaintParam.h"
#include "util/CacheBudget.h"
#include "util/GraphicUtilities.h"
#include "util/ImageRegistry.h"
#include "util/PrivateTempDir.h"
#include "util/ShapeBuilder.h"
#include "util/StellarcException.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

using imagetest::colorAt;
using imagetest::countGreys;
using imagetest::paintOnWhite;
using imagetest::savePng;
using imagetest::solid;
using imagetest::stripes;

namespace {

// An offset by nothing: it passes its input through.
class StandInPrimitive : public OffsetParam
{
};

// An element that counts the changes it hears of.
class CountingListener : public XShape
{
public:
    int count = 0;
    void elementChanged(const XComponentPtr &) override { ++count; }
};

} // namespace

TEST(XImageTest, ANewImageHasTheEmptyFrameAndNoOutline)
{
    XImage image;
    // 96 x 96 is the frame of an element without pixels; a reference whose file is missing gets
    // the same one further down.
    EXPECT_EQ(image.getBounds2D(), QRectF(0, 0, 96, 96));
    EXPECT_EQ(image.getFrame(), QRect(0, 0, 96, 96));
    EXPECT_EQ(image.getStrokePaint(), nullptr);
    EXPECT_TRUE(image.isApplyTransformAll());
    EXPECT_TRUE(image.hasSeparateTransform());
    EXPECT_EQ(image.getTypeName(), QStringLiteral("Image"));
    EXPECT_EQ(image.getImage(), nullptr);
    EXPECT_TRUE(image.getPixelSize().isEmpty());
    EXPECT_EQ(image.getStrokeControl(), 1);
    // The setter is expected to have no effect, so 1 is still answered after asking for 2.
    image.setStrokeControl(2);
    EXPECT_EQ(image.getStrokeControl(), 1);

    XComponentPtr made = XGenerator::findGenerator(QStringLiteral("Image"));
    ASSERT_TRUE(made);
    EXPECT_TRUE(std::dynamic_pointer_cast<XImage>(made));
}

TEST(XImageTest, OpacityIsClampedAndFollowedByTheFillOpacity)
{
    struct Case
    {
        float given;
        // NaN compares false with both bounds, so a clamp made of plain comparisons could let it
        // through; the last case pins it to 0.
        float stored;
    } cases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    // Two elements are used so that each setter is seen alone to change both values.
    for (const Case &c : cases) {
        XImage image;
        image.setOpacity(c.given);
        EXPECT_FLOAT_EQ(image.getOpacity(), c.stored);
        EXPECT_FLOAT_EQ(image.getFillOpacity(), c.stored);
        XImage other;
        other.setFillOpacity(c.given);
        EXPECT_FLOAT_EQ(other.getOpacity(), c.stored);
        EXPECT_FLOAT_EQ(other.getFillOpacity(), c.stored);
    }
    // This constructor clamps too, 2.5 becoming 1, and keeps the path without touching the file,
    // which is why a path that does not exist is accepted unchanged.
    XImage later(2.5f, QStringLiteral("/nowhere/x.png"));
    EXPECT_FLOAT_EQ(later.getOpacity(), 1.0f);
    EXPECT_EQ(later.getImageRef(), QStringLiteral("/nowhere/x.png"));
    EXPECT_EQ(later.getImageData(), nullptr); // not loaded
}

TEST(XImageTest, TheFrameFollowsTheImageAndTheTransform)
{
    QTemporaryDir dir;
    const QString path = savePng(dir, QStringLiteral("frame.png"), solid(300, 200, Qt::red));
    XImage image(path);
    EXPECT_EQ(image.getFrame(), QRect(0, 0, 300, 200));
    EXPECT_EQ(image.getBounds2D(), QRectF(0, 0, 300, 200));
    EXPECT_EQ(image.getPixelSize(), QSize(300, 200));

    image.translate(10, 20);
    // The scale acts inside the earlier move: 300 x 200 becomes 600 x 100 and the corner stays at
    // (10, 20). Applied outside the move, it would shift the corner to (20, 10).
    image.scale(2, 0.5);
    EXPECT_EQ(image.getBounds2D(), QRectF(10, 20, 600, 100));
    EXPECT_EQ(image.getLocalBounds2D(), QRectF(0, 0, 300, 200));

    // Loaded on first use when set for later.
    XImage later(1.0f, path);
    // Asking for the bounds is itself the first use: without a load here the answer would be the
    // empty 96 x 96 frame.
    EXPECT_EQ(later.getBounds2D(), QRectF(0, 0, 300, 200));
}

TEST(XImageTest, TheSameReferenceKeepsImageAndFilterResultAnotherDropsBoth)
{
    QTemporaryDir dir;
    const QString first = savePng(dir, QStringLiteral("one.png"), solid(20, 10, Qt::red));
    const QString second = savePng(dir, QStringLiteral("two.png"), solid(20, 10, Qt::blue));
    auto image = std::make_shared<XImage>(first);
    image->addFilterPrimitive(std::make_shared<StandInPrimitive>());
    // Renders the filter without painting, so that there is a result whose survival can be
    // checked.
    image->updateFilterResult();
    const XImage::ImageHandle handle = image->getImageData();
    const std::shared_ptr<const QImage> rendering = image->getFilterResult();
    ASSERT_TRUE(handle);
    ASSERT_TRUE(rendering);

    image->setImageRef(first);
    EXPECT_EQ(image->getImageData(), handle);
    EXPECT_EQ(image->getFilterResult(), rendering);

    image->setImageRef(second);
    EXPECT_NE(image->getImageData(), handle);
    // The result was rendered from the red pixels and would show the wrong picture if it outlived
    // them.
    EXPECT_EQ(image->getFilterResult(), nullptr);
    ASSERT_TRUE(image->getImage());
    EXPECT_EQ(colorAt(*image->getImage(), 0, 0), QColor(Qt::blue));

    image->setImageRefLater(first);
    // Nothing is loaded at this point; the getImage call below does it, so the two checks cannot
    // change places.
    EXPECT_EQ(image->getImageData(), nullptr);
    EXPECT_EQ(image->getImage(), handle); // still cached: the same handle
}

TEST(XImageTest, AFileWrittenAgainIsShownAnew)
{
    QTemporaryDir dir;
    const QString path = savePng(dir, QStringLiteral("again.png"), solid(10, 10, Qt::red));
    XImage image(path);
    const XImage::ImageHandle before = image.getImageData();
    EXPECT_FALSE(image.isPatternDirty());

    auto after = std::make_shared<const QImage>(solid(12, 12, Qt::blue));
    // Writing through ElementGraphics also ties the path to the new handle, which lets the element
    // learn of the change without being told.
    ElementGraphics::writePng(path, after);
    EXPECT_TRUE(image.isPatternDirty()); // the cache maps the file to other pixels
    EXPECT_EQ(image.getImage(), after);
    EXPECT_EQ(image.getFrame(), QRect(0, 0, 12, 12));
    // (11, 11) lies outside the old 10 x 10 frame, so blue here proves that both the pixels and
    // the frame are new.
    EXPECT_EQ(colorAt(paintOnWhite(image, 20, 20), 11, 11), QColor(Qt::blue));
    EXPECT_NE(before, after);
}

TEST(XImageTest, CloneSharesTheLoadedImage)
{
    QTemporaryDir dir;
    const QString path = savePng(dir, QStringLiteral("c.png"), solid(30, 40, Qt::green));
    auto image = std::make_shared<XImage>(path);
    image->setOpacity(0.5f);
    image->setClip(ShapeBuilder::rectangle(0, 0, 10, 10));
    image->translate(5, 5);
    auto copy = std::dynamic_pointer_cast<XImage>(image->clone());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->getId(), image->getId());
    EXPECT_EQ(copy->getImageData(), image->getImageData());
    EXPECT_EQ(copy->getImageRef(), path);
    EXPECT_FLOAT_EQ(copy->getOpacity(), 0.5f);
    EXPECT_FLOAT_EQ(copy->getFillOpacity(), 0.5f);
    // The clip cuts the 30 x 40 frame down to 10 x 10 and the move carries it to (5, 5), so the
    // copy must have taken over both.
    EXPECT_EQ(copy->getBounds2D(), QRectF(5, 5, 10, 10));
    EXPECT_EQ(copy->getStrokePaint(), nullptr);
}

TEST(XImageTest, TheClipNarrowsBoundsShapeAndPaintAndSplitsImages)
{
    QTemporaryDir dir;
    const QString path = savePng(dir, QStringLiteral("clip.png"), solid(100, 50, Qt::black));
    auto image = std::make_shared<XImage>(path);
    image->setClip(ShapeBuilder::rectangle(50, -10, 100, 100));
    // The clip spans x 50 to 150 and y -10 to 90. Cut with the 100 x 50 frame, that leaves x 50 to
    // 100 and y 0 to 50.
    EXPECT_EQ(image->getBounds2D(), QRectF(50, 0, 50, 50));
    EXPECT_EQ(image->getShape().getTightBounds(), QRectF(50, 0, 50, 50));
    const QImage painted = paintOnWhite(*image, 100, 50);
    EXPECT_EQ(colorAt(painted, 25, 25), QColor(Qt::white));
    EXPECT_EQ(colorAt(painted, 75, 25), QColor(Qt::black));

    // The eraser on an image: two clipped copies, what remains and what the
    // cutter removed, each showing its part.
    image->setClip(std::nullopt);
    XComponentList removed;
    QPainterPath cutter;
    cutter.addRect(0, 0, 40, 50);
    XComponentPtr remaining = XComponent::splitByClip(image, cutter, &removed, nullptr, false, 1.0f);
    ASSERT_TRUE(remaining);
    ASSERT_EQ(removed.size(), 1);
    // The cut at x = 40 splits the width of 100 into 60 that remain and 40 that are removed; the
    // two parts meet without a gap or an overlap.
    EXPECT_EQ(remaining->getBounds2D(), QRectF(40, 0, 60, 50));
    EXPECT_EQ(removed.first()->getBounds2D(), QRectF(0, 0, 40, 50));
    const QImage right = paintOnWhite(*remaining, 100, 50);
    EXPECT_EQ(colorAt(right, 20, 25), QColor(Qt::white));
    EXPECT_EQ(colorAt(right, 70, 25), QColor(Qt::black));
    const QImage left = paintOnWhite(*removed.first(), 100, 50);
    EXPECT_EQ(colorAt(left, 20, 25), QColor(Qt::black));
    EXPECT_EQ(colorAt(left, 70, 25), QColor(Qt::white));
}

TEST(XImageTest, SmoothingFollowsAntiAliasingAndTheFrameSize)
{
    QTemporaryDir dir;
    const QString small = savePng(dir, QStringLiteral("s300.png"), stripes(300, 200));
    const QString large = savePng(dir, QStringLiteral("s500.png"), stripes(500, 200));
    struct Case
    {
        QString file;
        bool antiAliasing;
        bool greys;
    } cases[] = {
        {small, false, true},
        {large, false, false},
        {small, true, true},
        {large, true, true},
    };
    // Without anti-aliasing the width decides: the 300 wide image is still smoothed and the 500
    // wide one is not. With anti-aliasing both are.
    for (const Case &c : cases) {
        XImage image(c.file);
        image.setAntiAliasing(c.antiAliasing);
        // Each 1-pixel stripe becomes 5 pixels wide. Interpolation puts greys between black and
        // white, while taking the nearest pixel leaves pure black and white, so counting greys
        // tells the two apart.
        image.scale(5, 5);
        // A piece from the middle of the scaled image.
        const QImage painted = paintOnWhite(image, 200, 100, 400, 300);
        const int greys = countGreys(painted);
        // The painted piece has 20000 pixels; more than 1000 greys rules out a few stray ones.
        if (c.greys)
            EXPECT_GT(greys, 1000) << qPrintable(c.file) << " aa " << c.antiAliasing;
        else
            EXPECT_EQ(greys, 0) << qPrintable(c.file) << " aa " << c.antiAliasing;
    }
}

TEST(XImageTest, OpacityBackgroundAndOutlineArePainted)
{
    QTemporaryDir dir;
    // Fully transparent pixels, so what shows inside the frame can come from the background alone.
    const QString path = savePng(dir, QStringLiteral("half.png"), solid(20, 20, QColor(0, 0, 0, 0)));
    XImage image(path);
    image.setBackgroundFill(Qt::red);
    image.setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(Qt::blue)));
    const QImage painted = paintOnWhite(image, 30, 30);
    EXPECT_EQ(colorAt(painted, 10, 10), QColor(Qt::red)); // the background shows through
    EXPECT_EQ(colorAt(painted, 25, 25), QColor(Qt::white));
    EXPECT_EQ(colorAt(painted, 0, 10), QColor(Qt::blue)); // the frame's outline

    const QString black = savePng(dir, QStringLiteral("black.png"), solid(20, 20, Qt::black));
    XImage faded(black);
    faded.setOpacity(0.5f);
    const QColor mixed = colorAt(paintOnWhite(faded, 30, 30), 10, 10);
    // Half of black over white gives 255 x 0.5 = 127.5; the tolerance of 2 covers rounding on the
    // way.
    EXPECT_NEAR(mixed.red(), 128, 2);
}

TEST(XImageTest, AMissingFileShowsTheBrokenLinkImageAndIsRelocatedBesideTheDocument)
{
    QTemporaryDir gone;
    // The folder exists but the file was not written, so loading fails on the file alone.
    const QString reference = gone.filePath(QStringLiteral("moved.png"));
    XImage image(reference);
    EXPECT_EQ(image.getFrame(), QRect(0, 0, 96, 96));
    EXPECT_EQ(image.getImage(), nullptr);
    // The failed load must not clear the reference, because its file name is what the search
    // beside the document goes by later.
    EXPECT_EQ(image.getImageRef(), reference);
    EXPECT_TRUE(image.isPatternDirty());

    const QImage &broken = GraphicUtilities::getBrokenLinkImage();
    ASSERT_FALSE(broken.isNull());
    QImage expected(120, 120, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        // The broken link image is expected at its own size at the frame's corner, without
        // scaling.
        painter.drawImage(QPointF(0, 0), broken);
    }
    EXPECT_TRUE(testsupport::imagesMatch(paintOnWhite(image, 120, 120), expected, 1));

    // The same file beside the current document is found and loaded.
    QTemporaryDir documentDir;
    const QString beside = savePng(documentDir, QStringLiteral("moved.png"), solid(30, 10, Qt::green));
    const imagetest::DocumentFolder folder(documentDir.path());
    // The earlier failure must not be remembered for good: this call looks again, now with a
    // document folder set, and moves the reference to the file found.
    ASSERT_TRUE(image.getImage());
    EXPECT_EQ(image.getImageRef(), QDir::cleanPath(beside));
    EXPECT_EQ(image.getFrame(), QRect(0, 0, 30, 10));
    EXPECT_FALSE(image.isPatternDirty());

    // A reference written on another system finds it too.
    XImage windows(QStringLiteral("C:\\pics\\moved.png"));
    // The file name has to be taken after the last backslash, also where the platform does not
    // treat a backslash as a separator. The folder guard is still alive here, so the search
    // succeeds.
    EXPECT_EQ(windows.getFrame(), QRect(0, 0, 30, 10));
}

TEST(XImageTest, SetImageDataShowsTheHandleWritesItAndTellsListeners)
{
    auto image = std::make_shared<XImage>();
    auto listener = std::make_shared<CountingListener>();
    image->addChangeListener(listener);
    auto pixels = std::make_shared<const QImage>(solid(12, 8, QColor(10, 200, 30)));

    ASSERT_TRUE(image->setImageData(pixels));
    EXPECT_EQ(listener->count, 1);
    EXPECT_EQ(image->getImage(), pixels);
    EXPECT_EQ(image->getFrame(), QRect(0, 0, 12, 8));
    const QString written = image->getImageRef();
    EXPECT_TRUE(written.startsWith(PrivateTempDir::path() + QStringLiteral("/Img"))) << qPrintable(written);
    EXPECT_TRUE(written.endsWith(QStringLiteral(".png")));
    // Read straight from disk with QImage, so the pixels cannot come from the element or its
    // cache.
    QImage reread(written);
    ASSERT_FALSE(reread.isNull());
    EXPECT_EQ(colorAt(reread, 3, 3), QColor(10, 200, 30));

    // A handle that already lies in a file is not written again.
    ASSERT_TRUE(image->setImageData(pixels));
    EXPECT_EQ(image->getImageRef(), written);
    // Listeners are told again although neither the handle nor the file changed.
    EXPECT_EQ(listener->count, 2);
    // A null handle is refused with false and leaves the shown pixels as they were.
    EXPECT_FALSE(image->setImageData(nullptr));
    EXPECT_EQ(image->getImage(), pixels);
}

TEST(XImageTest, WriteTempPngAnswersAnElementShowingTheGivenHandle)
{
    auto pixels = std::make_shared<const QImage>(solid(16, 9, QColor(20, 40, 60, 128)));
    const std::shared_ptr<XImage> element = ElementGraphics::writeTempPng(pixels);
    ASSERT_TRUE(element);
    const QFileInfo file(element->getImageRef());
    EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("Img")));
    EXPECT_EQ(file.absolutePath(), PrivateTempDir::path());
    EXPECT_EQ(element->getImage(), pixels); // no decode
    EXPECT_EQ(element->getFrame(), QRect(0, 0, 16, 9));
    // Both sides are brought to one format, so a difference in how the pixels are stored does not
    // count; the alpha of 128 must survive the file.
    const QImage reread = QImage(element->getImageRef()).convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(testsupport::imagesMatch(reread, pixels->convertToFormat(QImage::Format_ARGB32)));

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("given.png"));
    const std::shared_ptr<XImage> named = ElementGraphics::writePng(target, pixels);
    EXPECT_EQ(named->getImageRef(), QDir::cleanPath(target));
    EXPECT_EQ(named->getImage(), pixels);

    // The writer does not create missing folders: a failed save ends in an exception rather than
    // in an element that points at no file.
    EXPECT_THROW(ElementGraphics::writePng(dir.filePath(QStringLiteral("no/such/dir/x.png")), pixels),
                 StellarcException);
    // The handle is not null here but the QImage inside it is, which is a separate case from a
    // null handle.
    EXPECT_THROW(ElementGraphics::writeTempPng(std::make_shared<const QImage>()), StellarcException);
}

TEST(XImageTest, AnEvictedFilterRenderingIsRenderedAgainIdentically)
{
    QTemporaryDir dir;
    const QString path = savePng(dir, QStringLiteral("f.png"), stripes(60, 40));
    XImage image(path);
    image.translate(3, 4);
    image.addFilterPrimitive(std::make_shared<StandInPrimitive>());
    const QImage first = paintOnWhite(image, 80, 60);
    ASSERT_TRUE(image.getFilterResult());
    {
        // The block matters: the guard restores the old limit at its end, before the second
        // painting, so the new rendering can stay long enough to be checked.
        const imagetest::BudgetLimit limit(0);
        // Something newer pushes the rendering out.
        SoftCleanupReference<int> newer(std::make_shared<int>(1), 1);
        // getFilterResult reports what is held and does not render again, so null shows that the
        // rendering is gone.
        EXPECT_EQ(image.getFilterResult(), nullptr);
    }
    const QImage second = paintOnWhite(image, 80, 60);
    EXPECT_TRUE(image.getFilterResult());
    EXPECT_TRUE(testsupport::imagesMatch(first, second));
}

TEST(XImageTest, DisposeDropsEverything)
{
    QTemporaryDir dir;
    const QString path = savePng(dir, QStringLiteral("d.png"), solid(5, 5, Qt::red));
    XImage image(path);
    image.dispose();
    EXPECT_EQ(image.getImageData(), nullptr);
    EXPECT_TRUE(image.getImageRef().isEmpty());
    EXPECT_FALSE(image.getClip());
    // A disposed element paints nothing at all, not even the broken link image that stands in for
    // a missing file.
    EXPECT_TRUE(testsupport::imagesMatch(paintOnWhite(image, 10, 10), solid(10, 10, Qt::white)
                                                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied)));
}

TEST(XImageTest, TheTextureRecordKeepsItsValues)
{
    const ImagePaintParam plain(QStringLiteral("a.png"), 1.0f);
    EXPECT_EQ(plain.getKind(), QStringLiteral("Texture"));
    EXPECT_EQ(plain.getImageFile(), QStringLiteral("a.png"));
    EXPECT_FLOAT_EQ(plain.getAlpha(), 1.0f);
    // Without a transform the answer is empty rather than an identity matrix, so it has to be
    // tested before it is dereferenced, as done for placed below.
    EXPECT_FALSE(plain.getTransform());
    EXPECT_FALSE(plain.isGrayScale());
    const ImagePaintParam placed(QStringLiteral("b.png"), QTransform::fromScale(2, 3), 0.5f);
    ASSERT_TRUE(placed.getTransform());
    EXPECT_EQ(*placed.getTransform(), QTransform::fromScale(2, 3));
    EXPECT_FLOAT_EQ(placed.getAlpha(), 0.5f);
}
