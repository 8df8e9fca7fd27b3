/*
 * Checks the XML written for shapes and line styles, both as exact text and by reading it back.
 * The write helpers put definitions ahead of the elements that refer to them and track them in a
 * WrittenMap, and firstShapeElement picks the interesting attributes out of the result. A shape
 * that was set together with its ShapeOrigin is expected as a dedicated element such as xrect,
 * while one set from a bare outline is expected as xshape with path data. The round trip feeds the
 * same output to ShapeReading and compares geometry, origin and line style.
 */
#include "ShapeReading.h"

#include "format/LineStyleWriter.h"
#include "format/PathDataParser.h"
#include "format/ShapeWriter.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

namespace {

// Passes the origin along with the outline built from it. The outline alone would make the writer
// fall back to path data, as the edited outline test shows.
std::shared_ptr<XShape> shapeOf(const ShapeOrigin &origin)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(origin.buildOutline(), origin);
    return shape;
}

// The definitions of every element, then the elements, inside <zdq>.
QString write(const XComponentList &elements, WrittenMap &written)
{
    // Two passes over the same elements: a reference is resolved against definitions read before
    // it, so all definitions must come first. Both passes need the same map, which carries what
    // the first one wrote to the second.
    QString text;
    XmlSerializer out(&text);
    out.startTag(QStringLiteral("zdq"));
    for (const XComponentPtr &element : elements)
        ShapeWriter::getInstance().writeDefinitions(element, written, out);
    for (const XComponentPtr &element : elements)
        ShapeWriter::getInstance().writeElement(element, written, out);
    out.endTag();
    return text;
}

QString write(const XComponentList &elements)
{
    // A fresh map for each output, so a definition written to an earlier text is not taken as
    // present in this one.
    WrittenMap written;
    return write(elements, written);
}

// The name and the attributes after the common ones (after "stroke" and
// what may follow it) of the first element named one of names.
struct Written {
    QString name;
    // In document order. List equality compares positions too, so the tests also fix the order in
    // which attributes are written.
    QList<QPair<QString, QString>> attributes;
};

// Skips the root and any definitions, since their names are not in shapeNames. Gives an empty name
// and no attributes when no shape is found, including when the XML is malformed, because atEnd
// also becomes true on a parse error.
Written firstShapeElement(const QString &xml)
{
    static const QStringList shapeNames = {QStringLiteral("xrect"), QStringLiteral("xellipse"),
                                           QStringLiteral("xline"), QStringLiteral("xarc"),
                                           QStringLiteral("xshape")};
    static const QStringList common = {QStringLiteral("id"), QStringLiteral("depth"), QStringLiteral("line-style"),
                                       QStringLiteral("fill"), QStringLiteral("stroke"), QStringLiteral("transform")};
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && shapeNames.contains(reader.name().toString())) {
            Written result{reader.name().toString(), {}};
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                if (!common.contains(attribute.name().toString()))
                    result.attributes.append({attribute.name().toString(), attribute.value().toString()});
            }
            return result;
        }
    }
    return {};
}

using Attributes = QList<QPair<QString, QString>>;

