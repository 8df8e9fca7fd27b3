/*
 * Reads short documents of the older dialect from strings and checks the resulting presentation:
 * pages, themes, dimensions, backgrounds and reported problems. Each test hands readText its own
 * WarningCollector. Input the reader can work around leaves a warning or a default value, while a
 * dimension that is no number ends the read with a DocumentReadException. The last test goes on to
 * paint a page and looks at single pixels.
 */
#include "fileIO/LegacyDocumentReader.h"
#include "util/WarningCollector.h"
#include "format/DocumentReadException.h"
#include "page/PageBackground.h"
#include "page/SlideModel.h"
#include "util/XTokenizer.h"
#include "xcomponent/XComponent.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Order matters in this text. Theme1 is defined before the slide that names it with
// designTheme_use, the Subject stands before the first Slide, and that slide has objects on both
// sides of its Canvas. Colours are written with commas here, dimensions with spaces.
const char *const kDocument = R"(<JQVDocument>
<MetaData <author someone </MetaData>
<MasterDimension 800 600
<Themes
  <MasterDesignTheme <name Theme1
    <Object <type GeomShape <id themeShape <path m 0 0 l 10 10 </path </Object
    <Canvas <background x 0,0,255,255 <layout center <dimension 800 600 </Canvas
  </MasterDesignTheme
  <TransitionTheme <name fade </TransitionTheme
</Themes
<Subject  The first subject  </Subject
<Slide
  <Object <type GeomShape <id before </Object
  <Canvas <dimension 640 480 <designTheme_use Theme1 <themeLayout tile <background x 255,0,0,128 </Canvas
  <Object <type GeomShape <id after </Object
</Slide
<Slide
  <Object <type GeomShape <id second </Object
  <Canvas </Canvas
</Slide
</JQVDocument>
)";

// Keeps the order of the list, so a comparison checks reading order as well as content.
QStringList idsOf(const XComponentList &elements)
{
    QStringList ids;
    for (const XComponentPtr &element : elements)
        ids.append(element->getId());
    return ids;
}

TEST(LegacyDocumentReaderTest, ReadsPagesThemesAndMasterDimension)
{
    WarningCollector warnings;
    const PresentationModelPtr presentation = LegacyDocumentReader::readText(QString::fromUtf8(kDocument), &warnings);
    ASSERT_TRUE(presentation);
    ASSERT_EQ(presentation->getPageCount(), 2);

    const SlideModelPtr first = presentation->getPages().at(0);
    EXPECT_EQ(first->getDimension(), QSize(640, 480));
    EXPECT_EQ(first->getBackgroundColor(), QColor(255, 0, 0, 128));
    const auto theme = std::dynamic_pointer_cast<PageBackground>(first->getBackground());
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->getId(), "Theme1");
    // The page's themeLayout is kept apart from the theme's own layout: the page says tile while
    // Theme1 itself stays at center.
    EXPECT_EQ(first->getBackgroundPosition(), PageBackground::TILE);
    // The subject is written outside the Slide but lands on the first page, without the spaces
    // around it.
    EXPECT_EQ(first->getSubject(), "The first subject");
    // A Canvas does not end the page's objects; those before and after it form one list.
    EXPECT_EQ(idsOf(first->getElements()), QStringList({"before", "after"}));

    const SlideModelPtr second = presentation->getPages().at(1);
    EXPECT_EQ(idsOf(second->getElements()), QStringList({"second"}));

    EXPECT_EQ(presentation->getDefaultDimension(), QSize(800, 600));
    const auto master = std::dynamic_pointer_cast<PageBackground>(presentation->getDefaultBackground());
    ASSERT_TRUE(master);
    // This compares pointers, so the page and the presentation must share one theme object. An
    // equal copy would fail.
    EXPECT_EQ(master, theme);
    EXPECT_EQ(master->getColor(), QColor(0, 0, 255, 255));
    EXPECT_EQ(master->getMode(), PageBackground::CENTER);
    EXPECT_EQ(master->getDimension(), QSize(800, 600));
    ASSERT_TRUE(master->getElement());
    // MetaData and the TransitionTheme must therefore pass without a warning.
    EXPECT_TRUE(warnings.getText().isEmpty()) << warnings.getText().toStdString();
}

TEST(LegacyDocumentReaderTest, DefaultsWithoutMasterDimensionOrPages)
{
    WarningCollector warnings;
    const PresentationModelPtr plain
        = LegacyDocumentReader::readText(QStringLiteral("<Slide <Canvas </Canvas </Slide"), &warnings);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getDefaultDimension(), QSize(816, 1056));
    EXPECT_EQ(plain->getPageCount(), 1);

    // No "<Slide" at all: one empty page of the default dimension.
    const PresentationModelPtr empty
        = LegacyDocumentReader::readText(QStringLiteral("<JQVDocument <MasterDimension 300 200 </JQVDocument"),
                                         &warnings);
    ASSERT_TRUE(empty);
    ASSERT_EQ(empty->getPageCount(), 1);
    // The page made up by the reader takes its size from MasterDimension, not from the built-in
    // 816 by 1056.
    EXPECT_EQ(empty->getPages().first()->getDimension(), QSize(300, 200));
    EXPECT_TRUE(empty->getPages().first()->getElements().isEmpty());
    // A current page must be set even when the text held no slide.
    ASSERT_TRUE(empty->getCurrentPage());

    // A null input gives an empty result, not an exception.
    EXPECT_FALSE(LegacyDocumentReader::parse(nullptr, &warnings));
}

