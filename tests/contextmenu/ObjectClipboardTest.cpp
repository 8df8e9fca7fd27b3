/*
 * Checks what an object's context menu puts on the system clipboard and what it hands to the style
 * editor as a pattern fill. The menu tests place a shape on the fixture's canvas, trigger an entry
 * through choose(), then read the clipboard, the editor or the page back. Expected sizes come from
 * a fresh prepareOutputCopy() of the same shape, so they follow the bounds of the copy and not the
 * 40 x 30 passed to addRect(). The plain tests build a transferable or a tile directly, without a
 * menu. The clipboard belongs to the whole process, so a test has to trigger its own copy before
 * reading it.
 */
#include "MenuFixture.h"

#include "filter/FilterDefinition.h"
#include "filter/GaussianBlurParam.h"
#include "format/XComponentTransferable.h"
#include "format/ZdqFragmentReader.h"
#include "gui/ApplicationOwner.h"
#include "gui/PatternPaintOffer.h"
#include "gui/configurer/GeneralStyleEditor.h"
#include "gui/configurer/PropertyEditors.h"
#include "paint/ColorPaintAgent.h"
#include "paint/PaintAgent.h"
#include "util/GraphicUtilities.h"
#include "util/ShapeBuilder.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

TEST_F(MenuTest, CopyObjectPutsTheFragmentUnderTheElementType)
{
    const auto shape = addRect(200, 100, 40, 30);
    // Both values are taken before the entry runs: placed shows afterwards that the page object
    // did not move, copied is the size the fragment must have when it is read back.
    const QRect placed = shape->getHitBounds();
    const QSize copied = OrderPopupMenu::prepareOutputCopy(*shape).bounds.size();
    choose(shape, OrderPopupMenu::COPY_OBJECT);
    EXPECT_EQ(message(), QStringLiteral("Object successfully copied to clipboard."));
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(XComponentTransferable::ELEMENT_MIME_TYPE));
    // The object entry offers neither text nor a picture, and the image entry below offers no
    // fragment, so a reader can tell the two kinds of copy apart by format alone.
    EXPECT_FALSE(data->hasText());
    EXPECT_FALSE(data->hasImage());

    QString reason;
    // The clipboard bytes are UTF-8 text, which the reader turns back into components. If the
    // count is wrong, reason is printed with the failure; the assertion also keeps first() from
    // being called on an empty list.
    const XComponentList read = ZdqFragmentReader::readFragment(
        QString::fromUtf8(data->data(XComponentTransferable::ELEMENT_MIME_TYPE)), &reason);
    ASSERT_EQ(read.size(), 1) << reason.toStdString();
    // The shape stands at (200, 100) on the page, yet its fragment starts at (0, 0): the copy is
    // moved to the origin before it is written.
    EXPECT_EQ(read.first()->getHitBounds().topLeft(), QPoint(0, 0));
    EXPECT_EQ(read.first()->getHitBounds().size(), copied);
    ASSERT_TRUE(read.first()->getFillPaint());
    EXPECT_EQ(read.first()->getFillPaint()->getPaint().color(), QColor(Qt::red));
    // The object itself is as it was.
    EXPECT_EQ(shape->getHitBounds(), placed);
}

TEST_F(MenuTest, CopyObjectAsImageRendersTheCopyOnWhite)
{
    const auto rect = addRect(200, 100, 40, 30);
    choose(rect, OrderPopupMenu::COPY_AS_IMAGE);
    EXPECT_EQ(message(), QStringLiteral("Object successfully copied to clipboard."));
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasText());
    EXPECT_FALSE(data->hasFormat(XComponentTransferable::ELEMENT_MIME_TYPE));
    QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), OrderPopupMenu::prepareOutputCopy(*rect).bounds.size());
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));

    auto ellipse = std::make_shared<XShape>();
    ellipse->setShape(ShapeBuilder::ellipse(0, 0, 40, 30));
    ellipse->translate(50, 50);
    ellipse->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
    ellipse->setStrokePaint(nullptr);
    canvas->addObject(ellipse);
    choose(ellipse, OrderPopupMenu::COPY_AS_IMAGE);
    // The mime data is fetched anew because the second copy replaces the clipboard's content, and
    // the earlier data pointer must not be used after that.
    image = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    EXPECT_EQ(image.size(), OrderPopupMenu::prepareOutputCopy(*ellipse).bounds.size());
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
    // An ellipse without a stroke leaves the corners of its box uncovered, so these two pixels
    // show the ground the image is painted on.
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
        EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white));
}