TEST(ShapeWriting, DedicatedKindsAndPathData)
{
    GeneralPath curve = PathDataParser::parsePath(u"M10.5 0 Q20 10 30 0 C40 -10 50 10 60 0 Z");
    // The even-odd rule is what makes "fill-rule" appear; the empty xshape at the end of the table
    // has no such attribute.
    curve.setWindingRule(GeneralPath::WIND_EVEN_ODD);
    auto general = std::make_shared<XShape>();
    general->setShape(curve);
    struct Case {
        XComponentPtr shape;
        Written expected;
    };
    const Case cases[] = {
        {shapeOf(ShapeOrigin::rectangle(1, 2, 30, 40.5f)),
         {"xrect", Attributes{{"x", "1.0"}, {"y", "2.0"}, {"width", "30.0"}, {"height", "40.5"}}}},
        {shapeOf(ShapeOrigin::roundRectangle(0, 0, 30, 40, 5, 2.5f)),
         {"xrect", Attributes{{"x", "0.0"}, {"y", "0.0"}, {"width", "30.0"}, {"height", "40.0"}, {"rx", "5.0"},
                              {"ry", "2.5"}}}},
        {shapeOf(ShapeOrigin::ellipse(10, 20, 5, 0.1f)),
         {"xellipse", Attributes{{"cx", "10.0"}, {"cy", "20.0"}, {"rx", "5.0"}, {"ry", "0.1"}}}},
        {shapeOf(ShapeOrigin::line(1, 2, 3, 4)),
         {"xline", Attributes{{"x1", "1.0"}, {"y1", "2.0"}, {"x2", "3.0"}, {"y2", "4.0"}}}},
        {shapeOf(ShapeOrigin::arc(50, 50, 20, 10, 30, -90, ShapeBuilder::ARC_PIE)),
         {"xarc", Attributes{{"type", "pie"}, {"cx", "50.0"}, {"cy", "50.0"}, {"rx", "20.0"}, {"ry", "10.0"},
                             {"angle-start", "30.0"}, {"angle-extent", "-90.0"}}}},
        {shapeOf(ShapeOrigin::arc(0, 0, 1, 1, 0, 10, ShapeBuilder::ARC_OPEN)),
         {"xarc", Attributes{{"type", "open"}, {"cx", "0.0"}, {"cy", "0.0"}, {"rx", "1.0"}, {"ry", "1.0"},
                             {"angle-start", "0.0"}, {"angle-extent", "10.0"}}}},
        {general,
         {"xshape", Attributes{{"d", "M 10.5 0.0 Q 20.0 10.0 30.0 0.0 C 40.0 -10.0 50.0 10.0 60.0 0.0 Z "},
                               {"fill-rule", "evenodd"}}}},
        {shapeOf(ShapeOrigin()), {"xshape", Attributes{{"d", ""}}}},
    };
    for (const Case &c : cases) {
        const Written written = firstShapeElement(write({c.shape}));
        EXPECT_EQ(written.name, c.expected.name);
        EXPECT_EQ(written.attributes, c.expected.attributes) << c.expected.name.toStdString();
    }
}

TEST(ShapeWriting, ReadRoundedRectangleIsWrittenBackWithItsRadius)
{
    ShapeReading reading;
    const XComponentList read = reading.read(QStringLiteral("<xrect width=\"30\" height=\"40\" rx=\"5\"/>"));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first()->getShape(), ShapeBuilder::roundRectangle(0, 0, 30, 40, 10, 0));
    const Written written = firstShapeElement(write(read));
    EXPECT_EQ(written.name, u"xrect");
    EXPECT_EQ(written.attributes, (Attributes{{"x", "0.0"}, {"y", "0.0"}, {"width", "30.0"}, {"height", "40.0"},
                                              {"rx", "5.0"}, {"ry", "0.0"}}));
}

// Setting the changed outline without an origin drops the rectangle's origin; otherwise the writer
// would still emit an xrect and lose the added line.
TEST(ShapeWriting, EditedOutlinesAreWrittenAsPathData)
{
    const auto shape = shapeOf(ShapeOrigin::rectangle(0, 0, 10, 10));
    GeneralPath edited = shape->getShape();
    edited.lineTo(20, 20);
    shape->setShape(edited);
    const Written written = firstShapeElement(write({shape}));
    EXPECT_EQ(written.name, u"xshape");
    ASSERT_EQ(written.attributes.size(), 1);
    // The rectangle's four sides and its close come first, then the appended line to 20, 20. No
    // new "M" is written between "Z" and "L".
    EXPECT_EQ(written.attributes.first().second,
              u"M 0.0 0.0 L 10.0 0.0 L 10.0 10.0 L 0.0 10.0 L 0.0 0.0 Z L 20.0 20.0 ");
}

