/*
 * Writes presentations, reads them back and checks that nothing was lost, by comparing a second
 * writing with the first and by walking both models side by side from page to element to child.
 * The comparing helpers use ASSERT before they follow a pointer or index a list; a failure there
 * ends that helper alone, and its caller goes on. Two further tests take an element used in two
 * places, which is written once, referred to the second time and read back as an independent copy.
 */
#include "StructureTestSupport.h"

#include "page/GuideLineSet.h"
#include "page/PageBackground.h"
#include "page/TransitionCatalog.h"
#include "paint/ColorPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/MyBasicStroke.h"
#include "util/AreaUtil.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"
#include "xcomponent/ShapeOrigin.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

PaintAgentPtr colour(int r, int g, int b)
{
    return std::make_shared<ColorPaintAgent>(QColor(r, g, b));
}

// Gives each element a fill, so one that should have none must clear it afterwards. The origin
// tells which figure the outline came from; without it the element is just a path.
std::shared_ptr<XShape> shape(const GeneralPath &outline, const ShapeOrigin &origin = ShapeOrigin())
{
    auto element = std::make_shared<XShape>();
    element->setShape(outline, origin);
    element->setFillPaint(colour(200, 100, 0));
    return element;
}

// The outline and its origin get the same numbers, as they have to describe the same figure.
std::shared_ptr<XShape> rectangle(float x, float y, float w, float h)
{
    return shape(ShapeBuilder::rectangle(x, y, w, h), ShapeOrigin::rectangle(x, y, w, h));
}

