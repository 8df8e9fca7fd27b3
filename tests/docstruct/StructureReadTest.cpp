/*
 * Reads short XML strings through DocumentText and checks the pages, elements and warnings that
 * come out. The helpers wrap a fragment in one of two root elements, and read() gives back a
 * presentation, or null on failure. The DocumentText object stays in scope after the read because
 * it holds the failure reason, the warning text and the context that finds pages and elements by
 * id. Assertions on the presentation and on list sizes come before indexing, so a failed read ends
 * a test instead of crashing it.
 */
#include "StructureTestSupport.h"

#include "format/StructureKeys.h"
#include "page/GuideLineSet.h"
#include "page/PageBackground.h"
#include "page/TransitionCatalog.h"
#include "xcomponent/XCompound.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// The content goes in as it stands, with no escaping, so callers pass well-formed XML. An empty
// string gives a root without children.
QString zdq(const QString &content)
{
    return QStringLiteral("<zdq xmlns=\"urn:stellarc:zdq\">") + content + QStringLiteral("</zdq>");
}

// The attributes are pasted in front of the closing bracket, so they must already be quoted. An
// empty string leaves a trailing space in the tag, which XML allows.
QString svg(const QString &attributes, const QString &content)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + attributes + u'>' + content
           + QStringLiteral("</svg>");
}

} // namespace

TEST(StructureReadTest, LooseElementsUnderTheRootMakeTheCurrentPage)
{
    DocumentText document;
    const PresentationModelPtr deck = document.read(zdq(QStringLiteral("<xrect/><xrect x=\"5\"/>")));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    ASSERT_EQ(deck->getPageCount(), 1);
    EXPECT_EQ(deck->getCurrentIndex(), 0);
    // Both elements land on one shared page; a loose element does not open a page of its own.
    EXPECT_EQ(elementsOf(deck).size(), 2);
    EXPECT_EQ(deck->getPages()[0]->getDimension(), SlideModel::defaultDimension());
}

TEST(StructureReadTest, ADocumentWithoutPagesOpensOnAnEmptyPage)
{
    // Covers a root with nothing but a layout, an empty root and an empty svg. The reader supplies
    // one page for each, so the current page can be used without a check for an empty deck.
    for (const QString &xml : {zdq(QStringLiteral("<root-layout/>")), zdq(QString()),
                               svg(QString(), QString())}) {
        DocumentText document;
        const PresentationModelPtr deck = document.read(xml);
        ASSERT_TRUE(deck) << xml.toStdString();
        ASSERT_EQ(deck->getPageCount(), 1) << xml.toStdString();
        EXPECT_TRUE(elementsOf(deck).isEmpty());
        EXPECT_EQ(deck->getCurrentPage(), deck->getPages()[0]);
    }
}

