/*
 * Writes paints and elements to XML, reads the text back through PaintReader and compares the
 * outcome with the source. definitionsOf writes paints alone, while documentOf writes the
 * definitions that elements need and then the elements themselves. Each of them passes a single
 * WrittenMap through its whole document, which is how a paint used twice comes out once. Gradients
 * are compared property by property, elements by the pixels they paint.
 */
#include "PaintDocument.h"

#include "format/DelayedPaintAgent.h"
#include "format/PaintDefinitionWriter.h"
#include "format/WrittenMap.h"
#include "format/XObjectWriter.h"
#include "format/XmlSerializer.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "paint/RadialGradientPaintAgent.h"
#include "paint/RadialGradientPaintParam.h"
#include "support/ImageCompare.h"
#include "util/TransformUtil.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

namespace {

// The test document's "rect": its outline bounds as x, y, width, height.
class RectWriter : public XObjectWriter
{
public:
    QString elementName(const XComponent &) const override { return QStringLiteral("rect"); }
    void writeAttributes(const XComponentPtr &object, WrittenMap &, XmlSerializer &out) const override
    {
        // The four names match those the "rect" handler reads, so the shape is rebuilt from its
        // bounds alone; an outline other than a rectangle would come back as its bounding box.
        const QRectF bounds = object->getLocalBounds2D();
        out.numberAttribute(QStringLiteral("x"), bounds.x());
        out.numberAttribute(QStringLiteral("y"), bounds.y());
        out.numberAttribute(QStringLiteral("width"), bounds.width());
        out.numberAttribute(QStringLiteral("height"), bounds.height());
    }
    // A "rect" has nothing between its tags; its paints are written as attributes and definitions.
    void writeContent(const XComponentPtr &, WrittenMap &, XmlSerializer &) const override {}
};

QString definitionsOf(const QList<PaintAgentPtr> &paints)
{
    QString text;
    XmlSerializer out(&text);
    // Shared by the whole list, so repeats are recognised: {linear, radial, linear} gives two
    // gradient elements, not three. A fresh map for each paint would write the third again.
    WrittenMap written;
    out.startTag(QStringLiteral("zdq"));
    out.startTag(QStringLiteral("define"));
    for (const PaintAgentPtr &paint : paints)
        PaintDefinitionWriter::writePaint(paint, written, out);
    out.endTag();
    out.endTag();
    return text;
}

QString documentOf(const XComponentList &elements)
{
    QString text;
    XmlSerializer out(&text);
    WrittenMap written;
    const RectWriter writer;
    out.startTag(QStringLiteral("zdq"));
    // Definitions come first because a reference to an id not yet read gives a placeholder instead
    // of the paint. The same map then goes to writeElement, so both passes work from one record of
    // what is written.
    out.startTag(QStringLiteral("define"));
    for (const XComponentPtr &element : elements)
        writer.writeDefinitions(element, written, out);
    out.endTag();
    for (const XComponentPtr &element : elements)
        writer.writeElement(element, written, out);
    out.endTag();
    return text;
}

// Compares the six affine entries, allowing the few units in the last place of EXPECT_DOUBLE_EQ.
// The projective entries are not looked at, so a perspective transform would not be told apart
// here.
void expectSameTransform(const QTransform &a, const QTransform &b)
{
    for (const auto &[x, y] : {std::pair{a.m11(), b.m11()}, {a.m12(), b.m12()}, {a.m21(), b.m21()},
                               {a.m22(), b.m22()}, {a.dx(), b.dx()}, {a.dy(), b.dy()}})
        EXPECT_DOUBLE_EQ(x, y);
}

void expectSameGradient(const GradientPaintAgent &read, const GradientPaintAgent &original)
{
    EXPECT_EQ(read.getKind(), original.getKind());
    // Coordinates are compared exactly, so the written text must carry enough digits to give the
    // same float again. Values such as 101.1 and 70.7, which no float holds exactly, put this to
    // the test.
    EXPECT_EQ(read.getStartX(), original.getStartX());
    EXPECT_EQ(read.getStartY(), original.getStartY());
    EXPECT_EQ(read.getEndX(), original.getEndX());
    EXPECT_EQ(read.getEndY(), original.getEndY());
    // Equal sizes are needed before the loop indexes both lists. A failure here leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(read.getColors().size(), original.getColors().size());
    // rgba() compares the 8-bit channels, so colours that QColor stores in different forms still
    // match. The index in the message tells which stop differs.
    for (qsizetype i = 0; i < read.getColors().size(); ++i)
        EXPECT_EQ(read.getColors()[i].rgba(), original.getColors()[i].rgba()) << i;
    EXPECT_EQ(read.getFractions(), original.getFractions());
    EXPECT_EQ(read.getCycleMethod(), original.getCycleMethod());
    expectSameTransform(read.getTransform(), original.getTransform());
    EXPECT_EQ(read.isSRGB(), original.isSRGB());
    EXPECT_EQ(read.getFocus(), original.getFocus());
}

// One colour for each fraction. The middle one is translucent and stands at 0.3, which makes it
// the stop that the text check looks for with alpha 200.
const QList<QColor> COLORS = {QColor(255, 0, 0), QColor(0, 128, 255, 200), QColor(10, 20, 30)};
const QList<float> FRACTIONS = {0.0f, 0.3f, 1.0f};

PaintAgentPtr linearGradient()
{
    // The last argument is the cycle method: 2 is written as "repeat".
    LinearGradientPaintParam param(1.5f, 2.25f, 101.1f, 40.0f, COLORS, FRACTIONS, 2);
    QTransform transform = TransformUtil::rotation(30);
    // Rotation and translation together fill all six affine entries with values other than zero,
    // so a swapped or dropped entry shows up in the comparison.
    TransformUtil::preConcatenate(transform, TransformUtil::translation(7, -3));
    param.setTransform(transform);
    // This is what puts color-interpolation="linearRGB" into the text.
    param.setSRGB(false);
    PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(param);
    // The id is written with the paint and is the key under which the test finds it after reading.
    paint->setId(QStringLiteral("lin"));
    return paint;
}

PaintAgentPtr radialGradient()
{
    // The radius is the distance from the centre to the end point: 80 - 50 = 30. The focus lies
    // away from the centre, so it has to be written and read on its own account.
    RadialGradientPaintParam param(50, 60, 80, 60, QPointF(0.3f, 70.7f), COLORS, FRACTIONS, 1);
    // Maps x to x + 10 and y to 0.5x + 2y, so the centre (50, 60) lands on (60, 145). The matrix
    // is not symmetric, which exposes entries written in the wrong order.
    param.setTransform(QTransform(1, 0.5, 0, 2, 10, 0));
    PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(param);
    paint->setId(QStringLiteral("rad"));
    return paint;
}

} // namespace