// Four writes give two definitions: "same" equals "dashed" without being the same object, and the
// last write repeats the first. The numeric cap 1 comes out as "round" and the join 2 as "bevel".
TEST(LineStyleWriting, DefinitionInOrderAndOncePerOutput)
{
    const GenericStrokePtr dashed =
        StrokeFactory::createStroke(BasicStrokeParam(2.5f, 1, 2, 4.0f, QList<float>{5.0f, 3.5f}, 1.0f));
    dashed->setId(QStringLiteral("ls1"));
    const GenericStrokePtr same =
        StrokeFactory::createStroke(BasicStrokeParam(2.5f, 1, 2, 4.0f, QList<float>{5.0f, 3.5f}, 1.0f));
    // Only the width is given, so the expected text shows the defaults: miter limit 2.0, miter
    // join, butt cap, offset 0.0 and no "dasharray" at all.
    const GenericStrokePtr solid = StrokeFactory::createStroke(BasicStrokeParam(0.5f));
    solid->setId(QStringLiteral("ls2"));

    QString text;
    XmlSerializer out(&text);
    // One map has to serve the whole loop, as it is what lets a later equal stroke be recognised.
    WrittenMap written;
    for (const GenericStrokePtr &stroke : {dashed, same, solid, dashed})
        LineStyleWriter::write(stroke, written, out);
    EXPECT_EQ(text, QStringLiteral("<basicLineStyle id=\"ls1\" linewidth=\"2.5\" miterlimit=\"4.0\" linejoin=\"bevel\" "
                                   "linecap=\"round\" dasharray=\"5.0 3.5\" dashoffset=\"1.0\"/>"
                                   "<basicLineStyle id=\"ls2\" linewidth=\"0.5\" miterlimit=\"2.0\" linejoin=\"miter\" "
                                   "linecap=\"butt\" dashoffset=\"0.0\"/>"));
    // The equal one is referred to under the first one's id.
    EXPECT_EQ(written.referenceId(same), u"ls1");
}

TEST(ShapeWriting, RoundTrip)
{
    const GenericStrokePtr dashed =
        StrokeFactory::createStroke(BasicStrokeParam(1.5f, 0, 0, 2.0f, QList<float>{6.0f, 2.5f}, 0.0f));
    // Two subpaths, a closed one with both curve kinds and an open line, so the reader must keep
    // the move after the close.
    GeneralPath curve = PathDataParser::parsePath(u"M0.1 0.2 Q20.3 10 30 0.7 C40 -10.1 50 10 60.25 0.3 Z M5 5 L6 6");
    curve.setWindingRule(GeneralPath::WIND_EVEN_ODD);
    auto general = std::make_shared<XShape>();
    general->setShape(curve);
    const XComponentList elements = {
        shapeOf(ShapeOrigin::rectangle(1.1f, 2.2f, 30.3f, 40.4f)),
        shapeOf(ShapeOrigin::roundRectangle(0.5f, 0.25f, 30, 40, 5, 3.3f)),
        shapeOf(ShapeOrigin::ellipse(10.7f, 20, 5.1f, 3)),
        shapeOf(ShapeOrigin::line(1, 2.9f, -3, 4)),
        shapeOf(ShapeOrigin::arc(50, 50, 20, 10.1f, 33.3f, 123.4f, ShapeBuilder::ARC_CHORD)),
        general,
    };
    for (const XComponentPtr &element : elements)
        element->setLineStyle(dashed);
    const QString xml = write(elements);
    // All six elements share one stroke, so it may be defined just once.
    EXPECT_EQ(xml.count(QStringLiteral("<basicLineStyle")), 1) << xml.toStdString();

    ShapeReading reading;
    const XComponentList read = reading.readDocument(xml);
    // The loop below indexes both lists with the same i, so unequal sizes must stop the test here.
    ASSERT_EQ(read.size(), elements.size()) << reading.reason.toStdString() << reading.warningText().toStdString();
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const auto before = std::dynamic_pointer_cast<XShape>(elements.at(i));
        const auto after = std::dynamic_pointer_cast<XShape>(read.at(i));
        ASSERT_TRUE(after);
        // Compared exactly, without a tolerance: fractions such as 33.3f must be written with
        // enough digits to read back as the same value.
        EXPECT_EQ(after->getShapeOrigin(), before->getShapeOrigin()) << i;
        EXPECT_EQ(after->getShape(), before->getShape()) << i;
        // Checked on its own so that the even-odd rule is covered whether or not path equality
        // takes it into account.
        EXPECT_EQ(after->getShape().getWindingRule(), before->getShape().getWindingRule()) << i;
        ASSERT_TRUE(after->getLineStyle());
        EXPECT_TRUE(after->getLineStyle()->equals(*dashed)) << i;
    }
    // All refer to the one definition read.
    EXPECT_EQ(read.first()->getLineStyle(), read.last()->getLineStyle());
    EXPECT_TRUE(reading.warningText().isEmpty()) << reading.warningText().toStdString();
}

} // namespace
