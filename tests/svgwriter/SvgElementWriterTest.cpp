// The element writers: the group wrapper, shapes and groups.
#include "SvgWriterSupport.h"

#include "export/SvgElementWriter.h"
#include "export/SvgElementWriterRegistry.h"
#include "filter/FilterDefinition.h"
#include "filter/OffsetParam.h"
#include "paint/LinearGradientPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"

#include <QXmlStreamReader>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

using namespace svgwriter;

namespace {

// Builds page elements, writes them with writtenElements and reads the resulting SVG back as XML
// to check it. A shape comes out as a g element that carries paint, stroke, clip and filter, with
// its geometry inside as a basic shape or a path; definitions such as gradients and clip paths are
// written along with it. The tests therefore look up the wrapper by element type and the inner
// parts by tag name, then compare the two. The last test asks the writer registry directly and
// writes nothing.
const QString ELEMENT_TYPE = QStringLiteral("zdq:element-type");

// The attributes of the first element of that name, as name=value pairs in
// document order.
QStringList attributeOrder(const QString &text, const QString &name)
{
    // The stream reader hands out attributes in document order, which the order test needs; a
    // lookup by key would not show it.
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.qualifiedName() == name) {
            QStringList order;
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                order.append(attribute.qualifiedName().toString() + u'=' + attribute.value().toString());
            return order;
        }
    }
    // Reached when no element has the name, and also on malformed XML, because atEnd turns true
    // after an error. Either way the caller's comparison fails against its filled list.
    return {};
}

// One row of the geometry table. The element is made by a function, so it is built when its row
// runs. The attributes are those worth checking, not the full set; an empty map checks the tag
// name alone.
struct GeometryCase
{
    const char *name;
    std::function<XComponentPtr()> make;
    QString element;
    QMap<QString, QString> attributes;
};

} // namespace

TEST(SvgElementWriterTest, ShapesAreWrittenAsTheBasicShapeOfTheirGeometry)
{
    // With the default stroke control an outlined shape is moved by half a unit onto pixel
    // centres, so 10 is written as 10.5, while width, height and radii stay as they are.
    const QList<GeometryCase> cases{
        {"normalised rectangle", [] { return rectangle(10, 10, 40, 20); }, QStringLiteral("rect"),
         {{QStringLiteral("x"), QStringLiteral("10.5")},
          {QStringLiteral("y"), QStringLiteral("10.5")},
          {QStringLiteral("width"), QStringLiteral("40.0")},
          {QStringLiteral("height"), QStringLiteral("20.0")}}},
        {"precise rectangle",
         [] {
             // Precise stroke control switches the half unit off, so the same rectangle keeps x
             // and y at 10.0.
             auto shape = rectangle(10, 10, 40, 20);
             shape->setStrokeControl(XComponent::STROKE_PRECISE);
             return shape;
         },
         QStringLiteral("rect"),
         {{QStringLiteral("x"), QStringLiteral("10.0")}, {QStringLiteral("y"), QStringLiteral("10.0")}}},
        {"round rectangle",
         [] {
             // The unit rectangle is a mere carrier whose outline is replaced at once. The outline
             // builder takes the full corner arcs, 20 by 10, and the origin takes the radii, 10 by
             // 5; the radii are what rx and ry must show.
             auto shape = rectangle(0, 0, 1, 1);
             shape->setShape(ShapeBuilder::roundRectangle(10, 10, 60, 40, 20, 10),
                             ShapeOrigin::roundRectangle(10, 10, 60, 40, 10, 5));
             return shape;
         },
         QStringLiteral("rect"),
         {{QStringLiteral("rx"), QStringLiteral("10.0")}, {QStringLiteral("ry"), QStringLiteral("5.0")}}},
        {"ellipse", [] { return ellipse(50, 40, 20, 10); }, QStringLiteral("ellipse"),
         {{QStringLiteral("cx"), QStringLiteral("50.5")}, {QStringLiteral("rx"), QStringLiteral("20.0")}}},
        {"line", [] { return line(0, 5, 30, 5); }, QStringLiteral("line"),
         {{QStringLiteral("x1"), QStringLiteral("0.5")}, {QStringLiteral("y2"), QStringLiteral("5.5")}}},
        // Under a transform that is not on the group the page outline is
        // written, and that is no longer the rectangle it was built as.
        {"rotated rectangle",
         [] {
             auto shape = rectangle(10, 10, 40, 20);
             shape->rotateAbout(M_PI / 6, 10, 10);
             return shape;
         },
         QStringLiteral("path"), {}},
        {"moved rectangle",
         [] {
             // Even a plain move turns the rectangle into a path. The left edge is 10 + 5 + 0.5 =
             // 15.5 and the right edge 15.5 + 40 = 55.5, while y gets the half unit alone.
             auto shape = rectangle(10, 10, 40, 20);
             shape->translate(5, 0);
             return shape;
         },
         QStringLiteral("path"),
         {{QStringLiteral("d"), QStringLiteral("M 15.5 10.5 L 55.5 10.5 L 55.5 30.5 L 15.5 30.5 L 15.5 10.5 Z ")}}},
        // Path data is moved onto pixel centres only where a stroke is drawn.
        {"unoutlined even-odd path",
         [] {
             // SVG fills by the nonzero rule unless told otherwise, so even-odd has to be written
             // out as fill-rule.
             GeneralPath path(GeneralPath::WIND_EVEN_ODD);
             path.moveTo(0, 0);
             path.lineTo(10, 0);
             path.lineTo(5, 8);
             path.closePath();
             auto shape = rectangle(0, 0, 1, 1, Qt::red);
             shape->setShape(path);
             shape->setStrokePaint(nullptr);
             return shape;
         },
         QStringLiteral("path"),
         {{QStringLiteral("fill-rule"), QStringLiteral("evenodd")},
          {QStringLiteral("d"), QStringLiteral("M 0.0 0.0 L 10.0 0.0 L 5.0 8.0 Z ")}}},
    };
    for (const GeometryCase &c : cases) {
        const XComponentPtr element = c.make();
        const QString text = writtenElements({element});
        const QList<XmlElement> groups = elementsOfType(text, QStringLiteral("xshape"));
        // The size checks are assertions because the code below indexes element 0, which must not
        // happen on an empty list.
        ASSERT_EQ(groups.size(), 1) << c.name << text.toStdString();
        const QList<XmlElement> shapes = elementsNamed(text, c.element);
        ASSERT_EQ(shapes.size(), 1) << c.name << text.toStdString();
        for (auto it = c.attributes.begin(); it != c.attributes.end(); ++it)
            EXPECT_EQ(shapes[0][it.key()], it.value()) << c.name << " " << it.key().toStdString();
        // The move or rotation is already in the written coordinates; a transform on the group as
        // well would apply it twice.
        EXPECT_FALSE(groups[0].has(QStringLiteral("transform"))) << c.name;
    }
}