// The definition stands before the page that refers to it, because a transition reference is
// resolved against what has been read so far.
TEST(StructureReadTest, PagesTakeTheirAttributes)
{
    DocumentText document;
    const PresentationModelPtr deck = document.read(zdq(QStringLiteral(
        "<define><transition id=\"t1\" type=\"barWipe.leftToRight\" transition-dur=\"2.5\" "
        "direction=\"REVERSE\" alt-dhtml-trans=\"dhtml.boxOut\" svgImpl-file=\"wipe.svg\"/></define>"
        "<page id=\"p1\" dimension=\"400 300\" x-guides=\"10,20,30\" y-guides=\"-20\" "
        "transition=\"url(#t1)\" subject=\"First\" page-dur=\"3.5\" page-nav-mode=\"autoplay\" "
        "bgtheme-position=\"center\" margin-left=\"10\" margin-top=\"20\" margin-right=\"30\" "
        "margin-bottom=\"40\"><xrect/></page>"
        "<page><xrect/><xrect/></page>")));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    ASSERT_EQ(deck->getPageCount(), 2);
    const SlideModelPtr &page = deck->getPages()[0];
    EXPECT_EQ(page->getId(), QStringLiteral("p1"));
    // The context hands out the same page object that the presentation holds, not a copy.
    EXPECT_EQ(document.context.page(QStringLiteral("p1")), page);
    EXPECT_EQ(page->getDimension(), QSize(400, 300));
    EXPECT_EQ(page->getXGuides()->getPositions(), (QList<int>{10, 20, 30}));
    // An x guide marks a horizontal position, so its line runs vertically; y guides are the
    // reverse. Negative positions are kept, as the -20 below shows.
    EXPECT_TRUE(page->getXGuides()->isVertical());
    EXPECT_EQ(page->getYGuides()->getPositions(), QList<int>{-20});
    EXPECT_FALSE(page->getYGuides()->isVertical());
    EXPECT_EQ(page->getSubject(), QStringLiteral("First"));
    EXPECT_FLOAT_EQ(page->getPageDuration(), 3.5f);
    EXPECT_TRUE(page->isAutoplay());
    EXPECT_EQ(page->getBackgroundPosition(), int(PageBackground::CENTER));
    EXPECT_FLOAT_EQ(page->getLeftMargin(), 10.0f);
    EXPECT_FLOAT_EQ(page->getTopMargin(), 20.0f);
    EXPECT_FLOAT_EQ(page->getRightMargin(), 30.0f);
    EXPECT_FLOAT_EQ(page->getBottomMargin(), 40.0f);
    ASSERT_TRUE(page->getTransition());
    const TransitionCatalog &transition = *page->getTransition();
    EXPECT_EQ(transition.getId(), QStringLiteral("t1"));
    EXPECT_EQ(transition.getType(), QStringLiteral("barWipe.leftToRight"));
    EXPECT_FLOAT_EQ(transition.getDuration(), 2.5f);
    EXPECT_TRUE(transition.isReverse());
    EXPECT_EQ(transition.getDhtmlIndex(), 1);
    EXPECT_EQ(transition.getStoredSvgImplFile(), QStringLiteral("wipe.svg"));

    // The second page sets no attributes, so it must show the defaults. This also proves that
    // nothing carries over from the page read before it.
    const SlideModelPtr &plain = deck->getPages()[1];
    EXPECT_EQ(plain->getElements().size(), 2);
    EXPECT_FALSE(plain->getTransition());
    EXPECT_FLOAT_EQ(plain->getLeftMargin(), SlideModel::DEFAULT_MARGIN);
    EXPECT_FALSE(plain->isAutoplay());
    // The attributes above are all understood, so an input that is fully valid must leave the
    // warning text empty.
    EXPECT_TRUE(document.warnings.getText().isEmpty()) << document.warnings.getText().toStdString();
}

// The forms url(#t1) and plain t1 lead to the same id, so three failed references on three pages
// still share one warning.
TEST(StructureReadTest, AReferenceToWhatComesLaterWarnsOncePerId)
{
    DocumentText document;
    const PresentationModelPtr deck = document.read(zdq(QStringLiteral(
        "<page transition=\"url(#t1)\"/><page transition=\"url(#t1)\"/>"
        "<page transition=\"t1\"/>"
        "<define><transition id=\"t1\" type=\"fade.crossfade\"/></define>")));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    ASSERT_EQ(deck->getPageCount(), 3);
    // The definition at the end is not applied to pages that were read earlier; they stay without
    // a transition.
    for (const SlideModelPtr &page : deck->getPages())
        EXPECT_FALSE(page->getTransition());
    // The whole text is compared, so a repeated warning or a change of wording fails the test.
    EXPECT_EQ(document.warnings.getText(),
              QStringLiteral("Warning> Reference to id 't1' is not rendered. You may need to put the "
                             "defination before where it is referred.\n"));
}