// The presentation of the central round trip: every page setting, the
// template, the metadata and one element of each kind the format writes.
PresentationModelPtr samplePresentation()
{
    // The new presentation brings the first page itself, so the two added here make three.
    auto deck = std::make_shared<PresentationModel>();
    deck->addPage(std::make_shared<SlideModel>());
    deck->addPage(std::make_shared<SlideModel>(QSize(640, 480)));
    const SlideModelPtr first = deck->getPages()[0];
    const SlideModelPtr second = deck->getPages()[1];
    const SlideModelPtr third = deck->getPages()[2];

    deck->getMetaData()->setTitle(QStringLiteral("Quarterly review"));
    deck->getMetaData()->setAbstractText(QStringLiteral("Numbers & plans"));
    deck->getMetaData()->setAuthors({{QStringLiteral("Ann Lee"), QStringLiteral("Dr"), QStringLiteral("Lab")},
                                     {QStringLiteral("Bob"), QStringLiteral("Eng"), QStringLiteral("Works")}});
    deck->setSlideshowRepeatLimit(2);
    deck->setNavControlPositionByName(QStringLiteral("southwest"));

    auto templateTheme = std::make_shared<PageBackground>(rectangle(0, 0, 50, 50));
    templateTheme->setColor(QColor(250, 250, 240));
    deck->setDefaultBackground(templateTheme);
    deck->setMargins(12, 14, 16, 18.5f);

    // One theme object serves the first two pages and one transition the first and third, so that
    // the test can see whether sharing survives.
    auto theme = std::make_shared<PageBackground>(rectangle(0, 0, 100, 60));
    theme->setColor(QColor(230, 240, 255));
    theme->setDimension(QSize(200, 100));
    first->setBackground(theme);
    first->setBackgroundPosition(PageBackground::CENTER);
    second->setBackground(theme);
    second->setBackgroundPosition(PageBackground::CENTER);

    auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("fade.crossfade"), 1.25f);
    transition->setDhtmlTransition(QStringLiteral("dhtml.dissolve"));
    first->setTransition(transition);
    third->setTransition(transition);

    // The margins come before the guides, since setting them removes the guides on the earlier
    // margins.
    first->setMargins(10, 20, 30, 40);
    first->setXGuides(std::make_shared<GuideLineSet>(3, QList<int>{10, -20, 300}, true));
    first->setYGuides(std::make_shared<GuideLineSet>(1, QList<int>{77}, false));
    second->setBorderPaint(colour(0, 0, 128));
    second->setBorderStyle(std::make_shared<MyBasicStroke>(BasicStrokeParam(3.0f)));
    second->setSubject(QStringLiteral("Details"));
    third->setAutoplay(true);
    third->setPageDuration(3.5f);

    // Page 1: rectangle, rounded rectangle, gradient ellipse, dashed line,
    // even-odd path.
    const std::shared_ptr<XShape> plain = rectangle(10, 10, 100, 50);
    plain->setStrokePaint(colour(0, 0, 0));
    first->addElement(plain);
    // The outline takes the full width and height of the corner arcs, 10 and 8, while the origin
    // takes their radii, 5 and 4.
    const std::shared_ptr<XShape> rounded =
        shape(ShapeBuilder::roundRectangle(120, 10, 80, 40, 10, 8), ShapeOrigin::roundRectangle(120, 10, 80, 40, 5, 4));
    // Turns about the rectangle's own centre: 120 + 80 / 2 = 160 and 10 + 40 / 2 = 30.
    rounded->setTransform(TransformUtil::rotation(0.5, 160, 30));
    first->addElement(rounded);
    // The outline takes the enclosing box, the origin the centre and radii: 10 + 80 / 2 = 50, 100
    // + 60 / 2 = 130, and half of 80 and 60.
    const std::shared_ptr<XShape> ellipse =
        shape(ShapeBuilder::ellipse(10, 100, 80, 60), ShapeOrigin::ellipse(50, 130, 40, 30));
    // (50, 130) is the ellipse's centre and (90, 130) its rightmost point, 50 + 40.
    ellipse->setFillPaint(std::make_shared<RadialGradientPaintAgent>(
        50.0f, 130.0f, 90.0f, 130.0f, std::nullopt, QList<QColor>{Qt::white, QColor(0, 80, 160)},
        QList<float>{0.0f, 1.0f}, 0));
    ellipse->setFillOpacity(0.75f);
    first->addElement(ellipse);
    const std::shared_ptr<XShape> line = shape(ShapeBuilder::line(0, 200, 300, 220), ShapeOrigin::line(0, 200, 300, 220));
    // Clears the fill that the helper gave, which also puts a null paint through the round trip.
    line->setFillPaint(nullptr);
    line->setStrokePaint(colour(255, 0, 0));
    line->setLineStyle(std::make_shared<MyBasicStroke>(BasicStrokeParam(QList<float>{6.0f, 3.0f})));
    first->addElement(line);
    // The inner square, 325 to 375, lies within the outer one, 300 to 400. Under the even-odd rule
    // it is a hole, so losing the rule could change what is painted without changing any point.
    GeneralPath frame(GeneralPath::WIND_EVEN_ODD);
    frame.append(ShapeBuilder::rectangle(300, 300, 100, 100), false);
    frame.append(ShapeBuilder::rectangle(325, 325, 50, 50), false);
    first->addElement(shape(frame));

    // Page 2: a clipped group of two, a hidden, a locked and a linked
    // element, layers 0 and 20.
    auto group = std::make_shared<XCompound>();
    group->addChild(rectangle(0, 0, 40, 40));
    group->addChild(rectangle(50, 0, 40, 40));
    // The clip spans both children, 50 + 40 = 90 wide, and cuts their corners.
    group->setClip(ShapeBuilder::ellipse(0, 0, 90, 40));
    // Set before the group is added, since a page orders its elements by depth. The group
    // therefore ends up behind the three added after it in the list.
    group->setDepth(20);
    second->addElement(group);
    const std::shared_ptr<XShape> hidden = rectangle(5, 100, 10, 10);
    hidden->setVisible(false);
    second->addElement(hidden);
    const std::shared_ptr<XShape> locked = rectangle(25, 100, 10, 10);
    locked->setLocked(true);
    second->addElement(locked);
    const std::shared_ptr<XShape> linked = rectangle(45, 100, 10, 10);
    // The angle brackets here and the ampersand in the link have to be escaped in the text and
    // restored on reading.
    linked->setTooltip(QStringLiteral("More <here>"));
    linked->setLink(QStringLiteral("http://example.org/a?b=1&c=2"), QStringLiteral("_blank"));
    second->addElement(linked);
    return deck;
}