TEST(SvgElementWriterTest, GroupCarriesTheCommonAttributesInOrder)
{
    auto gradient = std::make_shared<LinearGradientPaintAgent>(0.0f, 0.0f, 10.0f, 0.0f,
                                                               QList<QColor>{Qt::red, Qt::blue}, QList<float>{0, 1}, 0);
    // Fixed ids make the url(#G) and url(#F) references below predictable.
    gradient->setId(QStringLiteral("G"));
    auto filter = std::make_shared<FilterDefinition>();
    filter->setId(QStringLiteral("F"));
    filter->setPrimitives({std::make_shared<OffsetParam>(2.0, 2.0)});
    auto shape = rectangle(10, 10, 40, 20);
    shape->setId(QStringLiteral("S"));
    shape->setFillPaint(gradient);
    shape->setFillOpacity(0.5f);
    shape->setStrokeOpacity(0.25f);
    // The width becomes stroke-width 3.0, and the two ones come out as a round join and a round
    // cap.
    shape->setLineStyle(std::make_shared<GenericStroke>(BasicStrokeParam(3.0f, 1, 1, 2.0f)));
    shape->setClip(ShapeBuilder::rectangle(0, 0, 30, 30));
    shape->setFilter(filter);
    shape->setAntiAliasing(false);
    shape->setBackgroundFill(QColor(0, 255, 0));

    // The same object is passed twice, to see what the writer does when it meets an element it has
    // already written.
    const QString text = writtenElements({shape, shape});
    // The whole list is compared, so an extra, missing or moved attribute fails the test. The clip
    // path's name is the element's id with "_clip" added.
    EXPECT_EQ(attributeOrder(text, QStringLiteral("g")),
              (QStringList{QStringLiteral("zdq:element-type=xshape"), QStringLiteral("id=S"),
                           QStringLiteral("clip-path=url(#S_clip)"), QStringLiteral("stroke-width=3.0"),
                           QStringLiteral("stroke-linejoin=round"), QStringLiteral("stroke-linecap=round"),
                           QStringLiteral("fill=url(#G)"), QStringLiteral("fill-opacity=0.5"),
                           QStringLiteral("stroke=black"), QStringLiteral("stroke-opacity=0.25"),
                           QStringLiteral("filter=url(#F)"), QStringLiteral("shape-rendering=optimizeSpeed")}))
        << text.toStdString();
    // Each definition once, though the element stands twice; the second
    // time it is used.
    const QList<XmlElement> clips = elementsNamed(text, QStringLiteral("clipPath"));
    ASSERT_EQ(clips.size(), 1) << text.toStdString();
    EXPECT_EQ(clips[0][QStringLiteral("id")], QStringLiteral("S_clip"));
    EXPECT_EQ(elementsNamed(text, QStringLiteral("linearGradient")).size(), 1);
    EXPECT_EQ(elementsNamed(text, QStringLiteral("filter")).size(), 1);
    const QList<XmlElement> uses = elementsNamed(text, QStringLiteral("use"));
    ASSERT_EQ(uses.size(), 1) << text.toStdString();
    // The second occurrence points back to the first group, so that group's id must be in the
    // output.
    EXPECT_EQ(uses[0][QStringLiteral("xlink:href")], QStringLiteral("#S"));
    // The background first in the group, then the shape.
    const QList<XmlElement> rects = elementsNamed(text, QStringLiteral("rect"));
    // One rectangle is the background and one is the shape. The clip is written as a path and the
    // second occurrence as a use, so neither adds to the count.
    ASSERT_EQ(rects.size(), 2);
    // Pure green is written by its SVG colour name, lime. No stroke may be drawn around the
    // background, whatever the group sets for the shape.
    EXPECT_EQ(rects[0][QStringLiteral("fill")], QStringLiteral("lime"));
    EXPECT_EQ(rects[0][QStringLiteral("stroke")], QStringLiteral("none"));
    // The half unit offset tells that this one is the outlined shape itself.
    EXPECT_EQ(rects[1][QStringLiteral("x")], QStringLiteral("10.5"));
}