TEST(XComponentTransferableTest, TheImageFormHasAtLeastTwoPixelsASideAndTheElementsBackground)
{
    auto dot = std::make_shared<XShape>();
    dot->setShape(ShapeBuilder::rectangle(0, 0, 1, 1));
    dot->setStrokePaint(nullptr);
    dot->setBackgroundFill(QColor(Qt::yellow));
    // The bounds are 1 wide and 0 high, and both sides are raised to 2. The dot covers only pixel
    // (0, 0), so pixel (1, 1) can be yellow only through the element's background fill.
    const XComponentTransferable data(true, QRect(0, 0, 1, 0), dot);
    EXPECT_TRUE(data.isImageForm());
    EXPECT_EQ(data.getImage().size(), QSize(2, 2));
    EXPECT_EQ(data.getImage().pixelColor(1, 1), QColor(Qt::yellow));
    EXPECT_TRUE(data.getText().isEmpty());
}

TEST_F(MenuTest, PatternsBecomeTheStyleEditorsFill)
{
    GeneralStyleEditor *editor = owner.propertyEditors()->generalStyleEditor();
    ASSERT_NE(editor, nullptr);
    const auto shape = addRect(200, 100, 40, 30);
    for (const QString &entry : {OrderPopupMenu::PACKED_PATTERN, OrderPopupMenu::LOOSE_PATTERN}) {
        choose(shape, entry);
        const PaintAgentPtr fill = editor->getCurrentFillPaint();
        ASSERT_TRUE(fill) << entry.toStdString();
        EXPECT_EQ(fill->getKind(), QStringLiteral("CustomPattern")) << entry.toStdString();
    }
    // Choosing a pattern changes the editor's current fill and not the shape, so there is nothing
    // to undo.
    EXPECT_TRUE(undo().getUndoList().isEmpty());

    // Once the editor is gone the entries are off.
    delete editor;
    // The menu is prepared again after the editor has been deleted from outside, so the enabled
    // state must come from a new look at the editor, not from a pointer kept since the last
    // showing.
    EXPECT_FALSE(menuFor(shape).findEntry(OrderPopupMenu::PACKED_PATTERN)->isEnabled());
}

TEST(PatternTileTest, LooseTilesLeaveRoomAroundThePackedOne)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(0, 0, 40, 20));
    shape->translate(300, 50);
    const OrderPopupMenu::OutputCopy copy = OrderPopupMenu::prepareOutputCopy(*shape);
    const QRectF packed = OrderPopupMenu::patternTile(*copy.element, false);
    const QRectF loose = OrderPopupMenu::patternTile(*copy.element, true);
    EXPECT_EQ(packed, copy.element->getBounds2D());
    // The loose tile grows about the centre of the packed one. A packed tile of 40 x 20 would give
    // 60 x 30, which leaves 10 free on the left and right and 5 above and below.
    EXPECT_EQ(loose.center(), packed.center());
    EXPECT_DOUBLE_EQ(loose.width(), packed.width() * 1.5);
    EXPECT_DOUBLE_EQ(loose.height(), packed.height() * 1.5);
}

namespace {

// A red rectangle at (200, 100) with a blur of 2.
std::shared_ptr<XShape> blurred()
{
    auto blur = std::make_shared<FilterDefinition>();
    blur->setPrimitives({std::make_shared<GaussianBlurParam>(2.0)});
    const auto shape = redRect(200, 100, 40, 30);
    shape->setFilter(blur);
    return shape;
}

} // namespace

TEST_F(MenuTest, AFilteredObjectIsConvertedAndCopiedAsItsFilteredRendering)
{
    const auto shape = blurred();
    canvas->addObject(shape);
    const QRect region = GraphicUtilities::integerBounds(shape->getPaintedFilterRegion());
    // The box (199, 99, 42, 32) is the rectangle with one pixel added on each side. The filter
    // region must be strictly larger; otherwise the size checks below could not tell the filtered
    // rendering from the plain shape.
    ASSERT_TRUE(region.contains(QRect(199, 99, 42, 32)) && region != QRect(199, 99, 42, 32));

    // The copy's rendering: the whole filter region, from (0, 0).
    const OrderPopupMenu::OutputCopy copy = OrderPopupMenu::prepareOutputCopy(*shape);
    EXPECT_EQ(copy.bounds.topLeft(), QPoint(0, 0));
    choose(shape, OrderPopupMenu::COPY_AS_IMAGE);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasFormat(XComponentTransferable::ELEMENT_MIME_TYPE));
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), copy.bounds.size());
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
    // For a filtered object the packed tile is the whole rendering, blur included, and not just
    // the rectangle's own outline.
    EXPECT_EQ(OrderPopupMenu::patternTile(*copy.element, false), QRectF(QPointF(0, 0), QSizeF(copy.bounds.size())));

    // The bitmap stands where the rendering was painted.
    choose(shape, OrderPopupMenu::CONVERT_TO_BITMAP);
    // The shape was the only object on the page, so the bitmap that replaces it is the first
    // element.
    const XComponentPtr bitmap = page->getElements().first();
    ASSERT_EQ(bitmap->getTypeName(), QStringLiteral("Image"));
    EXPECT_EQ(GraphicUtilities::integerBounds(bitmap->getBounds2D()), region);
}
