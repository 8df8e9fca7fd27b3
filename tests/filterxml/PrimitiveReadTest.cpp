/*
 * Reads single offset and flood elements through a FilterReader and checks the objects that come
 * out: inputs, names, colours and the number of warnings raised on the way. readPrimitive turns
 * element text into a typed object, whose getters are then compared. Where the output matters too,
 * written puts that object into a filter of its own and the test searches the resulting text for a
 * fragment. Tests that count warnings use a separate reader for each input.
 */
#include "FilterXmlFixture.h"

#include "filter/FloodParam.h"
#include "filter/OffsetParam.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"

#include <gtest/gtest.h>

namespace {

// Null both when the read value holds no primitive and when the primitive is of another class, so
// a failed assertion on the result can mean either.
template <class Param>
std::shared_ptr<Param> readPrimitive(FilterReader &reader, const QString &xml)
{
    const ReadValue value = reader.readElement(xml);
    const FilterParamPtr *primitive = value.get<FilterParamPtr>();
    return primitive ? std::dynamic_pointer_cast<Param>(*primitive) : nullptr;
}

// The writer takes a whole filter, so the text returned includes the filter's own markup. Callers
// therefore search it for a fragment and don't compare it whole.
QString written(const FilterParamPtr &primitive)
{
    auto filter = std::make_shared<FilterDefinition>();
    filter->setId(QStringLiteral("F"));
    filter->setPrimitives({primitive});
    return writeFilterText(filter);
}

// One bad attribute costs neither the element nor its neighbours: dx falls back to 0.0 with a
// single warning, while dy is still read as 2.0.
TEST(PrimitiveReadTest, AnUnreadableOffsetStaysZeroWithAWarning)
{
    FilterReader reader;
    const auto offset = readPrimitive<OffsetParam>(reader, QStringLiteral("<feOffset dx=\"abc\" dy=\"2\"/>"));
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->getDx(), 0.0);
    EXPECT_EQ(offset->getDy(), 2.0);
    EXPECT_EQ(reader.warningCount(), 1) << reader.warnings.getText().toStdString();
    // The fragment stops at the opening quote of result because the element gives no name and a
    // generated one follows.
    EXPECT_TRUE(written(offset).contains(QStringLiteral("<feOffset dx=\"0.0\" dy=\"2.0\" result=\"")))
        << written(offset).toStdString();
}

TEST(PrimitiveReadTest, CommonAttributesAndFreshResultNames)
{
    struct Case {
        const char *xml;
        const char *in;
        const char *result; // nullptr: a fresh name
        const char *desc;
    };
    // An empty result attribute counts as a missing one, so the first two rows both expect a
    // generated name.
    const Case cases[] = {
        {"<feOffset/>", "", nullptr, ""},
        {"<feOffset result=\"\"/>", "", nullptr, ""},
        {"<feOffset in=\"SourceAlpha\" result=\"r1\" desc=\"d\"/>", "SourceAlpha", "r1", "d"},
        {"<feOffset in=\"a\" in2=\"b\" result=\"r\"/>", "a", "r", ""},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const auto offset = readPrimitive<OffsetParam>(reader, QString::fromUtf8(c.xml));
        ASSERT_TRUE(offset) << c.xml;
        EXPECT_EQ(offset->getIn(), QString::fromUtf8(c.in)) << c.xml;
        // The offset reads one input only.
        EXPECT_TRUE(offset->getIn2().isEmpty()) << c.xml;
        if (c.result) {
            EXPECT_EQ(offset->getResult(), QString::fromUtf8(c.result)) << c.xml;
        } else {
            // A generated name is checked by its shape only: the three characters of the prefix
            // and seven more make the 10 below.
            EXPECT_TRUE(offset->getResult().startsWith(QStringLiteral("fr_"))) << c.xml;
            EXPECT_EQ(offset->getResult().size(), 10) << c.xml;
        }
        EXPECT_EQ(offset->getDesc(), QString::fromUtf8(c.desc)) << c.xml;
    }
}

TEST(PrimitiveReadTest, TextFormIsTheDescriptionElseKindAndResult)
{
    FilterReader reader;
    // With both attributes present only the description shows; the kind and result appear once the
    // description is missing.
    EXPECT_EQ(readPrimitive<OffsetParam>(reader, QStringLiteral("<feOffset result=\"r1\" desc=\"d\"/>"))->toString(),
              QStringLiteral("d"));
    EXPECT_EQ(readPrimitive<OffsetParam>(reader, QStringLiteral("<feOffset result=\"r1\"/>"))->toString(),
              QStringLiteral("offset(r1)"));
}