TEST(SvgElementWriterTest, IdsAreTheOutputsAndThePartsAreNamedAfterThem)
{
    // Two elements of one id: one of them is written under a fresh id, and
    // the clip path of the clipped one is named after its written id.
    auto first = rectangle(0, 0, 10, 10);
    first->setId(QStringLiteral("E"));
    auto second = rectangle(20, 0, 10, 10);
    second->setId(QStringLiteral("E"));
    second->setClip(ShapeBuilder::rectangle(20, 0, 5, 5));
    const QString text = writtenElements({first, second});
    const QList<XmlElement> groups = elementsOfType(text, QStringLiteral("xshape"));
    ASSERT_EQ(groups.size(), 2) << text.toStdString();
    const QString firstId = groups[0][QStringLiteral("id")];
    const QString secondId = groups[1][QStringLiteral("id")];
    EXPECT_NE(firstId, secondId);
    // The test leaves open which of the two keeps "E"; it asks that the ids differ and that one of
    // them is unchanged.
    EXPECT_TRUE(firstId == u"E" || secondId == u"E") << text.toStdString();
    const QList<XmlElement> clips = elementsNamed(text, QStringLiteral("clipPath"));
    ASSERT_EQ(clips.size(), 1);
    // Compared with the id read from the output, not with "E", so the check holds whichever
    // element was renamed.
    EXPECT_EQ(clips[0][QStringLiteral("id")], secondId + QStringLiteral("_clip"));
    EXPECT_EQ(groups[1][QStringLiteral("clip-path")], QStringLiteral("url(#") + secondId + QStringLiteral("_clip)"));
    // The clip belongs to the second element and must not reach the first through the id they
    // share.
    EXPECT_FALSE(groups[0].has(QStringLiteral("clip-path")));
}

TEST(SvgElementWriterTest, ClipFollowsTheTransformWhereTheGroupHasNone)
{
    // The clip lies in the element's own coordinates; the page outline is
    // written, so the clip is moved with it.
    auto moved = rectangle(0, 0, 10, 10);
    // Set before the move and given in untranslated coordinates: 0 to 5 becomes 100 to 105 in the
    // output. The clip gets no half unit, unlike an outlined shape.
    moved->setClip(ShapeBuilder::rectangle(0, 0, 5, 5));
    moved->translate(100, 0);
    // An image keeps its transform on its group, and its clip as it is.
    auto image = std::make_shared<XImage>();
    image->setClip(ShapeBuilder::rectangle(0, 0, 5, 5));
    image->translate(100, 0);
    const QString text = writtenElements({moved, image});
    const QList<XmlElement> paths = elementsNamed(text, QStringLiteral("path"));
    // The moved rectangle's own outline is a path too, hence "at least". Indexes 0 and 1 rely on
    // both clip paths standing ahead of that outline, in the order of their elements.
    ASSERT_GE(paths.size(), 2) << text.toStdString();
    EXPECT_EQ(paths[0][QStringLiteral("d")],
              QStringLiteral("M 100.0 0.0 L 105.0 0.0 L 105.0 5.0 L 100.0 5.0 L 100.0 0.0 Z "));
    // A viewer applies a group's transform to its clip path as well, so a clip that had already
    // been moved would end up 200 to the right instead of 100.
    EXPECT_EQ(paths[1][QStringLiteral("d")], QStringLiteral("M 0.0 0.0 L 5.0 0.0 L 5.0 5.0 L 0.0 5.0 L 0.0 0.0 Z "));
    const QList<XmlElement> images = elementsOfType(text, QStringLiteral("ximage"));
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0][QStringLiteral("transform")], QStringLiteral("translate(100.0, 0.0)"));
}

