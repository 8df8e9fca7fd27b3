/*
 * Reads single blocks of the older dialect with readObjects and checks the objects that come out:
 * shapes, texts, images, groups, and the paints, markers and filters that they refer to by id.
 * Definitions are stored in an XReadContext under their id, and later tags look them up there.
 * Tests that inspect the definitions themselves pass their own context to readBlock. Warnings are
 * often compared as complete text, so the wording of the reader's messages is fixed here too.
 */
#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/LegacyDocumentReader.h"
#include "util/WarningCollector.h"
#include "format/XReadContext.h"
#include "paint/ColorPaintAgent.h"
#include "paint/PaintAgentFactory.h"
#include "paint/XPatternPaintAgent.h"
#include "paint/XPatternPaintParam.h"
#include "util/ShapeBuilder.h"
#include "util/XTokenizer.h"
#include "xcomponent/TextPathRecord.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XText.h"
#include "xcomponent/XTextArt.h"

#include "support/ImageCompare.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The objects of one block of the older dialect.
XComponentList readBlock(const QString &text, WarningCollector &warnings, XReadContext *shared = nullptr)
{
    // Used only when the caller shares no context; its definitions are gone once the function
    // returns.
    XReadContext own(&warnings);
    XReadContext &context = shared ? *shared : own;
    XTokenizer tokens(text);
    // The texts hold no "</Slide", so the end of the text ends the block. A read without a result
    // becomes an empty list, which is why callers check the size before they take an object.
    return LegacyDocumentReader::readObjects(context, QStringLiteral("</Slide"), tokens).value_or(XComponentList());
}

// The Define comes first because a reference finds only what was defined before it. Two spellings
// are deliberate parts of the input: the path has no closing tag and simply runs up to the next
// tag, and "stroke?use" must be taken like stroke_use.
const char *const kShapeBlock = R"(
<Define <Color <id c1 <rgba 255 0 0 128 </Color
  <Marker <id m1 <shape triangle <length 12 <width 8 <fill-mode 2 <fill-color 0 0 255 255 <position 1 </Marker
  <LineStyle <id s1 <line-width 3 </LineStyle
</Define
<Object <type GeomShape <id shape1
  <transform 1 0 0 1 10 20 </transform
  <path m 0 0 l 100 0 l 100 50 z evenodd
  <fill_use c1 <stroke?use s1 <marker_use m1
  <layer 3 <locked/> <bindPaint/>
</Object
)";

TEST(ObjectReaderTest, ShapeTakesItsTags)
{
    WarningCollector warnings;
    const XComponentList objects = readBlock(QString::fromUtf8(kShapeBlock), warnings);
    ASSERT_EQ(objects.size(), 1);
    const auto shape = std::dynamic_pointer_cast<XShape>(objects.first());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getId(), "shape1");
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(10, 20));
    const GeneralPath outline = shape->getShape();
    // The segments are m, l, l and z. The word evenodd behind them adds no segment; it sets the
    // winding rule.
    ASSERT_EQ(outline.segmentCount(), 4);
    EXPECT_EQ(outline.segmentType(3), GeneralPath::SEG_CLOSE);
    EXPECT_EQ(outline.getWindingRule(), GeneralPath::WIND_EVEN_ODD);
    const auto fill = std::dynamic_pointer_cast<ColorPaintAgent>(shape->getFillPaint());
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->getId(), "c1");
    EXPECT_EQ(fill->getColor(), QColor(255, 0, 0, 128));
    ASSERT_TRUE(shape->getLineStyle());
    // This is the style named by the tag spelled "stroke?use".
    EXPECT_EQ(shape->getLineStyle()->getId(), "s1");
    ASSERT_EQ(shape->getArrowStyles().size(), 1);
    EXPECT_FLOAT_EQ(shape->getArrowStyles().first().getPosition(), 1.0f);
    EXPECT_EQ(shape->getDepth(), 3);
    EXPECT_TRUE(shape->isLocked());
    // This flag comes from the bindPaint tag.
    EXPECT_TRUE(shape->isApplyTransformAll());
    EXPECT_TRUE(warnings.getText().isEmpty()) << warnings.getText().toStdString();
}

TEST(ObjectReaderTest, UnknownNamesLeaveThePropertyWithAWarning)
{
    WarningCollector warnings;
    const XComponentList objects
        = readBlock(QStringLiteral("<Object <type GeomShape <fill_use nowhere <path m 0 0 l 5 5 </path </Object"),
                    warnings);
    ASSERT_EQ(objects.size(), 1);
    // An unknown id leaves the shape without a fill; no default colour steps in. Reading goes on,
    // and the object is still returned.
    EXPECT_FALSE(objects.first()->getFillPaint());
    // The message is compared letter for letter, so a change to its wording in the reader has to
    // be made here as well.
    EXPECT_EQ(warnings.getText(), "Warning> Reference to id 'nowhere' is not rendered. You may need to put the "
                                  "defination before where it is referred.\n");
}