TEST(LegacyDocumentReaderTest, BadBackgroundGivesWhite)
{
    WarningCollector warnings;
    // The third component is a word. The whole colour then falls back to white; the valid 255 and
    // 0 before it are not used.
    const PresentationModelPtr presentation = LegacyDocumentReader::readText(
        QStringLiteral("<Slide <Canvas <background x 255 0 red 128 </Canvas </Slide"), &warnings);
    ASSERT_TRUE(presentation);
    EXPECT_EQ(presentation->getPages().first()->getBackgroundColor(), QColor(Qt::white));
}

TEST(LegacyDocumentReaderTest, DimensionsOutsideTheBoundsAreIgnored)
{
    // In each pair one side cannot be a page size: too large, zero, negative or fractional. The
    // bad side is second in "5 -3", so both sides have to be checked.
    for (const char *value : {"1e9 5", "0 5", "100001 5", "5 -3", "2.5 4"}) {
        WarningCollector warnings;
        const PresentationModelPtr presentation = LegacyDocumentReader::readText(
            QStringLiteral("<Slide <Canvas <dimension %1 </Canvas </Slide").arg(QString::fromLatin1(value)),
            &warnings);
        ASSERT_TRUE(presentation) << value;
        // The pair is dropped as a whole; the side that would be valid does not survive.
        EXPECT_EQ(presentation->getPages().first()->getDimension(), SlideModel::defaultDimension()) << value;
        EXPECT_TRUE(warnings.getText().contains(QStringLiteral("is ignored"))) << value;
    }
}

TEST(LegacyDocumentReaderTest, DimensionThatIsNoNumberEndsTheReadWithAReason)
{
    WarningCollector warnings;
    try {
        // Unlike a number outside the bounds, a word in place of a number throws. The message has
        // to name both the tag and the token, so that a user can find the place.
        LegacyDocumentReader::readText(QStringLiteral("<MasterDimension x 5 <Slide </Slide"), &warnings);
        FAIL() << "no exception";
    } catch (const DocumentReadException &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("<MasterDimension"))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("\"x\""))) << error.message().toStdString();
    }
}

TEST(LegacyDocumentReaderTest, StripClosing)
{
    // A closing tag stuck to a value is cut off, but one at the very start is kept whole, as the
    // next line shows.
    EXPECT_EQ(LegacyDocumentReader::stripClosing(QStringLiteral("Text</type")), "Text");
    EXPECT_EQ(LegacyDocumentReader::stripClosing(QStringLiteral("</type")), "</type");
    EXPECT_EQ(LegacyDocumentReader::stripClosing(QStringLiteral("Image")), "Image");
}

} // namespace

TEST(LegacyDocumentReaderTest, ReadShapesPaintOnTheirPage)
{
    // A line drawn by its outline paint, and a filled square moved by its
    // transform; without an outline paint the square has no outline.
    const QString text = QStringLiteral(
        "<JQVDocument <Slide <Define <Color <id c1 <rgba 0 0 255 255 </Color <Color <id k <rgba 0 0 0 255 </Color "
        "<LineStyle <id w3 <line-width 3 </LineStyle </Define "
        "<Object <type GeomShape <id line <path m 10 10 l 90 10 </path <brush_use k <stroke_use w3 </Object "
        "<Object <type GeomShape <id box <transform 1 0 0 1 40 40 </transform "
        "<path m 0 0 l 20 0 l 20 20 l 0 20 z </path <fill_use c1 </Object "
        "<Canvas <dimension 100 100 </Canvas </Slide </JQVDocument");
    WarningCollector warnings;
    const PresentationModelPtr presentation = LegacyDocumentReader::readText(text, &warnings);
    ASSERT_TRUE(presentation);
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    presentation->getPages().first()->paintPage(painter);
    // Painting has to be finished before the pixels are read.
    painter.end();
    // The line runs along y = 10 from x = 10 to 90 and is 3 wide, so this pixel lies on its
    // centre. Its paint comes from brush_use and its width from stroke_use. The bound on
    // lightness, instead of exact black, leaves room for smoothed edges.
    EXPECT_LT(image.pixelColor(50, 10).lightness(), 100);
    // Path coordinates are absolute: the square spans 0 to 20 and the transform moves it to 40 to
    // 60, with its centre here.
    EXPECT_EQ(image.pixelColor(50, 50), QColor(0, 0, 255));
    // The corner pixel shows the plain fill colour, which an outline around the square would have
    // covered.
    EXPECT_EQ(image.pixelColor(40, 40), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(20, 50), QColor(Qt::white));
}