TEST(PrimitiveReadTest, FloodColourAndOpacity)
{
    struct Case {
        const char *xml;
        QColor color;
        int warnings;
        // Fragments that close with "/>" right after flood-color also prove that no flood-opacity
        // follows, as is expected for an opaque colour.
        const char *writtenColor; // the colour attributes written back
    };
    const QColor seagreen(46, 139, 87);
    // The opacity ends up in the colour's alpha. 0.5 * 255 = 127.5 is cut to 127, which is written
    // as 127 / 255 = 0.498; 1.5 and -2 are limited to opaque and to 0. 0.995 counts as opaque,
    // although 0.995 * 255 is only about 253.7. The last number of rgba runs to 255, so 51 is
    // written as 0.2. A colour keyword is written only for opaque colours; the others go out as
    // hex digits with an opacity.
    const Case cases[] = {
        {"<feFlood/>", QColor(0, 0, 0), 0, "flood-color=\"black\"/>"},
        {"<feFlood flood-color=\"seagreen\" flood-opacity=\"1.5\"/>", seagreen, 0, "flood-color=\"seagreen\"/>"},
        {"<feFlood flood-color=\"seagreen\" flood-opacity=\"0.5\"/>", QColor(46, 139, 87, 127), 0,
         "flood-color=\"#2e8b57\" flood-opacity=\"0.498\"/>"},
        {"<feFlood flood-color=\"seagreen\" flood-opacity=\"-2\"/>", QColor(46, 139, 87, 0), 0,
         "flood-color=\"#2e8b57\" flood-opacity=\"0.0\"/>"},
        {"<feFlood flood-color=\"#336699\" flood-opacity=\"abc\"/>", QColor(0x33, 0x66, 0x99), 1,
         "flood-color=\"#336699\"/>"},
        {"<feFlood flood-color=\"rgb(255, 0, 0)\" flood-opacity=\"0.995\"/>", QColor(255, 0, 0), 0,
         "flood-color=\"red\"/>"},
        {"<feFlood flood-color=\"#f00\"/>", QColor(255, 0, 0), 0, "flood-color=\"red\"/>"},
        {"<feFlood flood-color=\"SeaGreen\"/>", seagreen, 0, "flood-color=\"seagreen\"/>"},
        {"<feFlood flood-color=\"rgba(0, 0, 255, 51)\"/>", QColor(0, 0, 255, 51), 0,
         "flood-color=\"#0000ff\" flood-opacity=\"0.2\"/>"},
        // An error of the value keeps the default.
        {"<feFlood flood-color=\"rgb(300, 0, 0)\"/>", QColor(0, 0, 0), 1, "flood-color=\"black\"/>"},
        // An unknown keyword is no colour.
        {"<feFlood result=\"r\" flood-color=\"nocolour\"/>", QColor(), 0, "result=\"r\"/>"},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const auto flood = readPrimitive<FloodParam>(reader, QString::fromUtf8(c.xml));
        ASSERT_TRUE(flood) << c.xml;
        // QColor's equality includes alpha, so this line checks the opacity as well.
        EXPECT_EQ(flood->getColor(), c.color) << c.xml;
        EXPECT_EQ(reader.warningCount(), c.warnings) << c.xml;
        EXPECT_TRUE(written(flood).contains(QLatin1String(c.writtenColor))) << written(flood).toStdString();
    }
}

// The colour "none" leaves an invalid QColor and raises no error that would drop the element. The
// writer then omits the flood attributes, which the fragment shows by closing right after result.
// Unlike an offset, a flood keeps in2 and writes it again.
TEST(PrimitiveReadTest, FloodNoneIsNoColourAndKeepsItsSecondInput)
{
    FilterReader reader;
    const auto flood = readPrimitive<FloodParam>(
        reader, QStringLiteral("<feFlood in=\"a\" in2=\"b\" result=\"r\" flood-color=\"none\"/>"));
    ASSERT_TRUE(flood);
    EXPECT_FALSE(flood->getColor().isValid());
    EXPECT_EQ(flood->getIn2(), QStringLiteral("b"));
    EXPECT_TRUE(written(flood).contains(QStringLiteral("<feFlood in=\"a\" in2=\"b\" result=\"r\"/>")))
        << written(flood).toStdString();
}

} // namespace
