/*
 * Checks the parsers that turn attribute texts into values: guide lists, view boxes, references to
 * objects by id, background themes and document paths. The parsers that look things up do so in a
 * read context, so a test first inserts objects under their ids and then parses a text that names
 * them. The outcome is read from the value returned and from the warning collector tied to the
 * context, whose text grows through a test. Checks for an empty collector therefore stand before
 * the step that is meant to warn.
 */
#include "util/WarningCollector.h"
#include "format/BackgroundThemeReferenceParser.h"
#include "format/DocumentBaseResolver.h"
#include "format/ElementRegistry.h"
#include "format/GuideListParser.h"
#include "format/ReadContext.h"
#include "format/ReferenceParser.h"
#include "format/ViewBoxParser.h"
#include "page/GuideLineSet.h"
#include "page/PageBackground.h"
#include "page/SlideModel.h"
#include "util/FormatException.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class ValueParserTest : public ::testing::Test
{
protected:
    // The context is given the registry and the collector, so both must be declared before it. The
    // registry stays empty, as these tests parse single values and no elements.
    ValueParserTest() : context(registry, &warnings) {}

    ElementRegistry registry;
    WarningCollector warnings;
    ReadContext context;
};

XComponentPtr square()
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(0, 0, 10, 10));
    return shape;
}

} // namespace

TEST_F(ValueParserTest, GuideListsReadSignedRoundedNumbers)
{
    // Halves round up, towards the larger number: 2.5 gives 3 and -2.5 gives -2. Pieces that are
    // no finite number are dropped, and the empty text gives a set without guides, not a null one.
    const struct {
        const char *text;
        QList<int> guides;
    } cases[] = {
        {"10,20,30", {10, 20, 30}},
        {"-20", {-20}},
        {"10 -20\t300\r\n", {10, -20, 300}},
        {"2.5, -2.5, 0.49", {3, -2, 0}},
        {"7 x NaN Infinity 8", {7, 8}},
        {"", {}},
    };
    GuideListParser parser;
    for (const auto &c : cases) {
        const ReadValue value = parser.parse(context, QString::fromLatin1(c.text));
        const GuideLineSetPtr *guides = value.get<GuideLineSetPtr>();
        // The first test is for a value of the right type, the second for a pointer in it that is
        // not null.
        ASSERT_TRUE(guides && *guides) << c.text;
        EXPECT_EQ((*guides)->getPositions(), c.guides) << c.text;
    }
}

TEST_F(ValueParserTest, GuideListsReadAtMostFiftyPieces)
{
    QStringList pieces;
    for (int i = 0; i < 60; ++i)
        pieces.append(QString::number(i));
    const QList<int> guides = GuideListParser::positions(pieces.join(u','));
    ASSERT_EQ(guides.size(), 50);
    // The pieces count from 0, so the fiftieth is 49. With the unreadable piece in front, the
    // first fifty are that piece and 0 to 48, which leaves 49 guides.
    EXPECT_EQ(guides.last(), 49);
    // An unreadable piece among the first fifty takes a place of its own.
    EXPECT_EQ(GuideListParser::positions(QStringLiteral("x,") + pieces.join(u',')).size(), 49);
}

TEST_F(ValueParserTest, ViewBoxesNeedFourNumbersAndAPositiveSize)
{
    EXPECT_EQ(ViewBoxParser::viewBox(QStringLiteral("0 0 100 50")), QRectF(0, 0, 100, 50));
    // Brackets, commas, tabs and line breaks all separate numbers here.
    EXPECT_EQ(ViewBoxParser::viewBox(QStringLiteral("(-5,10)\t20\n30")), QRectF(-5, 10, 20, 30));
    // In turn: a zero width, a negative height, three numbers, five numbers, letters, and a width
    // that is not a number.
    for (const char *bad : {"0 0 0 10", "0 0 10 -1", "0 0 10", "0 0 10 10 10", "a b c d", "0 0 NaN 5"})
        EXPECT_THROW(ViewBoxParser::viewBox(QString::fromLatin1(bad)), FormatException) << bad;
}

TEST_F(ValueParserTest, ReferencesFindWhatTheReadHolds)
{
    const XComponentPtr element = square();
    context.insert(QStringLiteral("r1"), element);
    ReferenceParser parser;
    EXPECT_EQ(parser.parse(context, QStringLiteral("url(#r1)")).element(), element);
    // Only the url(#id) form is taken as a reference. Other texts give a null value without a
    // warning, even when the id in them is known.
    EXPECT_TRUE(parser.parse(context, QStringLiteral("#r1")).isNull());
    EXPECT_TRUE(parser.parse(context, QStringLiteral("r1")).isNull());
    EXPECT_TRUE(warnings.getText().isEmpty());

    EXPECT_TRUE(parser.parse(context, QStringLiteral("url(#t1)")).isNull());
    EXPECT_TRUE(parser.parse(context, QStringLiteral("url(#t1)")).isNull());
    // The whole text is compared, so this also shows that the second lookup of the same missing id
    // added no line. The message must match letter for letter, spelling included.
    EXPECT_EQ(warnings.getText(),
              QStringLiteral("Warning> Reference to id 't1' is not rendered. You may need to put "
                             "the defination before where it is referred.\n"));
    EXPECT_TRUE(parser.parse(context, QStringLiteral("url(#")).isNull());
}