TEST(ObjectReaderTest, TextTakesFontContentAndPath)
{
    WarningCollector warnings;
    // The first object has its font family and its content in quotes, with a line break inside the
    // content. The second has both without quotes, so the reader must find the end of a value with
    // spaces by the tag that follows.
    const XComponentList objects = readBlock(QStringLiteral(
        "<Object <type Text <font <font-family \"Liberation Serif\" <font-style bold+italic <font-size 18 </font\n"
        "<content \"two\nlines\" </content\n"
        "<textPath <path m 0 0 l 100 0 </path <align MIDDLE </textPath </Object\n"
        "<Object <type TextArt <font <font-family Liberation Sans <font-size 30 </font <verticalWriting/ "
        "<content  plain  words </content </Object"),
        warnings);
    ASSERT_EQ(objects.size(), 2);
    const auto text = std::dynamic_pointer_cast<XText>(objects[0]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getPointFont(), TextFont(QStringLiteral("Liberation Serif"), true, true, 18.0f));
    EXPECT_EQ(text->getText(), "two\nlines");
    // The line break inside the quotes splits the text into lines.
    EXPECT_EQ(text->getLines(), QStringList({"two", "lines"}));
    ASSERT_TRUE(text->getTextPath());
    // MIDDLE becomes a start offset of 0.5, half of the path.
    EXPECT_FLOAT_EQ(text->getTextPath()->getStartOffset(), 0.5f);
    EXPECT_EQ(text->getTextPath()->getPath().segmentCount(), 2);

    const auto art = std::dynamic_pointer_cast<XTextArt>(objects[1]);
    ASSERT_TRUE(art);
    EXPECT_EQ(art->getPointFont(), TextFont(QStringLiteral("Liberation Sans"), false, false, 30.0f));
    // Without quotes the outer spaces are dropped, but the two spaces between the words stay.
    EXPECT_EQ(art->getText(), "plain  words");
    EXPECT_TRUE(art->isVertical());
    // The single tag verticalWriting sets both the vertical direction and the column order.
    EXPECT_TRUE(art->isLeftToRightColumns());
}

TEST(ObjectReaderTest, ImageFilesResolveAgainstTheDocumentFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(8, 6, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("pic.png"))));
    // The folder is static state of DocumentArchiveIO; the relative names in the block are
    // resolved against it.
    DocumentArchiveIO::setDocumentFolder(folder.path());

    WarningCollector warnings;
    const XComponentList objects = readBlock(
        QStringLiteral("<Object <type Image <id i1 <file pic.png </file <applyGrayScale/ <object-opacity 0.5 </Object "
                       "<Object <type Image <id i2 <file gone.png </file </Object"),
        warnings);
    // Reset before the first check on the result, since a failing ASSERT returns at once and would
    // leave the folder set for later tests.
    DocumentArchiveIO::setDocumentFolder(QString());
    ASSERT_EQ(objects.size(), 2);
    const auto found = std::dynamic_pointer_cast<XImage>(objects[0]);
    ASSERT_TRUE(found);
    ASSERT_TRUE(found->getImage());
    EXPECT_EQ(found->getImage()->size(), QSize(8, 6));
    EXPECT_FLOAT_EQ(found->getOpacity(), 0.5f);
    const auto missing = std::dynamic_pointer_cast<XImage>(objects[1]);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->getId(), "i2");
    // A missing file costs only the picture. The object stays in the list with its id, and one
    // warning names the file.
    EXPECT_FALSE(missing->getImage());
    EXPECT_EQ(warnings.getText(), "Warning> File gone.png is not found in specified directories.\n");
}

TEST(ObjectReaderTest, GroupKeepsPropertiesAndChildOrder)
{
    WarningCollector warnings;
    // The group's own properties stand before its children. The link has extra spaces around it
    // that must not end up in the value.
    const XComponentList objects = readBlock(QStringLiteral(
        "<Group <layer 2 <xlink  http://e/  </xlink <desc hi </desc <object-background 1 2 3 255\n"
        "  <Object <type GeomShape <id a <path m 0 0 l 1 1 </path </Object\n"
        "  <Group <id inner <Object <type GeomShape <id b </Object </Group\n"
        "  <Object <type GeomShape <id c </Object\n"
        "</Group"),
        warnings);
    ASSERT_EQ(objects.size(), 1);
    const auto group = std::dynamic_pointer_cast<XCompound>(objects.first());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getDepth(), 2);
    EXPECT_EQ(group->getLink(), "http://e/");
    EXPECT_EQ(group->getTooltip(), "hi");
    EXPECT_EQ(group->getBackgroundFill(), QColor(1, 2, 3, 255));
    const XComponentList &children = group->getChildren();
    // Shape b belongs to the inner group, so the outer one has three children and not four.
    // Objects and groups share one list in the order they were read.
    ASSERT_EQ(children.size(), 3);
    EXPECT_EQ(children[0]->getId(), "a");
    EXPECT_EQ(children[1]->getId(), "inner");
    EXPECT_EQ(children[1]->getChildren().size(), 1);
    EXPECT_EQ(children[2]->getId(), "c");
}