TEST(StructureReadTest, BackgroundThemesComeFromThemesPagesAndElements)
{
    DocumentText document;
    const PresentationModelPtr deck = document.read(zdq(QStringLiteral(
        "<define><bgtheme id=\"th\" dimension=\"200 100\" bgcolor=\"x\"><xrect/></bgtheme>"
        "<xrect id=\"single\"/></define>"
        "<page id=\"source\" dimension=\"300 200\"><xrect/></page>"
        "<page bgtheme=\"url(#th)\"/>"
        "<page bgtheme=\"url(#source)\"/>"
        "<page bgtheme=\"url(#single)\"/>"
        "<page bgtheme=\"url(#missing)\"/>")));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    // The theme inside the define block is not counted as a page; the five are the source page and
    // the four that refer to a background.
    ASSERT_EQ(deck->getPageCount(), 5);
    // Gives null when the page has no background or one of another type, so the caller asserts on
    // the result before using it.
    const auto theme = [&deck](int page) {
        return std::dynamic_pointer_cast<PageBackground>(deck->getPages()[page]->getBackground());
    };
    ASSERT_TRUE(theme(1));
    EXPECT_EQ(theme(1)->getId(), QStringLiteral("th"));
    EXPECT_EQ(theme(1)->getDimension(), QSize(200, 100));
    ASSERT_TRUE(theme(2));
    // A page can serve as a background too, and the theme made from it takes over that page's 300
    // by 200 size.
    EXPECT_EQ(theme(2)->getDimension(), QSize(300, 200));
    ASSERT_TRUE(theme(3));
    EXPECT_EQ(theme(3)->getElement(), document.context.element(QStringLiteral("single")));
    // The context still finds the element under the id from the document, although the element
    // itself now carries a different one. Look it up through the context, not by comparing
    // getId().
    EXPECT_NE(theme(3)->getElement()->getId(), QStringLiteral("single"));
    EXPECT_FALSE(theme(4));
    EXPECT_TRUE(document.warnings.getText().contains(QStringLiteral("\"missing\" is missing.")));
}

// The default xrect covers (0, 0, 10, 10), as the first page shows once its x offset of 10 is
// added. The expected bounds further down build on that size.
TEST(StructureReadTest, PageOffsetsAndViewBoxesMoveTheElements)
{
    DocumentText document;
    const PresentationModelPtr deck = document.read(zdq(QStringLiteral(
        "<page x=\"10\"><xrect/></page>"
        "<page viewBox=\"0 0 100 50\" width=\"200\" height=\"200\">"
        "<xrect transform=\"translate(5, 0)\" width=\"1\" height=\"1\"/></page>"
        "<page viewBox=\"0 0 100 50\" width=\"200\" height=\"200\" "
        "preserveAspectRatio=\"xMinYMin slice\"><xrect/></page>")));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    EXPECT_EQ(pageBounds(elementsOf(deck, 0)[0]), QRectF(10, 0, 10, 10));

    // Fitting 100 by 50 into 200 by 200 takes the smaller ratio, 2, which leaves 100 of height,
    // split into 50 above and below. The element's origin (5, 0) becomes (10, 0) and then (10,
    // 50), and its 1 by 1 size becomes 2 by 2.
    const XComponentPtr fitted = elementsOf(deck, 1)[0];
    EXPECT_EQ(fitted->getTransform().map(QPointF(0, 0)), QPointF(10, 50));
    EXPECT_EQ(pageBounds(fitted), QRectF(10, 50, 2, 2));
    EXPECT_TRUE(fitted->isApplyTransformAll());

    // With slice the larger ratio counts: 200 / 50 = 4, so 10 by 10 becomes 40 by 40. The xMinYMin
    // alignment adds no offset.
    EXPECT_EQ(pageBounds(elementsOf(deck, 2)[0]), QRectF(0, 0, 40, 40));
}

TEST(StructureReadTest, GroupTransformsComposeOnTheLeaves)
{
    DocumentText document;
    const PresentationModelPtr deck = document.read(zdq(QStringLiteral(
        "<page><g transform=\"translate(10,0)\" id=\"outer\" depth=\"3\" tooltip=\"tip\">"
        "<g transform=\"scale(2)\"><xrect transform=\"translate(1,1)\"/></g>"
        "<xrect/></g></page>")));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    ASSERT_EQ(elementsOf(deck).size(), 1);
    const XComponentPtr outer = elementsOf(deck)[0];
    ASSERT_TRUE(std::dynamic_pointer_cast<XCompound>(outer));
    EXPECT_EQ(outer->getId(), QStringLiteral("outer"));
    EXPECT_EQ(outer->getDepth(), 3);
    EXPECT_EQ(outer->getTooltip(), QStringLiteral("tip"));
    // The group hands its transform down to the leaves and keeps the identity. Code that applied a
    // group transform on top of the leaves' own would move them twice.
    EXPECT_TRUE(outer->getTransform().isIdentity());
    ASSERT_EQ(outer->getChildren().size(), 2);
    const XComponentPtr inner = outer->getChildren()[0];
    ASSERT_EQ(inner->getChildren().size(), 1);
    // Own translate(1, 1) first, then scale(2), then translate(10, 0).
    EXPECT_EQ(pageBounds(inner->getChildren()[0]), QRectF(12, 2, 20, 20));
    // The sibling lies outside the inner group, so it gets the translation by 10 but not the
    // scale.
    EXPECT_EQ(pageBounds(outer->getChildren()[1]), QRectF(10, 0, 10, 10));
    EXPECT_TRUE(outer->getChildren()[1]->isApplyTransformAll());
    EXPECT_EQ(document.context.element(QStringLiteral("outer")), outer);
}