TEST_F(ValueParserTest, BackgroundThemeReferencesMakeThemes)
{
    BackgroundThemeReferenceParser parser;
    auto theme = std::make_shared<PageBackground>();
    context.insert(QStringLiteral("theme"), ReadValue::of(theme));
    // A stored theme comes back as the same object, not as a copy.
    EXPECT_EQ(*parser.parse(context, QStringLiteral("url(#theme)")).get<PageBackgroundPtr>(), theme);

    const XComponentPtr element = square();
    element->setId(QStringLiteral("el"));
    context.insert(QStringLiteral("el"), element);
    const ReadValue fromElement = parser.parse(context, QStringLiteral("url(#el)"));
    ASSERT_TRUE(fromElement.get<PageBackgroundPtr>());
    const PageBackgroundPtr elementTheme = *fromElement.get<PageBackgroundPtr>();
    EXPECT_EQ(elementTheme->getElement(), element);
    // The theme holds the element itself, and the element has lost the id it was stored under.
    EXPECT_NE(element->getId(), QStringLiteral("el"));
    EXPECT_NE(elementTheme->getId(), theme->getId());

    auto page = std::make_shared<SlideModel>(QSize(200, 100));
    const XComponentPtr onPage = square();
    page->addElement(onPage);
    page->setBackgroundColor(Qt::green);
    context.insert(QStringLiteral("p1"), page);
    const ReadValue fromPage = parser.parse(context, QStringLiteral("url(#p1)"));
    ASSERT_TRUE(fromPage.get<PageBackgroundPtr>());
    const PageBackgroundPtr pageTheme = *fromPage.get<PageBackgroundPtr>();
    ASSERT_TRUE(pageTheme->getElement());
    // A page is treated differently from an element: the theme gets an element of its own with the
    // same bounds, and the page's list is left as it was. Size and background colour come over
    // from the page.
    EXPECT_NE(pageTheme->getElement(), onPage) << "the page keeps its own elements";
    EXPECT_EQ(pageTheme->getElement()->getBounds2D(), onPage->getBounds2D());
    EXPECT_EQ(pageTheme->getDimension(), QSize(200, 100));
    EXPECT_EQ(pageTheme->getColor(), QColor(Qt::green));
    EXPECT_EQ(page->getElements(), XComponentList{onPage});

    EXPECT_TRUE(warnings.getText().isEmpty());
    EXPECT_TRUE(parser.parse(context, QStringLiteral("theme")).isNull());
    EXPECT_TRUE(parser.parse(context, QStringLiteral("url(#nothing)")).isNull());
    // An id that is found but holds something unfit for a theme gives null silently. The text
    // compared below has just the line for the id that was not found.
    context.insert(QStringLiteral("text"), QStringLiteral("a text"));
    EXPECT_TRUE(parser.parse(context, QStringLiteral("url(#text)")).isNull());
    EXPECT_EQ(warnings.getText(), QStringLiteral("Warning> Reference to id \"nothing\" is missing.\n"));
}

TEST_F(ValueParserTest, DocumentBaseResolverNeverLeavesTheMachine)
{
    const QString root = QDir::rootPath();
    // The flag tells a refused address from one that merely gives no path. The http and https rows
    // set it, in either letter case and also when the address is the base. The ftp row and a
    // relative name without a base give an empty path with the flag clear. A fragment after the
    // file name is cut off.
    const struct {
        const char *reference;
        const char *base;
        const char *path;
        bool refused;
    } cases[] = {
        {"pic.png", "/docs/a", "/docs/a/pic.png", false},
        {"../pic.png", "/docs/a", "/docs/pic.png", false},
        {"sub/pic.png#frag", "file:///docs/a", "/docs/a/sub/pic.png", false},
        {"/abs/pic.png", "/docs", "/abs/pic.png", false},
        {"file:///abs/pic.png", "", "/abs/pic.png", false},
        {"pic.png", "", "", false},
        {"http://example.org/pic.png", "/docs", "", true},
        {"HTTPS://example.org/pic.png", "/docs", "", true},
        {"pic.png", "http://example.org/docs", "", true},
        {"ftp://example.org/pic.png", "/docs", "", false},
    };
    for (const auto &c : cases) {
        // Set anew for each row, so a result from the row before cannot carry over.
        bool refused = false;
        const QString path = DocumentBaseResolver::localPath(QString::fromLatin1(c.reference),
                                                             QString::fromLatin1(c.base), &refused);
        EXPECT_EQ(path, QString::fromLatin1(c.path)) << c.reference << " " << c.base;
        EXPECT_EQ(refused, c.refused) << c.reference << " " << c.base;
    }

    const XComponentPtr element = square();
    context.insert(QStringLiteral("e"), element);
    // Relative names are resolved against this entry of the context.
    context.insert(ReadContext::DOCUMENT_BASE_KEY, QStringLiteral("/docs"));
    DocumentBaseResolver::Resolution found = DocumentBaseResolver::resolve(context, QStringLiteral("#e"));
    EXPECT_EQ(found.kind, DocumentBaseResolver::Resolution::Object);
    EXPECT_EQ(found.object.element(), element);
    EXPECT_EQ(DocumentBaseResolver::resolve(context, QStringLiteral("#none")).kind,
              DocumentBaseResolver::Resolution::Unresolved);
    found = DocumentBaseResolver::resolve(context, QStringLiteral("img/a.png"));
    EXPECT_EQ(found.kind, DocumentBaseResolver::Resolution::LocalPath);
    EXPECT_EQ(found.path, QStringLiteral("/docs/img/a.png"));
    // An object found, an id not found and a local path leave no warning. The http address that
    // follows is unresolved as well, but is named in a warning.
    EXPECT_TRUE(warnings.getText().isEmpty());
    EXPECT_EQ(DocumentBaseResolver::resolve(context, QStringLiteral("http://x/y.png")).kind,
              DocumentBaseResolver::Resolution::Unresolved);
    EXPECT_TRUE(warnings.getText().contains(QStringLiteral("http://x/y.png")));
}