TEST(SvgElementWriterTest, DescribedShapeWithoutFillCatchesThePointerOnItsShape)
{
    auto shape = rectangle(10, 10, 40, 20);
    shape->setTooltip(QStringLiteral("Look"));
    const QString text = writtenElements({shape});
    const QList<XmlElement> groups = elementsOfType(text, QStringLiteral("xshape"));
    ASSERT_EQ(groups.size(), 1);
    // A fill of none does not catch the pointer inside the outline, so the tooltip would show on
    // the stroke alone. The inner rectangle therefore gets a white fill with opacity 0: invisible,
    // yet still hit by the pointer.
    EXPECT_EQ(groups[0][QStringLiteral("fill")], QStringLiteral("none"));
    const QList<XmlElement> rects = elementsNamed(text, QStringLiteral("rect"));
    ASSERT_EQ(rects.size(), 1);
    EXPECT_EQ(rects[0][QStringLiteral("fill")], QStringLiteral("white"));
    EXPECT_EQ(rects[0][QStringLiteral("fill-opacity")], QStringLiteral("0"));
}

TEST(SvgElementWriterTest, GroupLeavesPaintsToItsMembersAndWritesTheirDefinitions)
{
    // The gradient is set on a member, not on the group, so its definition appears only if the
    // group's writer also looks through its children.
    auto gradient = std::make_shared<LinearGradientPaintAgent>(0.0f, 0.0f, 10.0f, 0.0f,
                                                               QList<QColor>{Qt::red, Qt::blue}, QList<float>{0, 1}, 0);
    auto member = rectangle(0, 0, 10, 10);
    member->setFillPaint(gradient);
    member->setLineStyle(std::make_shared<GenericStroke>(BasicStrokeParam(4.0f)));
    auto group = std::make_shared<XCompound>();
    group->setChildren({member, ellipse(30, 30, 5, 5, Qt::yellow)});
    const QString text = writtenElements({group});
    EXPECT_EQ(elementsNamed(text, QStringLiteral("linearGradient")).size(), 1) << text.toStdString();
    const QList<XmlElement> groups = elementsOfType(text, QStringLiteral("xgroup"));
    ASSERT_EQ(groups.size(), 1);
    // The keys are sorted so that the comparison does not depend on their order. The exact list
    // shows that no fill, stroke width or clip is written on the group, where members would
    // inherit the paint values.
    QStringList own = groups[0].attributes.keys();
    own.sort();
    EXPECT_EQ(own, (QStringList{QStringLiteral("id"), QStringLiteral("stroke"), QStringLiteral("zdq:element-type")}));
    EXPECT_EQ(groups[0][QStringLiteral("stroke")], QStringLiteral("none"));
    const QList<XmlElement> members = elementsOfType(text, QStringLiteral("xshape"));
    ASSERT_EQ(members.size(), 2);
    // The members keep the order of setChildren: the rectangle with its stroke width first, then
    // the yellow ellipse.
    EXPECT_EQ(members[0][QStringLiteral("stroke-width")], QStringLiteral("4.0"));
    EXPECT_EQ(members[1][QStringLiteral("fill")], QStringLiteral("yellow"));
}