// A zero width falls back to the default size without a warning, whereas an empty view box or a
// size of 1e9 falls back with one. Percentages have no outer size to refer to, so the view box
// supplies 400 by 300.
TEST(StructureReadTest, SvgRootsSizeThePage)
{
    const struct {
        QString attributes;
        QSize size;
        bool warns;
    } cases[] = {
        {QStringLiteral("width=\"0\" height=\"500\""), SlideModel::defaultDimension(), false},
        {QStringLiteral("width=\"300\" height=\"200\""), QSize(300, 200), false},
        {QStringLiteral("width=\"100%\" height=\"100%\" viewBox=\"0 0 400 300\""), QSize(400, 300), false},
        {QStringLiteral("viewBox=\"0 0 0 10\""), SlideModel::defaultDimension(), true},
        {QStringLiteral("width=\"1e9\" height=\"1e9\""), SlideModel::defaultDimension(), true},
    };
    for (const auto &c : cases) {
        DocumentText document;
        const PresentationModelPtr deck = document.read(svg(c.attributes, QStringLiteral("<xrect/>")));
        ASSERT_TRUE(deck) << c.attributes.toStdString();
        EXPECT_EQ(deck->getDefaultDimension(), c.size) << c.attributes.toStdString();
        ASSERT_EQ(deck->getPageCount(), 1);
        EXPECT_EQ(deck->getPages()[0]->getDimension(), c.size) << c.attributes.toStdString();
        // Comparing both flags catches a missing warning as well as an unexpected one.
        EXPECT_EQ(!document.warnings.getText().isEmpty(), c.warns) << c.attributes.toStdString();
    }
    DocumentText percent;
    const PresentationModelPtr deck = percent.read(svg(
        QStringLiteral("width=\"100%\" height=\"100%\" viewBox=\"0 0 400 300\""), QStringLiteral("<xrect/>")));
    ASSERT_TRUE(deck);
    // The page takes its size from the view box itself, so the ratio is 1 and the default 10 by 10
    // element keeps its size.
    EXPECT_EQ(pageBounds(elementsOf(deck)[0]), QRectF(0, 0, 10, 10)) << "the view box is not scaled";
}

TEST(StructureReadTest, PageDimensionsOutsideTheBoundsAreIgnored)
{
    for (const char *dimension : {"0 0", "1e9 1e9"}) {
        DocumentText document;
        const PresentationModelPtr deck = document.read(
            zdq(QStringLiteral("<page dimension=\"%1\"/>").arg(QLatin1String(dimension))));
        ASSERT_TRUE(deck) << dimension;
        EXPECT_EQ(deck->getPages()[0]->getDimension(), SlideModel::defaultDimension()) << dimension;
        // Unlike a zero width on an svg root, a zero page dimension is reported as well as
        // ignored.
        EXPECT_FALSE(document.warnings.getText().isEmpty()) << dimension;
    }
}

TEST(StructureReadTest, NestedSvgPagesAreAppendedOnceInDocumentOrder)
{
    DocumentText document;
    const PresentationModelPtr deck = document.read(svg(
        QStringLiteral("width=\"100\" height=\"100\""),
        QStringLiteral("<svg element-type=\"page\" id=\"a\" width=\"50\" height=\"40\"><xrect/></svg>"
                       "<svg element-type=\"page\" id=\"b\"><xrect/><xrect/></svg>"
                       "<svg x=\"5\" width=\"10\" height=\"10\" viewBox=\"0 0 20 20\"><xrect/></svg>")));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    // Two nested svg elements are marked as pages. The third is not, so it counts as loose
    // content, and the page made for loose content comes after the explicit ones.
    ASSERT_EQ(deck->getPageCount(), 3);
    EXPECT_EQ(deck->getPages()[0]->getId(), QStringLiteral("a"));
    EXPECT_EQ(deck->getPages()[0]->getDimension(), QSize(50, 40));
    EXPECT_EQ(deck->getPages()[1]->getId(), QStringLiteral("b"));
    // This page has no size of its own and takes the 100 by 100 of the root.
    EXPECT_EQ(deck->getPages()[1]->getDimension(), QSize(100, 100));
    // The inline svg draws on the page of the loose elements, fitted into
    // its viewport and moved by its x.
    ASSERT_EQ(deck->getPages()[2]->getElements().size(), 1);
    // Fitting 20 by 20 into 10 by 10 gives a ratio of 0.5, so the 10 by 10 element shrinks to 5 by
    // 5 and then moves right by 5.
    EXPECT_EQ(pageBounds(deck->getPages()[2]->getElements()[0]), QRectF(5, 0, 5, 5));
    EXPECT_EQ(deck->getCurrentIndex(), 0);
    // The default dimension ends up as that of the first page, not the root's 100 by 100 that the
    // second page received.
    EXPECT_EQ(deck->getDefaultDimension(), QSize(50, 40));
}

