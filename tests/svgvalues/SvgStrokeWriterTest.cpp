/*
 * Checks the stroke attributes that SvgStrokeWriter puts on an element, comparing the whole text,
 * so that an attribute too many, too few or out of order fails. A full stroke goes through
 * writeStroke, which leaves out what equals the default stroke. The writers for defaults, joins,
 * caps and dashes are also called alone, and there a join or cap is written even if it is the
 * default one.
 */
#include "SvgValuesSupport.h"

#include "export/SvgStrokeWriter.h"
#include "format/XmlSerializer.h"
#include "stroke/BasicStrokeParam.h"

#include <gtest/gtest.h>

using svgvalues::attributesOf;

namespace {

QString strokeAttributes(const BasicStrokeParam &param)
{
    const GenericStroke stroke(param);
    return attributesOf([&](XmlSerializer &out) { SvgStrokeWriter::writeStroke(stroke, out); });
}

} // namespace

TEST(SvgStrokeWriterTest, WritesOnlyWhatDiffersFromTheDefaultStroke)
{
    struct Case {
        BasicStrokeParam param;
        const char *attributes;
    };
    // The arguments are width, cap, join, miter limit, dashes and dash offset, with the cap before
    // the join: (2.0f, 0, 1, 2.0f) gives a round join and no cap. The default miter limit here is
    // 2, while SVG's own is 4, so leaving it out relies on an enclosing element that carries what
    // writeDefaults writes. An offset of 0.0 is still written when there are dashes.
    const Case cases[] = {
        {BasicStrokeParam(1.0f), "<e/>"},
        {BasicStrokeParam(2.0f, 0, 1, 2.0f), R"x(<e stroke-width="2.0" stroke-linejoin="round"/>)x"},
        {BasicStrokeParam(0.1f, 2, 2, 2.0f), R"x(<e stroke-width="0.1" stroke-linejoin="bevel" stroke-linecap="square"/>)x"},
        {BasicStrokeParam(1.0f, 1, 0, 10.0f), R"x(<e stroke-linecap="round" stroke-miterlimit="10.0"/>)x"},
        {BasicStrokeParam(1.0f, 0, 0, 2.0f, QList<float>{6.0f, 3.0f}, 1.5f),
         R"x(<e stroke-dasharray="6.0,3.0" stroke-dashoffset="1.5"/>)x"},
        {BasicStrokeParam(3.0f, 0, 0, 2.0f, QList<float>{0.1f, 0.75f, 2.5f}, 0.0f),
         R"x(<e stroke-width="3.0" stroke-dasharray="0.1,0.75,2.5" stroke-dashoffset="0.0"/>)x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(strokeAttributes(c.param), QString::fromLatin1(c.attributes));
}

TEST(SvgStrokeWriterTest, DefaultsJoinsCapsAndDashesByThemselves)
{
    EXPECT_EQ(attributesOf([](XmlSerializer &out) { SvgStrokeWriter::writeDefaults(out); }),
              QStringLiteral(R"x(<e stroke-width="1.0" stroke-linejoin="miter" stroke-linecap="butt" stroke-miterlimit="2.0"/>)x"));

    // The position in each list is the code, so 1 means round for both, but 2 is bevel for a join
    // and square for a cap.
    const char *const joins[] = {"miter", "round", "bevel"};
    const char *const caps[] = {"butt", "round", "square"};
    for (int code = 0; code < 3; ++code) {
        EXPECT_EQ(attributesOf([&](XmlSerializer &out) { SvgStrokeWriter::writeJoin(code, out); }),
                  QStringLiteral(R"x(<e stroke-linejoin="%1"/>)x").arg(QLatin1String(joins[code])));
        EXPECT_EQ(attributesOf([&](XmlSerializer &out) { SvgStrokeWriter::writeCap(code, out); }),
                  QStringLiteral(R"x(<e stroke-linecap="%1"/>)x").arg(QLatin1String(caps[code])));
    }
    // Codes on either side of 0 to 2 write nothing, which leaves the element with its inherited
    // value.
    for (int code : {-1, 3, 7}) {
        EXPECT_EQ(attributesOf([&](XmlSerializer &out) { SvgStrokeWriter::writeJoin(code, out); }), QStringLiteral("<e/>"));
        EXPECT_EQ(attributesOf([&](XmlSerializer &out) { SvgStrokeWriter::writeCap(code, out); }), QStringLiteral("<e/>"));
    }
    // Without dashes the offset of 2.0 has no meaning and is dropped too.
    EXPECT_EQ(attributesOf([](XmlSerializer &out) { SvgStrokeWriter::writeDashes(2.0f, {}, out); }), QStringLiteral("<e/>"));
}