TEST(SvgElementWriterTest, LinksAreWrittenOnlyWhereTheyAreSafeToFollow)
{
    // Schemes are matched without regard to case, but the address is written in its own spelling;
    // outer blanks are dropped. Addresses without a scheme, such as a relative path or a fragment,
    // are kept. For the refused schemes, a leading blank, a control character or a tab inside the
    // name makes no difference, since browsers drop these when they read an address: "java" + tab
    // + "script:" is still javascript to them.
    const struct
    {
        QString address;
        QString written; // empty: no "a"
    } cases[] = {
        {QStringLiteral("http://example.org/a?b=1#c"), QStringLiteral("http://example.org/a?b=1#c")},
        {QStringLiteral("HTTPS://example.org/"), QStringLiteral("HTTPS://example.org/")},
        {QStringLiteral("mailto:someone@example.org"), QStringLiteral("mailto:someone@example.org")},
        {QStringLiteral("slides/next.svg"), QStringLiteral("slides/next.svg")},
        {QStringLiteral("#page2"), QStringLiteral("#page2")},
        {QStringLiteral("  http://example.org/  "), QStringLiteral("http://example.org/")},
        {QStringLiteral("javascript:alert(1)"), QString()},
        {QStringLiteral(" JavaScript:alert(1)"), QString()},
        {QStringLiteral("java\tscript:alert(1)"), QString()},
        {QStringLiteral("\x01javascript:alert(1)"), QString()},
        {QStringLiteral("data:text/html,<script>alert(1)</script>"), QString()},
        {QStringLiteral("file:///etc/passwd"), QString()},
        {QStringLiteral("vbscript:msgbox"), QString()},
    };
    for (const auto &c : cases) {
        auto shape = rectangle(0, 0, 10, 10);
        // The target is left empty here, so the default can be checked below.
        shape->setLink(c.address, QString());
        const QString text = writtenElements({shape});
        const QList<XmlElement> anchors = elementsNamed(text, QStringLiteral("a"));
        const QList<XmlElement> groups = elementsOfType(text, QStringLiteral("xshape"));
        ASSERT_EQ(groups.size(), 1) << c.address.toStdString();
        // A refused address leaves no trace: there is no anchor, and the group has fill none like
        // an ordinary unfilled shape, not the clickable area of a linked one.
        if (c.written.isEmpty()) {
            EXPECT_TRUE(anchors.isEmpty()) << c.address.toStdString();
            EXPECT_EQ(groups[0][QStringLiteral("fill")], QStringLiteral("none")) << c.address.toStdString();
            continue;
        }
        ASSERT_EQ(anchors.size(), 1) << c.address.toStdString();
        EXPECT_EQ(anchors[0][QStringLiteral("xlink:href")], c.written);
        // "new" is the value written when the link names no target of its own.
        EXPECT_EQ(anchors[0][QStringLiteral("target")], QStringLiteral("new"));
        // Unfilled, the area stays clickable.
        EXPECT_EQ(groups[0][QStringLiteral("fill-opacity")], QStringLiteral("0")) << c.address.toStdString();
        // Without a fill attribute SVG falls back to black, which opacity 0 makes invisible but
        // still clickable. A fill of none here would leave just the outline to click.
        EXPECT_FALSE(groups[0].has(QStringLiteral("fill")));
    }
    // A target given with the link replaces the default.
    auto targeted = rectangle(0, 0, 10, 10);
    targeted->setLink(QStringLiteral("http://example.org/"), QStringLiteral("_self"));
    const QList<XmlElement> anchors = elementsNamed(writtenElements({targeted}), QStringLiteral("a"));
    ASSERT_EQ(anchors.size(), 1);
    EXPECT_EQ(anchors[0][QStringLiteral("target")], QStringLiteral("_self"));
}

TEST(SvgElementWriterTest, HiddenElementIsWrittenButNotDisplayed)
{
    auto shape = rectangle(0, 0, 10, 10);
    shape->setVisible(false);
    const QList<XmlElement> groups = elementsOfType(writtenElements({shape}), QStringLiteral("xshape"));
    // The group must still be in the output; hiding is left to the display attribute instead of
    // skipping the element.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0][QStringLiteral("display")], QStringLiteral("none"));
}

TEST(SvgElementWriterTest, RegistryChoosesTheWriterByTypeName)
{
    // Several type names may share one writer, as Text and TextArt do. A name without an entry of
    // its own gets the shape writer, so the lookup gives a usable writer for "Unknown" too.
    const struct
    {
        QString typeName;
        QString elementType;
    } cases[] = {{QStringLiteral("GeomShape"), QStringLiteral("xshape")},
                 {QStringLiteral("Image"), QStringLiteral("ximage")},
                 {QStringLiteral("Text"), QStringLiteral("xtext")},
                 {QStringLiteral("TextArt"), QStringLiteral("xtext")},
                 {QStringLiteral("Group"), QStringLiteral("xgroup")},
                 {QStringLiteral("Unknown"), QStringLiteral("xshape")}};
    for (const auto &c : cases)
        EXPECT_EQ(SvgElementWriterRegistry::getWriter(c.typeName).getElementType(), c.elementType)
            << c.typeName.toStdString();
}