TEST(PaintRoundTripTest, GradientsReadBackAsWritten)
{
    const PaintAgentPtr linear = linearGradient();
    const PaintAgentPtr radial = radialGradient();
    const QString text = definitionsOf({linear, radial, linear});
    // The space after the name restricts the count to opening tags with attributes.
    EXPECT_EQ(text.count(QStringLiteral("<gradient ")), 2) << text.toStdString();
    // Checks the attribute order and number format too: whole numbers keep a decimal, as in
    // "40.0", while the matrix digits are left open.
    EXPECT_TRUE(text.contains(QStringLiteral("type=\"linear\" spread-method=\"repeat\" start-point=\"1.5 2.25\" "
                                             "end-point=\"101.1 40.0\" gradientTransform=\"matrix(")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("color-interpolation=\"linearRGB\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<stop stop-color=\"rgba(0,128,255,200)\" offset=\"0.3\"/>")))
        << text.toStdString();

    PaintReader reader;
    reader.read(text);
    ASSERT_TRUE(reader.reason.isEmpty()) << reader.reason.toStdString();
    EXPECT_TRUE(reader.warnings.getText().isEmpty()) << reader.warnings.getText().toStdString();
    const auto readLinear = std::dynamic_pointer_cast<GradientPaintAgent>(reader.context.paint(QStringLiteral("lin")));
    const auto readRadial = std::dynamic_pointer_cast<GradientPaintAgent>(reader.context.paint(QStringLiteral("rad")));
    // Both paints must exist and be gradients before they are dereferenced below; a missing id or
    // another kind of paint gives null here.
    ASSERT_TRUE(readLinear && readRadial);
    expectSameGradient(*readLinear, static_cast<const GradientPaintAgent &>(*linear));
    expectSameGradient(*readRadial, static_cast<const GradientPaintAgent &>(*radial));
    // Only the centre and end point are in the comparison above, so the radius derived from them
    // is checked separately: 80 - 50 = 30.
    EXPECT_FLOAT_EQ(std::static_pointer_cast<RadialGradientPaintAgent>(readRadial)->getRadius(), 30.0f);
}

