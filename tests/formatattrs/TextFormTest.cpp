#include "format/ColorText.h"
#include "format/ReferenceText.h"
#include "format/TransformFormatter.h"
#include "format/TransformListParser.h"
#include "format/XmlSerializer.h"
#include "util/TransformUtil.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

QTransform rotationByDegrees(double degrees)
{
    return TransformUtil::rotation(degrees * (std::numbers::pi / 180.0));
}

TEST(TransformFormatterTest, WritesTheSimplestForm)
{
    QTransform rotateThenScale = rotationByDegrees(90);
    TransformUtil::preConcatenate(rotateThenScale, TransformUtil::scaling(2, 3));
    QTransform moved = rotationByDegrees(30);
    TransformUtil::preConcatenate(moved, TransformUtil::translation(4, 5));
    const struct
    {
        QTransform transform;
        const char *text;
    } cases[] = {
        {QTransform(), ""},
        {TransformUtil::scaling(2, 2), "scale(2.0, 2.0) "},
        {rotationByDegrees(90), "rotate(90.0)"},
        {rotationByDegrees(180), "rotate(180.0)"},
        {rotationByDegrees(-90), "rotate(-90.0)"},
        {TransformUtil::shearing(0.5, 0), "matrix(1.0, 0.0, 0.5, 1.0, 0.0, 0.0)"},
        {TransformUtil::translation(10, 20), "translate(10.0, 20.0)"},
        {TransformUtil::translation(0.5, -1e-4), "translate(0.5, -1.0E-4)"},
        {rotateThenScale, "scale(2.0, 3.0) rotate(90.0)"},
        {TransformUtil::scaling(0, 1), "matrix(0.0, 0.0, 0.0, 1.0, 0.0, 0.0)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TransformFormatter::format(c.transform), QString::fromUtf8(c.text)) << c.text;
    // A scaling followed by a rotation.
    QTransform scaleThenRotate = TransformUtil::scaling(2, 3);
    TransformUtil::preConcatenate(scaleThenRotate, rotationByDegrees(30));
    const QString scaledText = TransformFormatter::format(scaleThenRotate);
    EXPECT_TRUE(scaledText.startsWith(QStringLiteral("rotate(")) && scaledText.endsWith(QStringLiteral(") scale(2.0, 3.0)")))
        << scaledText.toStdString();
    const QString movedText = TransformFormatter::format(moved);
    EXPECT_TRUE(movedText.startsWith(QStringLiteral("translate(4.0, 5.0) rotate(29.99"))) << movedText.toStdString();
}

TEST(TransformFormatterTest, WrittenTransformsReadBackToTheSameMapping)
{
    QTransform mixed = TransformUtil::scaling(2, 0.5);
    TransformUtil::preConcatenate(mixed, rotationByDegrees(33));
    TransformUtil::preConcatenate(mixed, TransformUtil::translation(-7, 3));
    QTransform perRow = rotationByDegrees(-120);
    TransformUtil::preConcatenate(perRow, TransformUtil::scaling(1.5, 1.5));
    const QTransform transforms[] = {mixed, perRow, TransformUtil::shearing(0.3, 0.2),
                                     QTransform(1, 2, 3, 4, 5, 6)};
    for (const QTransform &t : transforms) {
        const QTransform back = TransformListParser::parseList(TransformFormatter::format(t));
        for (const QPointF p : {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(3, -2)}) {
            EXPECT_NEAR(back.map(p).x(), t.map(p).x(), 1e-9) << TransformFormatter::format(t).toStdString();
            EXPECT_NEAR(back.map(p).y(), t.map(p).y(), 1e-9) << TransformFormatter::format(t).toStdString();
        }
    }
}

TEST(ValueTextTest, ColoursReferencesAndWholeNumbers)
{
    EXPECT_EQ(ColorText::format(QColor(255, 0, 0)), QStringLiteral("rgb(255,0,0)"));
    EXPECT_EQ(ColorText::format(QColor(255, 0, 0, 128)), QStringLiteral("rgba(255,0,0,128)"));
    EXPECT_EQ(ColorText::format(QColor(0, 0, 0, 0)), QStringLiteral("rgba(0,0,0,0)"));
    EXPECT_EQ(ReferenceText::format(QStringLiteral("a1")), QStringLiteral("url(#a1)"));
    EXPECT_EQ(ReferenceText::idOf(QStringLiteral("url(#a1)")), QStringLiteral("a1"));
    EXPECT_TRUE(ReferenceText::idOf(QStringLiteral("#a1")).isNull());
    EXPECT_TRUE(ReferenceText::idOf(QStringLiteral("url(#")).isNull());
    EXPECT_EQ(XmlSerializer::integerText(-2147483648LL), QStringLiteral("-2147483648"));
    EXPECT_EQ(XmlSerializer::integerText(0), QStringLiteral("0"));
}

TEST(XmlSerializerTest, AttributesInCallOrderAndNumbersInTheirPrecision)
{
    QString text;
    XmlSerializer out(&text);
    out.startTag(QStringLiteral("e"));
    out.attribute(QStringLiteral("z"), QStringLiteral("<&\""));
    out.numberAttribute(QStringLiteral("f"), 0.5f * 0.8f);
    out.numberAttribute(QStringLiteral("d"), double(0.5f * 0.8f));
    out.integerAttribute(QStringLiteral("a"), 12);
    out.endTag();
    out.lineBreak();
    EXPECT_EQ(text, QStringLiteral("<e z=\"&lt;&amp;&quot;\" f=\"0.4\" d=\"0.4000000059604645\" a=\"12\"/>\n"));
}

} // namespace