// The text with the ids the reader draws anew (the page template's and
// those of the background themes' elements) replaced by a mark.
QString withoutFreshIds(QString text)
{
    // Keeps what stands before the id and puts a star in its place. This runs first because it
    // changes the text's length, and the positions collected below must fit the final text.
    static const QRegularExpression templateId(QStringLiteral("(<page-template id=\")[^\"]*\""));
    text.replace(templateId, QStringLiteral("\\1*\""));
    // The lazy match ends at the nearest closing tag, so two themes are not taken as one, and the
    // dot has to match line breaks because a theme spans several lines. Only the content is
    // captured: the theme's own id stays and is compared.
    static const QRegularExpression theme(QStringLiteral("<bgtheme [^>]*>(.*?)</bgtheme>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression elementId(QStringLiteral("(<[a-z]+ id=\")[^\"]*\""));
    QRegularExpressionMatchIterator blocks = theme.globalMatch(text);
    QList<QPair<qsizetype, qsizetype>> spans;
    while (blocks.hasNext()) {
        const QRegularExpressionMatch block = blocks.next();
        // Prepending lists the blocks from last to first. A replacement can change the length of
        // the text, and working backwards keeps the positions of the blocks still to come valid.
        spans.prepend({block.capturedStart(1), block.capturedLength(1)});
    }
    for (const auto &[start, length] : spans)
        text.replace(start, length, text.mid(start, length).replace(elementId, QStringLiteral("\\1*\"")));
    return text;
}

// Two missing paints are the same, one missing and one present are not. The kind is compared as
// well as the resulting paint.
bool samePaint(const PaintAgentPtr &a, const PaintAgentPtr &b)
{
    if (!a || !b)
        return !a && !b;
    return a->getKind() == b->getKind() && a->getPaint() == b->getPaint();
}

// Follows the same rule for missing strokes, then leaves the comparison to the stroke, which knows
// its own parameters.
bool sameStroke(const GenericStrokePtr &a, const GenericStrokePtr &b)
{
    if (!a || !b)
        return !a && !b;
    return a->equals(*b);
}

void expectSameElement(const XComponentPtr &a, const XComponentPtr &b)
{
    ASSERT_TRUE(a && b);
    // Adds the element's id to each failure below, and nested calls add theirs, so a failing child
    // shows its path through the groups.
    SCOPED_TRACE(a->getId().toStdString());
    EXPECT_EQ(a->getTypeName(), b->getTypeName());
    EXPECT_EQ(a->getId(), b->getId());
    EXPECT_EQ(a->getDepth(), b->getDepth());
    // A rotation is written in degrees: equal up to the last bits.
    const QTransform &ta = a->getTransform();
    const QTransform &tb = b->getTransform();
    // The first entry names its type so that the braces after it can be converted to the same
    // pair. These are the six numbers of an affine transform.
    for (const auto &[x, y] : {std::pair(ta.m11(), tb.m11()), {ta.m12(), tb.m12()}, {ta.m21(), tb.m21()},
                               {ta.m22(), tb.m22()}, {ta.dx(), tb.dx()}, {ta.dy(), tb.dy()}})
        EXPECT_NEAR(x, y, 1e-12);
    // Regions are compared rather than segments, so an outline that is read back with other
    // segments but covers the same area passes.
    EXPECT_TRUE(AreaUtil::sameRegion(a->getShape().toPainterPath(), b->getShape().toPainterPath(), 1e-3));
    EXPECT_EQ(a->getShape().getWindingRule(), b->getShape().getWindingRule());
    // Groups are left out here; the paints that show are those of their children, which the
    // recursion at the end compares.
    if (a->getTypeName() != XCompound::typeName()) {
        EXPECT_TRUE(samePaint(a->getFillPaint(), b->getFillPaint()));
        EXPECT_TRUE(samePaint(a->getStrokePaint(), b->getStrokePaint()));
        EXPECT_TRUE(sameStroke(a->getLineStyle(), b->getLineStyle()));
        EXPECT_FLOAT_EQ(a->getFillOpacity(), b->getFillOpacity());
        EXPECT_FLOAT_EQ(a->getStrokeOpacity(), b->getStrokeOpacity());
    }
    EXPECT_EQ(a->isVisible(), b->isVisible());
    EXPECT_EQ(a->isLocked(), b->isLocked());
    EXPECT_EQ(a->getTooltip(), b->getTooltip());
    EXPECT_EQ(a->getLink(), b->getLink());
    EXPECT_EQ(a->getLinkTarget(), b->getLinkTarget());
    // Settles that both have a clip or neither has one, so that the values below can be read.
    ASSERT_EQ(a->getClip().has_value(), b->getClip().has_value());
    if (a->getClip()) {
        // The tolerance is much wider than the 1e-3 for the outlines above, so only a visible
        // difference in the clip fails.
        EXPECT_TRUE(AreaUtil::sameRegion(a->getClip()->toPainterPath(), b->getClip()->toPainterPath(), 0.5));
    }
    // The indexing below relies on equal counts. Children are compared by position, so a changed
    // order fails too.
    ASSERT_EQ(a->getChildren().size(), b->getChildren().size());
    for (qsizetype i = 0; i < a->getChildren().size(); ++i)
        expectSameElement(a->getChildren()[i], b->getChildren()[i]);
}

// Takes the painter interface and compares the details only of a PageBackground. If neither side
// is one, as when both are null, there is nothing more to check.
void expectSameTheme(const PageBackgroundPainterPtr &a, const PageBackgroundPainterPtr &b)
{
    const auto first = std::dynamic_pointer_cast<PageBackground>(a);
    const auto second = std::dynamic_pointer_cast<PageBackground>(b);
    ASSERT_EQ(bool(first), bool(second));
    if (!first)
        return;
    EXPECT_EQ(first->getId(), second->getId());
    EXPECT_EQ(first->getColor(), second->getColor());
    EXPECT_EQ(first->getDimension(), second->getDimension());
    ASSERT_TRUE(second->getElement());
    // The ids of the two elements are not compared, because a theme's element gets a new one on
    // reading. Bounds and fill stand in for the full comparison.
    EXPECT_EQ(pageBounds(first->getElement()), pageBounds(second->getElement()));
    EXPECT_TRUE(samePaint(first->getElement()->getFillPaint(), second->getElement()->getFillPaint()));
}

// Two missing transitions count as the same. The id is compared too, as pages refer to a
// transition by it.
void expectSameTransition(const TransitionCatalogPtr &a, const TransitionCatalogPtr &b)
{
    ASSERT_EQ(bool(a), bool(b));
    if (!a)
        return;
    EXPECT_EQ(a->getId(), b->getId());
    EXPECT_EQ(a->getType(), b->getType());
    EXPECT_FLOAT_EQ(a->getDuration(), b->getDuration());
    EXPECT_EQ(a->isReverse(), b->isReverse());
    EXPECT_EQ(a->getDhtmlIndex(), b->getDhtmlIndex());
    EXPECT_EQ(a->getStoredSvgImplFile(), b->getStoredSvgImplFile());
}

// Themes, transitions and elements go to their own helpers, and the trace puts the page's id on
// the failures reported there.
void expectSamePage(const SlideModel &a, const SlideModel &b)
{
    SCOPED_TRACE(a.getId().toStdString());
    EXPECT_EQ(a.getId(), b.getId());
    EXPECT_EQ(a.getDimension(), b.getDimension());
    EXPECT_EQ(a.getXGuides()->getPositions(), b.getXGuides()->getPositions());
    EXPECT_EQ(a.getYGuides()->getPositions(), b.getYGuides()->getPositions());
    expectSameTheme(a.getBackground(), b.getBackground());
    EXPECT_EQ(a.getBackgroundPosition(), b.getBackgroundPosition());
    EXPECT_EQ(a.getBackgroundColor(), b.getBackgroundColor());
    EXPECT_EQ(a.isAutoplay(), b.isAutoplay());
    EXPECT_FLOAT_EQ(a.getPageDuration(), b.getPageDuration());
    expectSameTransition(a.getTransition(), b.getTransition());
    EXPECT_TRUE(samePaint(a.getBorderPaint(), b.getBorderPaint()));
    EXPECT_TRUE(sameStroke(a.getBorderStyle(), b.getBorderStyle()));
    EXPECT_FLOAT_EQ(a.getLeftMargin(), b.getLeftMargin());
    EXPECT_FLOAT_EQ(a.getTopMargin(), b.getTopMargin());
    EXPECT_FLOAT_EQ(a.getRightMargin(), b.getRightMargin());
    EXPECT_FLOAT_EQ(a.getBottomMargin(), b.getBottomMargin());
    EXPECT_EQ(a.getSubject(), b.getSubject());
    ASSERT_EQ(a.getElements().size(), b.getElements().size());
    for (qsizetype i = 0; i < a.getElements().size(); ++i)
        expectSameElement(a.getElements()[i], b.getElements()[i]);
}

bool wellFormed(const QString &text, QString *message)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("document.zdq"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return false;
    file.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    // False if the process could not be started or did not end within the default 30 seconds, so a
    // machine without xmllint fails the test.
    if (!lint.waitForFinished())
        return false;
    *message = QString::fromLocal8Bit(lint.readAllStandardError());
    return lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

} // namespace

// The order matters for finding a fault: well-formed text first, then a reading without warnings,
// then equal texts, then equal models.
TEST(RoundTripTest, APresentationReadsBackAsItWasWritten)
{
    const PresentationModelPtr deck = samplePresentation();
    const QString text = writtenText(*deck);
    QString message;
    EXPECT_TRUE(wellFormed(text, &message)) << message.toStdString();

    DocumentText document(ElementRegistry::standard());
    const PresentationModelPtr reread = document.read(text);
    ASSERT_TRUE(reread) << document.reason.toStdString();
    EXPECT_TRUE(document.warnings.getText().isEmpty()) << document.warnings.getText().toStdString();
    // Equal texts alone would not reveal a setting that the writer leaves out both times, which is
    // why the models are compared as well.
    EXPECT_EQ(withoutFreshIds(writtenText(*reread)), withoutFreshIds(text)) << text.toStdString();

    ASSERT_EQ(reread->getPageCount(), deck->getPageCount());
    for (qsizetype i = 0; i < deck->getPageCount(); ++i)
        expectSamePage(*deck->getPages()[i], *reread->getPages()[i]);
    // The page comparison sees equal values only. These two pointer checks show that the pages
    // share one theme and one transition again.
    EXPECT_EQ(reread->getPages()[0]->getBackground(), reread->getPages()[1]->getBackground());
    EXPECT_EQ(reread->getPages()[0]->getTransition(), reread->getPages()[2]->getTransition());

    EXPECT_EQ(reread->getMetaData()->getTitle(), deck->getMetaData()->getTitle());
    EXPECT_EQ(reread->getMetaData()->getAbstractText(), deck->getMetaData()->getAbstractText());
    EXPECT_EQ(reread->getMetaData()->getAuthors(), deck->getMetaData()->getAuthors());
    EXPECT_EQ(reread->getSlideshowRepeatLimit(), deck->getSlideshowRepeatLimit());
    EXPECT_EQ(reread->getNavControlPosition(), deck->getNavControlPosition());
    EXPECT_EQ(reread->getDefaultDimension(), deck->getDefaultDimension());
    EXPECT_EQ(reread->getMargins(), deck->getMargins());
    EXPECT_EQ(reread->getDefaultBackgroundColor(), deck->getDefaultBackgroundColor());
    expectSameTheme(reread->getDefaultBackground(), deck->getDefaultBackground());
    EXPECT_EQ(reread->getDefaultBackgroundPosition(), deck->getDefaultBackgroundPosition());
    EXPECT_FLOAT_EQ(reread->getDefaultPageDuration(), deck->getDefaultPageDuration());
}

TEST(RoundTripTest, AnElementOnTwoPagesIsWrittenOnceAndReadAsACopy)
{
    auto deck = std::make_shared<PresentationModel>();
    const SlideModelPtr first = deck->getPages()[0];
    first->addElement(rectangle(0, 0, 10, 10));
    const std::shared_ptr<XShape> shared = rectangle(20, 0, 10, 10);
    shared->setStrokePaint(colour(1, 2, 3));
    // Depths 0, 10 and 20 fix the order on the second page: the element added last goes in the
    // middle and the shared one stays at the end.
    shared->setDepth(20);
    first->addElement(shared);
    const std::shared_ptr<XShape> middle = rectangle(40, 0, 10, 10);
    middle->setDepth(10);
    // The cloned page holds the same element objects, not copies, which the index check below
    // proves by finding the shared pointer.
    const SlideModelPtr second = first->clone();
    second->addElement(middle);
    deck->addPage(second);
    ASSERT_EQ(second->getElements().indexOf(shared), 2);

    const QString text = writtenText(*deck);
    // The second page refers to the element instead of repeating it, and just one such reference
    // is expected.
    EXPECT_EQ(text.count(QStringLiteral("<useObj src=\"url(#") + shared->getId() + QStringLiteral(")\"/>")), 1);
    DocumentText document(ElementRegistry::standard());
    const PresentationModelPtr reread = document.read(text);
    ASSERT_TRUE(reread) << document.reason.toStdString();
    const XComponentPtr original = elementsOf(reread, 0)[1];
    const XComponentList &copies = elementsOf(reread, 1);
    ASSERT_EQ(copies.size(), 3);
    // The copy must have taken over depth 20 to stand at index 2, after the element of depth 10.
    const XComponentPtr copy = copies[2];
    EXPECT_NE(copy, original);
    // A copy with the original's id would make later references to that id ambiguous.
    EXPECT_NE(copy->getId(), original->getId());
    EXPECT_EQ(pageBounds(copy), pageBounds(original));
    EXPECT_TRUE(samePaint(copy->getFillPaint(), original->getFillPaint()));
    EXPECT_TRUE(samePaint(copy->getStrokePaint(), original->getStrokePaint()));
    EXPECT_EQ(copy->getDepth(), 20);
    // Moves only the copy. The original staying at x = 20 shows that the two share no geometry or
    // transform.
    copy->translate(5, 0);
    EXPECT_EQ(pageBounds(original), QRectF(20, 0, 10, 10));
}

// The element is on the first page and also in the second page's theme. Pages are written in
// order, so it is already in the text when the theme comes up, and the theme holds a reference to
// it.
TEST(RoundTripTest, AThemeOfAnElementWrittenBeforeHoldsItsCopy)
{
    auto deck = std::make_shared<PresentationModel>();
    const std::shared_ptr<XShape> element = rectangle(0, 0, 30, 20);
    deck->getPages()[0]->addElement(element);
    auto second = std::make_shared<SlideModel>();
    auto theme = std::make_shared<PageBackground>();
    theme->setElement(element);
    second->setBackground(theme);
    deck->addPage(second);

    const QString text = writtenText(*deck);
    EXPECT_TRUE(text.contains(QStringLiteral("<useObj src=\"url(#") + element->getId()));
    DocumentText document(ElementRegistry::standard());
    const PresentationModelPtr reread = document.read(text);
    ASSERT_TRUE(reread) << document.reason.toStdString();
    const auto rereadTheme = std::dynamic_pointer_cast<PageBackground>(reread->getPages()[1]->getBackground());
    ASSERT_TRUE(rereadTheme && rereadTheme->getElement());
    // The reference has to be resolved into a real shape; a placeholder left in the theme would
    // show another type.
    EXPECT_EQ(rereadTheme->getElement()->getTypeName(), XShape::typeName());
    EXPECT_EQ(pageBounds(rereadTheme->getElement()), QRectF(0, 0, 30, 20));
    // A presentation that was read has to be writable again, including the theme that holds the
    // copy.
    EXPECT_NO_THROW(writtenText(*reread));
}