TEST(ObjectReaderTest, UnknownKindsAreSkippedWithAWarning)
{
    WarningCollector warnings;
    // The object of type Foo contains a valid GeomShape, which must be skipped along with it. The
    // Foo paint is followed by a colour in the same Define, which must still be read.
    const XComponentList objects = readBlock(QStringLiteral(
        "<Object <type Foo <id x <Object <type GeomShape </Object\n"
        "<Object <id notype </Object\n"
        "<Object <type GeomShape <id next </Object\n"
        "<Define <Paint <type Foo <id p </Paint <Color <id c2 <rgba 0 0 0 255 </Color </Define\n"
        "<Object <type GeomShape <id last <fill_use c2 </Object"),
        warnings);
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects[0]->getId(), "next");
    EXPECT_EQ(objects[1]->getId(), "last");
    // The fill proves that c2 was stored although the paint before it was skipped.
    EXPECT_TRUE(objects[1]->getFillPaint());
    // There is one line each for the unknown object type and the unknown paint type. The object
    // without a type is dropped silently.
    EXPECT_EQ(warnings.getText(),
              "Warning> Don't understand object type Foo\nWarning> Don't understand paint type Foo\n");
}

TEST(ObjectReaderTest, FilterBlocksWithoutReadableEntriesDefineNothing)
{
    WarningCollector warnings;
    XReadContext context(&warnings);
    readBlock(QStringLiteral("<Define <filterGroup <id f1 <desc a blur </desc <filter <type blur <radius 3 </filter "
                             "<filter <type offset </filter </filterGroup </Define "
                             "<Object <type GeomShape <id s <filters_use f1 </Object"),
              warnings, &context);
    // Neither filter entry can be used, so the group is not stored under its id. The shape's
    // filters_use then fails like a reference to an unknown name.
    EXPECT_FALSE(context.contains(QStringLiteral("f1")));
    // One line for the block, one for the reference to it.
    EXPECT_EQ(warnings.getText().count(QStringLiteral("Warning> ")), 2) << warnings.getText().toStdString();
}

// The area is 60 by 60 on a transparent ground, so a pattern of 20 by 20 repeats three times each
// way and its gaps can be told by an alpha of 0.
QImage paintedWith(const PaintAgentPtr &paint)
{
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPainterPath area;
    area.addRect(0, 0, 60, 60);
    paint->fill(painter, area, 1.0);
    return image;
}

TEST(ObjectReaderTest, PatternBlockPaintsLikeThePatternBuiltInCode)
{
    WarningCollector warnings;
    XReadContext context(&warnings);
    readBlock(QStringLiteral(
        "<Define <Color <id red <rgba 255 0 0 255 </Color <Color <id blue <rgba 0 0 255 255 </Color\n"
        "<Paint <type CustomPattern <id pat\n"
        "  <Group <Object <type GeomShape <path m 0 0 l 10 0 l 10 10 l 0 10 z </path <fill_use red </Object\n"
        "         <Object <type GeomShape <path m 10 10 l 20 10 l 20 20 l 10 20 z </path <fill_use blue </Object\n"
        "  </Group <anchor-bound 0,0,20,20\n"
        "</Paint </Define"),
        warnings, &context);
    const PaintAgentPtr read = context.lookup<PaintAgent>(QStringLiteral("pat"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getKind(), "CustomPattern");

    // Builds the same squares as the block, at (x, x) and 10 wide. The outline paint is removed
    // because the block names none, and an outline would make the two pictures differ.
    const auto square = [](double x, const QColor &color) {
        auto shape = std::make_shared<XShape>();
        shape->setShape(ShapeBuilder::rectangle(x, x, 10, 10));
        shape->setStrokePaint(nullptr);
        shape->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(color));
        return shape;
    };
    auto group = std::make_shared<XCompound>();
    group->setChildren({square(0, Qt::red), square(10, Qt::blue)});
    const PaintAgentPtr built
        = PaintAgentFactory::createPaintAgent(XPatternPaintParam(group, QRectF(0, 0, 20, 20), true));
    ASSERT_TRUE(built);
    const QImage painted = paintedWith(read);
    EXPECT_EQ(painted.pixelColor(5, 5), QColor(Qt::red));
    // The pattern repeats every 20, so 35 falls on 15 within a tile, inside the blue square from
    // 10 to 20.
    EXPECT_EQ(painted.pixelColor(35, 35), QColor(Qt::blue));
    // This point falls on (15, 5) within its tile, where neither square lies.
    EXPECT_EQ(painted.pixelColor(35, 25).alpha(), 0);
    // The single pixels show that the pattern is right at chosen points; this compares the whole
    // picture with the pattern built in code.
    EXPECT_TRUE(testsupport::imagesMatch(painted, paintedWith(built), 2));

    // Without content there is no paint.
    XReadContext empty(&warnings);
    // This Paint has a type, an id and an anchor-bound but no Group, so no entry may be stored
    // under its id.
    readBlock(QStringLiteral("<Define <Paint <type CustomPattern <id none <anchor-bound 0 0 5 5 </Paint </Define"),
              warnings, &empty);
    EXPECT_FALSE(empty.contains(QStringLiteral("none")));
}

} // namespace