TEST(PaintRoundTripTest, ColoursAndUnresolvedPlaceholdersAsSolidColours)
{
    PaintReader reader;
    // No paint has the id "nowhere", so the fill stays a DelayedPaintAgent after the whole
    // document has been read.
    const XComponentList elements = reader.readContent(QStringLiteral("<rect id=\"r\" fill=\"url(#nowhere)\"/>"));
    ASSERT_EQ(elements.size(), 1);
    const PaintAgentPtr placeholder = elements[0]->getFillPaint();
    ASSERT_TRUE(std::dynamic_pointer_cast<DelayedPaintAgent>(placeholder));
    auto red = std::make_shared<ColorPaintAgent>(QColor(255, 0, 0, 128));
    red->setId(QStringLiteral("red"));
    // Equal in value to red but a separate object without the id "red".
    auto sameRed = std::make_shared<ColorPaintAgent>(QColor(255, 0, 0, 128));

    // Four entries give two definitions. The placeholder is repeated as the same object, while
    // sameRed is dropped because an equal colour has already been written, so paints are matched
    // by value and not only by address.
    const QString text = definitionsOf({placeholder, red, sameRed, placeholder});
    EXPECT_EQ(text, QStringLiteral("<zdq><define><solidColor id=\"") + placeholder->getId()
                        + QStringLiteral("\" color-value=\"rgba(0,0,0,102)\"/>"
                                         "<solidColor id=\"red\" color-value=\"rgba(255,0,0,128)\"/>"
                                         "</define></zdq>"));

    PaintReader again;
    again.read(text);
    EXPECT_EQ(colorOf(again.context.paint(placeholder->getId())).rgba(), QColor(0, 0, 0, 102).rgba());
    EXPECT_EQ(again.context.paint(placeholder->getId())->getKind(), ColorPaintAgent::kind());
}

TEST(PaintRoundTripTest, ElementsKeepTheirFittedGradients)
{
    PaintReader reader;
    // The gradient "g" serves as fill of the first rectangle and stroke of the second, whose sizes
    // differ, so one definition has to be fitted to two boxes.
    const XComponentList elements = reader.readContent(QStringLiteral(
        "<defs><linearGradient id=\"g\" x1=\"0%\" x2=\"100%\" spreadMethod=\"reflect\">"
        "<stop offset=\"0\" stop-color=\"black\"/><stop offset=\"0.5\" stop-color=\"white\"/></linearGradient>"
        "<radialGradient id=\"r\" fx=\"0.2\">"
        "<stop offset=\"0\" stop-color=\"red\"/><stop offset=\"1\" stop-color=\"blue\"/></radialGradient></defs>"
        "<rect x=\"10\" y=\"5\" width=\"100\" height=\"20\" fill=\"url(#g)\"/>"
        "<rect x=\"10\" y=\"30\" width=\"300\" height=\"40\" fill=\"url(#r)\" stroke=\"url(#g)\"/>"));
    ASSERT_EQ(elements.size(), 2);
    const QString text = documentOf(elements);
    // One mark for each of the two elements; after reading, isApplyTransformAll reports it on the
    // copies.
    EXPECT_EQ(text.count(QStringLiteral("apply-transform=\"all\"")), 2) << text.toStdString();

    PaintReader again;
    const XComponentList copies = again.read(text);
    ASSERT_TRUE(again.reason.isEmpty()) << again.reason.toStdString();
    ASSERT_EQ(copies.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_TRUE(copies[i]->isApplyTransformAll());
        // 320 x 80 holds both rectangles: the second reaches x = 10 + 300 = 310 and y = 30 + 40 =
        // 70. Pixels are compared because the copies may describe the same look with other
        // gradient coordinates.
        const QImage before = render(elements[i], 320, 80);
        const QImage after = render(copies[i], 320, 80);
        EXPECT_TRUE(testsupport::imagesMatch(before, after, 1)) << i;
    }
}