TEST(StructureReadTest, RootLayoutAndMetadataDescribeThePresentation)
{
    DocumentText document;
    const PresentationModelPtr deck = document.read(zdq(QStringLiteral(
        "<meta-data><document-generator>x</document-generator>"
        "<document-title>Talk</document-title><document-abstract>About it</document-abstract>"
        "<author-list><author author-name=\"Ann\" author-title=\"Dr\" organization=\"Org\"/>"
        "<author author-title=\"nameless\"/><author author-name=\"Bob\"/></author-list></meta-data>"
        "<root-layout slideshow-repeat-limit=\"3\" nav-ctrl-position=\"SouthWest\">"
        "<page-template dimension=\"640 480\" page-dur=\"1.5\" margin-left=\"5\"/></root-layout>"
        "<page/>")));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    // The page template supplies defaults for the presentation and adds no page to the count.
    EXPECT_EQ(deck->getPageCount(), 1);
    EXPECT_EQ(deck->getSlideshowRepeatLimit(), 3);
    EXPECT_EQ(deck->getNavControlPosition(), PresentationModel::NAV_SOUTHWEST);
    EXPECT_EQ(deck->getDefaultDimension(), QSize(640, 480));
    EXPECT_FLOAT_EQ(deck->getDefaultPageDuration(), 1.5f);
    // The margin list starts with the left margin.
    EXPECT_FLOAT_EQ(deck->getMargins()[0], 5.0f);
    const PresentationMetaData &metaData = *deck->getMetaData();
    EXPECT_EQ(metaData.getTitle(), QStringLiteral("Talk"));
    EXPECT_EQ(metaData.getAbstractText(), QStringLiteral("About it"));
    const QList<PresentationMetaData::Author> authors = {{QStringLiteral("Ann"), QStringLiteral("Dr"),
                                                          QStringLiteral("Org")},
                                                         {QStringLiteral("Bob"), QString(), QString()}};
    // An author entry without a name is dropped, even when it has a title. Attributes that are
    // absent from a named entry come out as empty strings.
    EXPECT_EQ(metaData.getAuthors(), authors);
}

// Content of these containers stays off the page but is still registered by id, at any depth of
// nesting tried here, so that references can find it.
TEST(StructureReadTest, DefinitionsSymbolsAndClipPathsAreNotDrawn)
{
    DocumentText document;
    const PresentationModelPtr deck = document.read(zdq(QStringLiteral(
        "<page><defs><xrect id=\"hidden\"/><defs><xrect id=\"deeper\"/></defs></defs>"
        "<symbol id=\"sym\"><xrect/></symbol>"
        "<clipPath id=\"c\"><xrect width=\"5\" height=\"5\"/><xrect x=\"5\" width=\"5\" height=\"5\"/></clipPath>"
        "<xrect id=\"shown\" clip-path=\"url(#c)\"/></page>")));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    ASSERT_EQ(elementsOf(deck).size(), 1);
    const XComponentPtr shown = elementsOf(deck)[0];
    EXPECT_EQ(shown->getId(), QStringLiteral("shown"));
    EXPECT_TRUE(document.context.element(QStringLiteral("hidden")));
    EXPECT_TRUE(document.context.element(QStringLiteral("deeper")));
    // A symbol becomes a compound even though it has a single child.
    EXPECT_TRUE(std::dynamic_pointer_cast<XCompound>(document.context.element(QStringLiteral("sym"))));
    ASSERT_TRUE(shown->getClip());
    // The shapes of a clip path are joined: two 5 by 5 squares side by side give one area of 10 by
    // 5.
    EXPECT_EQ(shown->getClip()->getBounds2D(), QRectF(0, 0, 10, 5));
}

