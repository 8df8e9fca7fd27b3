#include "FilterXmlFixture.h"

#include "filter/FloodParam.h"
#include "filter/OffsetParam.h"
#include "format/DefinitionWriters.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

const QString EXPECTED_TEXT = QStringLiteral(
    "<filter id=\"F\" x=\"-0.1\" y=\"-0.1\" width=\"1.2\" height=\"1.2\"><feOffset dx=\"4.0\" dy=\"4.0\" "
    "result=\"r1\"/><feFlood result=\"r2\" flood-color=\"seagreen\"/></filter>");

FilterDefinitionPtr offsetAndFlood()
{
    auto filter = std::make_shared<FilterDefinition>();
    filter->setId(QStringLiteral("F"));
    auto offset = std::make_shared<OffsetParam>(4.0, 4.0);
    offset->setResult(QStringLiteral("r1"));
    auto flood = std::make_shared<FloodParam>(QColor(46, 139, 87));
    flood->setResult(QStringLiteral("r2"));
    filter->setPrimitives({offset, flood});
    return filter;
}

// Sets the default locale for one test and puts the previous one back.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale &locale) : saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved); }

private:
    QLocale saved;
};

FilterDefinitionPtr readBack(const QString &text)
{
    FilterReader reader;
    return reader.readElement(text).filter();
}

TEST(FilterWriteTest, TheDocumentFormIsExactAndReadsBackToTheSameBytes)
{
    for (const QLocale &locale : {QLocale(QLocale::English), QLocale(QLocale::German, QLocale::Germany)}) {
        const LocaleScope scope(locale);
        const QString text = writeFilterText(offsetAndFlood());
        EXPECT_EQ(text.toStdString(), EXPECTED_TEXT.toStdString()) << locale.name().toStdString();
        const FilterDefinitionPtr again = readBack(text);
        ASSERT_TRUE(again) << locale.name().toStdString();
        ASSERT_EQ(again->getPrimitives().size(), 2);
        EXPECT_EQ(writeFilterText(again).toStdString(), text.toStdString()) << locale.name().toStdString();
    }
}

TEST(FilterWriteTest, AUserSpaceRegionIsWrittenInPlainDigitsAndSurvivesAReload)
{
    const LocaleScope scope(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        QRectF region;
        QString attributes;
    };
    const Case cases[] = {
        {QRectF(5, 5, 300, 200.25),
         QStringLiteral("filterUnits=\"userSpaceOnUse\" x=\"5\" y=\"5\" width=\"300\" height=\"200.25\"")},
        {QRectF(-1234.5, 0.0001, 12345.125, 3000),
         QStringLiteral("filterUnits=\"userSpaceOnUse\" x=\"-1234.5\" y=\"0\" width=\"12345.125\" height=\"3000\"")},
    };
    for (const Case &c : cases) {
        const FilterDefinitionPtr filter = offsetAndFlood();
        filter->setObjectBoundingBoxUnits(false);
        filter->setFilterRegion(c.region);
        const QString text = writeFilterText(filter);
        EXPECT_TRUE(text.contains(c.attributes)) << text.toStdString();
        const FilterDefinitionPtr again = readBack(text);
        ASSERT_TRUE(again) << text.toStdString();
        EXPECT_FALSE(again->isObjectBoundingBoxUnits());
        const QRectF read = again->getFilterRegionRect();
        EXPECT_NEAR(read.x(), c.region.x(), 1e-3);
        EXPECT_NEAR(read.y(), c.region.y(), 1e-3);
        EXPECT_NEAR(read.width(), c.region.width(), 1e-3);
        EXPECT_NEAR(read.height(), c.region.height(), 1e-3);
        EXPECT_EQ(writeFilterText(again), text);
    }
}

TEST(FilterWriteTest, FilterResIsWrittenOnlyWhenBothValuesAreSet)
{
    struct Case {
        int x;
        int y;
        const char *expected;
    };
    const Case cases[] = {{100, 50, "filterRes=\"100 50\""}, {0, 0, nullptr}, {100, 0, nullptr}, {-1, -1, nullptr}};
    for (const Case &c : cases) {
        const FilterDefinitionPtr filter = offsetAndFlood();
        filter->setFilterResX(c.x);
        filter->setFilterResY(c.y);
        const QString text = writeFilterText(filter);
        if (c.expected) {
            EXPECT_TRUE(text.contains(QLatin1String(c.expected))) << text.toStdString();
            const FilterDefinitionPtr again = readBack(text);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->getFilterResX(), c.x);
            EXPECT_EQ(again->getFilterResY(), c.y);
        } else {
            EXPECT_FALSE(text.contains(QStringLiteral("filterRes"))) << c.x << " " << c.y;
        }
    }
}

TEST(FilterWriteTest, ASharedFilterIsWrittenOnceAndItsDescriptionTravels)
{
    const FilterDefinitionPtr filter = offsetAndFlood();
    filter->setDesc(QStringLiteral("soft shadow"));
    QString text;
    XmlSerializer out(&text);
    WrittenMap written;
    written.definitionWriters().writeFilter(filter, written, out);
    written.definitionWriters().writeFilter(filter, written, out);
    EXPECT_EQ(text.count(QStringLiteral("<filter ")), 1) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<filter id=\"F\" desc=\"soft shadow\" x=")))
        << text.toStdString();
    EXPECT_EQ(written.writtenId(filter), QStringLiteral("F"));
    const FilterDefinitionPtr again = readBack(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getDesc(), QStringLiteral("soft shadow"));
}

TEST(FilterWriteTest, TwoElementsSharingAFilterGiveOneFilterElementAndReadBackSharingIt)
{
    const FilterDefinitionPtr filter = offsetAndFlood();
    const XComponentList elements = {std::make_shared<FilterTestElement>(), std::make_shared<FilterTestElement>()};
    for (const XComponentPtr &element : elements)
        element->setFilter(filter);
    QString text;
    {
        XmlSerializer out(&text);
        WrittenMap written;
        const FilterTestElementWriter writer;
        for (const XComponentPtr &element : elements)
            writer.writeWithDefinitions(element, written, out);
        out.endDocument();
    }
    EXPECT_EQ(text.count(QStringLiteral("<filter ")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("filter=\"url(#F)\"")), 2) << text.toStdString();

    FilterReader reader;
    reader.read(text);
    const XComponentList read = reader.elements();
    ASSERT_EQ(read.size(), 2) << reader.reason.toStdString() << text.toStdString();
    ASSERT_TRUE(read.at(0)->getFilter());
    EXPECT_EQ(read.at(0)->getFilter(), read.at(1)->getFilter());
    EXPECT_EQ(writeFilterText(read.at(0)->getFilter()), EXPECTED_TEXT);
}

TEST(FilterWriteTest, AFloodWithoutColourWritesItsInputsAndNoColour)
{
    auto filter = std::make_shared<FilterDefinition>();
    filter->setId(QStringLiteral("G"));
    auto flood = std::make_shared<FloodParam>(QColor());
    flood->setIn(QStringLiteral("SourceGraphic"));
    flood->setIn2(QStringLiteral("BackgroundImage"));
    flood->setResult(QStringLiteral("none"));
    flood->setDesc(QStringLiteral("d"));
    filter->setPrimitives({flood});
    EXPECT_TRUE(writeFilterText(filter).contains(QStringLiteral(
        "<feFlood in=\"SourceGraphic\" in2=\"BackgroundImage\" result=\"none\" desc=\"d\"/>")))
        << writeFilterText(filter).toStdString();
}

} // namespace
