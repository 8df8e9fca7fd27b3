/*
 * Applies a change of image pixels, then undoes and redoes it through the two undo records,
 * judging the outcome by the colour painted at (3, 3), the handle shown and the page's repaint
 * count. One record swaps the pixels of a single element; the other goes with ImageRegistry
 * substitutions, which reach the elements that hold the same handle. A substitution is not owned
 * by an element, so the tests that make one end it by mapping the old handle to itself.
 */
#include "ImageTestSupport.h"

#include "filter/OffsetParam.h"
#include "util/GraphicUtilities.h"
#include "util/ImageRegistry.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtomChangeImage.h"
#include "xundo/UndoAtomReRegisterImage.h"

#include <QDir>

#include <gtest/gtest.h>

using imagetest::colorAt;
using imagetest::paintOnWhite;
using imagetest::savePng;
using imagetest::solid;

TEST(ImageUndoTest, ReRegisterSwapsTheImagesAndKeepsTheOldPixels)
{
    QTemporaryDir dir;
    const QString path = savePng(dir, QStringLiteral("old.png"), solid(10, 10, Qt::red));
    auto page = std::make_shared<imagetest::CountingPage>();
    auto image = std::make_shared<XImage>(path);
    const XImage::ImageHandle oldImage = image->getImageData();
    ASSERT_TRUE(oldImage);

    // The edited copy, of another size.
    auto edited = std::make_shared<const QImage>(solid(14, 6, Qt::blue));
    // The new handle goes before the old one. The change itself is made by the next call, not left
    // to the record.
    UndoAtomReRegisterImage record(page, edited, oldImage, image);
    image->setImageData(edited);
    EXPECT_EQ(record.getPresentationName(), QStringLiteral("change image"));
    // (3, 3) lies inside both the 10 x 10 and the 14 x 6 image, so its colour tells which one is
    // shown.
    EXPECT_EQ(colorAt(paintOnWhite(*image, 20, 20), 3, 3), QColor(Qt::blue));

    record.undo();
    EXPECT_EQ(image->getImage(), oldImage);
    EXPECT_EQ(image->getFrame(), QRect(0, 0, 10, 10));
    // Showing other pixels can give the element a new file, so undo has to bring back the path as
    // well as the pixels.
    EXPECT_EQ(image->getImageRef(), QDir::cleanPath(path));
    EXPECT_EQ(colorAt(paintOnWhite(*image, 20, 20), 3, 3), QColor(Qt::red));
    EXPECT_EQ(colorAt(*oldImage, 0, 0), QColor(Qt::red)); // nothing copied into it
    EXPECT_GE(page->repaintAllCount, 1);

    record.redo();
    EXPECT_EQ(image->getImage(), edited);
    EXPECT_EQ(image->getFrame(), QRect(0, 0, 14, 6));
    EXPECT_EQ(colorAt(paintOnWhite(*image, 20, 20), 3, 3), QColor(Qt::blue));
    // The count is a running total: one repaint for the undo and one for the redo.
    EXPECT_EQ(page->repaintAllCount, 2);

    record.undo();
    EXPECT_EQ(colorAt(paintOnWhite(*image, 20, 20), 3, 3), QColor(Qt::red));
}

TEST(ImageUndoTest, ChangeImageShowsTheCopyOnEveryElementSharingTheImage)
{
    QTemporaryDir dir;
    const QString path = savePng(dir, QStringLiteral("shared.png"), solid(10, 10, Qt::red));
    auto page = std::make_shared<imagetest::CountingPage>();
    auto first = std::make_shared<XImage>(path);
    auto second = std::make_shared<XImage>(path);
    const XImage::ImageHandle oldImage = first->getImageData();
    // Two loads of one path must answer one handle: the substitution below is keyed by handle and
    // could not reach second otherwise.
    ASSERT_EQ(second->getImageData(), oldImage);

    // The synchronised change, as the editor makes it.
    const std::shared_ptr<XImage> made = ElementGraphics::writeTempPng(
        std::make_shared<const QImage>(solid(10, 10, Qt::green)));
    const XImage::ImageHandle newImage = made->getImageData();
    GraphicUtilities::forgetImage(oldImage);
    // Mapped to itself, a handle stands for its own pixels; the next call then redirects the old
    // handle to this one.
    ImageRegistry::substitute(newImage, newImage);
    ImageRegistry::substitute(oldImage, newImage);
    UndoAtomChangeImage record(page, newImage, oldImage, first);
    EXPECT_EQ(record.getPresentationName(), QStringLiteral("change image"));
    class Listener : public XShape
    {
    public:
        int count = 0;
        void elementChanged(const XComponentPtr &) override { ++count; }
    };
    // Added after the change, so the count starts with the undo.
    auto listener = std::make_shared<Listener>();
    first->addChangeListener(listener);

    for (const auto &element : {first, second})
        EXPECT_EQ(colorAt(paintOnWhite(*element, 20, 20), 3, 3), QColor(Qt::green));

    record.undo();
    // The record was given first alone, yet second has to follow, because it holds the same
    // handle.
    for (const auto &element : {first, second})
        EXPECT_EQ(colorAt(paintOnWhite(*element, 20, 20), 3, 3), QColor(Qt::red));
    EXPECT_FALSE(GraphicUtilities::isImageFile(newImage, made->getImageRef()));
    EXPECT_EQ(page->repaintAllCount, 1);
    EXPECT_EQ(listener->count, 1);

    record.redo();
    for (const auto &element : {first, second})
        EXPECT_EQ(colorAt(paintOnWhite(*element, 20, 20), 3, 3), QColor(Qt::green));
    EXPECT_EQ(page->repaintAllCount, 2);

    record.dispose();
    record.undo(); // a disposed record does nothing
    EXPECT_EQ(colorAt(paintOnWhite(*second, 20, 20), 3, 3), QColor(Qt::green));
    ImageRegistry::substitute(oldImage, oldImage);
}

TEST(ImageUndoTest, AFilteredImageRendersTheSynchronisedCopy)
{
    QTemporaryDir dir;
    const QString path = savePng(dir, QStringLiteral("filtered.png"), solid(10, 10, Qt::red));
    auto image = std::make_shared<XImage>(path);
    image->addFilterPrimitive(std::make_shared<OffsetParam>());
    EXPECT_EQ(colorAt(paintOnWhite(*image, 20, 20), 3, 3), QColor(Qt::red));

    const XImage::ImageHandle oldImage = image->getImageData();
    auto newImage = std::make_shared<const QImage>(solid(10, 10, Qt::green));
    ImageRegistry::substitute(oldImage, newImage);
    // No setter was called since the last paint, so the element itself has to notice that its
    // filter rendering came from the replaced pixels.
    EXPECT_EQ(colorAt(paintOnWhite(*image, 20, 20), 3, 3), QColor(Qt::green));
    ImageRegistry::substitute(oldImage, oldImage);
    EXPECT_EQ(colorAt(paintOnWhite(*image, 20, 20), 3, 3), QColor(Qt::red));
}