TEST(StructureReadTest, GroupClipsAreTakenInTheGroupsCoordinates)
{
    DocumentText document;
    const PresentationModelPtr deck = document.read(zdq(QStringLiteral(
        "<clipPath id=\"c\"><xrect width=\"4\" height=\"4\"/></clipPath>"
        "<page><g transform=\"translate(10, 20)\" clip-path=\"url(#c)\"><xrect/></g>"
        "<a href=\"http://example.org\" target=\"_blank\" transform=\"translate(1, 0)\" "
        "clip-path=\"url(#c)\"><xrect transform=\"scale(2)\"/></a>"
        "<a href=\"#next\"><xrect/><xrect/></a></page>")));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    const XComponentList &elements = elementsOf(deck);
    ASSERT_EQ(elements.size(), 3);
    ASSERT_TRUE(elements[0]->getClip());
    // The clip is given in the group's own coordinates, so its 4 by 4 square moves by (10, 20)
    // along with the group's content.
    EXPECT_EQ(elements[0]->getClip()->getBounds2D(), QRectF(10, 20, 4, 4));

    // A link of one element is that element, clipped in its own coordinates.
    const XComponentPtr linked = elements[1];
    EXPECT_FALSE(std::dynamic_pointer_cast<XCompound>(linked));
    EXPECT_EQ(linked->getLink(), QStringLiteral("http://example.org"));
    EXPECT_EQ(linked->getLinkTarget(), QStringLiteral("_blank"));
    ASSERT_TRUE(linked->getClip());
    // The link's 4 by 4 clip is converted into the coordinates of the element, whose scale(2)
    // halves it to 2 by 2. Drawing the element scales it back up to 4 by 4.
    EXPECT_EQ(linked->getClip()->getBounds2D(), QRectF(0, 0, 2, 2));
    // The element's scale comes first and the link's translation second: (1, 1) becomes (2, 2) and
    // then (3, 2).
    EXPECT_EQ(linked->getTransform().map(QPointF(1, 1)), QPointF(3, 2));

    ASSERT_TRUE(std::dynamic_pointer_cast<XCompound>(elements[2]));
    EXPECT_EQ(elements[2]->getLink(), QStringLiteral("#next"));
    // With several elements the link sits on the compound alone, and the children do not repeat
    // it.
    EXPECT_TRUE(elements[2]->getChildren()[0]->getLink().isEmpty());
}

// The target is defined on a later page and is still found, so element references are resolved
// after the pages are read, unlike transition references.
TEST(StructureReadTest, ReferencesToElementsAreReplacedByCopies)
{
    DocumentText document;
    const PresentationModelPtr deck = document.read(zdq(QStringLiteral(
        "<page><xrect id=\"first\"/><useObj src=\"url(#later)\" tooltip=\"copy\" locked=\"true\"/>"
        "<use href=\"#later\" x=\"5\" transform=\"scale(2)\"/>"
        "<cloneObj src=\"url(#nowhere)\"/><use href=\"#nowhere\"/><xrect id=\"last\"/>"
        "<useObj src=\"url(#later)\" depth=\"7\"/></page>"
        "<page><xrect id=\"later\" x=\"1\" width=\"2\" height=\"2\" tooltip=\"original\"/></page>")));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    const XComponentList &elements = elementsOf(deck);
    // Seven elements are written on the page, and the two that refer to the unknown id are
    // dropped, which leaves five.
    ASSERT_EQ(elements.size(), 5);
    EXPECT_EQ(elements[0]->getId(), QStringLiteral("first"));
    // The copies stand where their references stood, between the first and the last element, so
    // the drawing order of the document is kept.
    EXPECT_EQ(elements[3]->getId(), QStringLiteral("last"));
    const XComponentPtr original = elementsOf(deck, 1)[0];
    const XComponentPtr copy = elements[1];
    EXPECT_NE(copy, original);
    // A copy gets an id of its own, so the original's id still leads to one element.
    EXPECT_NE(copy->getId(), original->getId());
    EXPECT_EQ(pageBounds(copy), pageBounds(original));
    // The reference's own attributes go to the copy.
    EXPECT_EQ(copy->getTooltip(), QStringLiteral("copy"));
    EXPECT_TRUE(copy->isLocked());
    EXPECT_FALSE(original->isLocked());
    // x = 5 first, then scale(2): (1, 0, 2, 2) -> (12, 0, 4, 4).
    EXPECT_EQ(pageBounds(elements[2]), QRectF(12, 0, 4, 4));
    // This reference sets no tooltip, so the copy keeps the one it was copied with.
    EXPECT_EQ(elements[2]->getTooltip(), QStringLiteral("original"));
    // Pages keep their elements by layer.
    EXPECT_EQ(elements[4]->getDepth(), 7);
    EXPECT_EQ(pageBounds(elements[4]), pageBounds(original));
    // Both dropped references name the same id, so one warning stands for the two of them.
    EXPECT_EQ(document.warnings.getText(),
              QStringLiteral("Warning> Reference to id 'nowhere' is not rendered. You may need to put "
                             "the defination before where it is referred.\n"));
}

// The reference gives no depth, so its copy takes depth 20 from the target and sorts above the
// element with depth 10.
TEST(StructureReadTest, AReferenceStandsOnTheLayerOfWhatItCopies)
{
    DocumentText document;
    const PresentationModelPtr deck = document.read(zdq(QStringLiteral(
        "<page><xrect id=\"top\" depth=\"20\"/></page>"
        "<page><xrect id=\"a\"/><xrect id=\"b\" depth=\"10\"/><useObj src=\"url(#top)\"/>"
        "<use href=\"http://example.org/other.svg#x\"/></page>")));
    ASSERT_TRUE(deck) << document.reason.toStdString();
    const XComponentList &elements = elementsOf(deck, 1);
    // The reference into another document yields no element, only a warning that quotes the full
    // address.
    ASSERT_EQ(elements.size(), 3);
    EXPECT_EQ(elements[0]->getId(), QStringLiteral("a"));
    EXPECT_EQ(elements[1]->getId(), QStringLiteral("b"));
    EXPECT_EQ(elements[2]->getDepth(), 20);
    EXPECT_TRUE(document.warnings.getText().contains(QStringLiteral("http://example.org/other.svg#x")));
}

TEST(StructureReadTest, HostileReferencesEndInBoundedTime)
{
    // Ten levels of ten references each would make 10^10 elements.
    QString content = QStringLiteral("<define><g id=\"l0\"><xrect/></g>");
    // Each level refers ten times to the level below it, so level 1 expands to ten elements and
    // level 2 to a hundred, while the text itself grows by just ten short tags per level.
    for (int level = 1; level <= 10; ++level) {
        content += QStringLiteral("<g id=\"l%1\">").arg(level);
        for (int i = 0; i < 10; ++i)
            content += QStringLiteral("<use href=\"#l%1\"/>").arg(level - 1);
        content += QStringLiteral("</g>");
    }
    content += QStringLiteral("</define><page><use href=\"#l10\"/></page>");
    QElapsedTimer timer;
    timer.start();
    DocumentText document;
    // Too many elements make the whole read fail with a null result and a reason; the presentation
    // is not cut short and returned.
    EXPECT_FALSE(document.read(zdq(content)));
    // The limit is wall-clock time in milliseconds. Expanding the references before counting the
    // elements would run far past it.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(document.reason.contains(QStringLiteral("element"))) << document.reason.toStdString();

    // Covers a group that contains a reference to itself two levels down, and a reference whose
    // target is its own id. Neither makes the read fail, in contrast to the oversized document
    // above.
    DocumentText cycle;
    const PresentationModelPtr deck = cycle.read(zdq(QStringLiteral(
        "<page><g id=\"a\"><xrect/><g><use href=\"#a\"/></g></g><useObj src=\"url(#self)\" id=\"self\"/></page>")));
    ASSERT_TRUE(deck) << cycle.reason.toStdString();
    // The reference to itself has nothing to copy and disappears, so the group is all that remains
    // on the page.
    ASSERT_EQ(elementsOf(deck).size(), 1);
    // The group was written with two children, so a bound below three shows that the cycle added
    // no further ones to it.
    EXPECT_LT(elementsOf(deck)[0]->getChildren().size(), 3);
}
