#include "FilterXmlFixture.h"

#include "filter/OffsetParam.h"
#include "format/ViewBox.h"

#include <gtest/gtest.h>

namespace {

FilterDefinitionPtr readFilter(FilterReader &reader, const QString &attributes,
                               const QString &content = QStringLiteral("<feOffset dx=\"1\"/>"))
{
    return reader.readElement(QStringLiteral("<filter id=\"F\" ") + attributes + u'>' + content
                              + QStringLiteral("</filter>"))
        .filter();
}

double dxOf(const FilterParamPtr &primitive)
{
    const auto offset = std::dynamic_pointer_cast<OffsetParam>(primitive);
    return offset ? offset->getDx() : -1.0;
}

TEST(FilterElementTest, TheRegion)
{
    struct Case {
        const char *attributes;
        QRectF region;
        bool boundingBox;
    };
    const QRectF defaults = FilterDefinition::defaultRegion();
    const Case cases[] = {
        {"", defaults, true},
        {"x=\"-10%\" y=\"-10%\" width=\"120%\" height=\"120%\"", QRectF(-0.1, -0.1, 1.2, 1.2), true},
        {"x=\"0\" y=\"0.25\" width=\"1500%\" height=\"1500%\"", QRectF(0, 0.25, 1.0, 1.0), true},
        {"width=\"0.5\"", QRectF(-0.1, -0.1, 0.5, 1.2), true},
        {"filterUnits=\"userSpaceOnUse\" x=\"5\"", defaults, true},
        {"filterUnits=\"userSpaceOnUse\" x=\"5\" y=\"6\" width=\"300\" height=\"200.25\"",
         QRectF(5, 6, 300, 200.25), false},
        {"filterUnits=\"objectBoundingBox\" x=\"0.1\" y=\"0.1\" width=\"0.8\" height=\"0.8\"",
         QRectF(0.1, 0.1, 0.8, 0.8), true},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const FilterDefinitionPtr filter = readFilter(reader, QString::fromUtf8(c.attributes));
        ASSERT_TRUE(filter) << c.attributes;
        const QRectF region = filter->getFilterRegionRect();
        EXPECT_NEAR(region.x(), c.region.x(), 1e-6) << c.attributes;
        EXPECT_NEAR(region.y(), c.region.y(), 1e-6) << c.attributes;
        EXPECT_NEAR(region.width(), c.region.width(), 1e-6) << c.attributes;
        EXPECT_NEAR(region.height(), c.region.height(), 1e-6) << c.attributes;
        EXPECT_EQ(filter->isObjectBoundingBoxUnits(), c.boundingBox) << c.attributes;
    }
}

TEST(FilterElementTest, FilterRes)
{
    struct Case {
        const char *value;
        int x;
        int y;
        int warnings;
    };
    const Case cases[] = {
        {"200 100", 200, 100, 0}, {" 200\t\n100 ", 200, 100, 0}, {"150", 150, 150, 0}, {"abc", -1, -1, 1},
        {"100 abc", -1, -1, 1},   {"0 0", -1, -1, 1},           {"100000 100000", -1, -1, 1},
        {"16384 1", 16384, 1, 0}, {"1.5 2", -1, -1, 1},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const FilterDefinitionPtr filter =
            readFilter(reader, QStringLiteral("filterRes=\"%1\"").arg(QString::fromUtf8(c.value)));
        ASSERT_TRUE(filter) << c.value;
        EXPECT_EQ(filter->getFilterResX(), c.x) << c.value;
        EXPECT_EQ(filter->getFilterResY(), c.y) << c.value;
        EXPECT_EQ(reader.warningCount(), c.warnings) << c.value << reader.warnings.getText().toStdString();
    }
}

TEST(FilterElementTest, TheViewSizeIsTheSameAfterwards)
{
    FilterReader reader;
    ViewBox::setCurrent(reader.context, QRectF(0, 0, 640, 480));
    ASSERT_TRUE(readFilter(reader, QStringLiteral("x=\"-10%\" width=\"120%\"")));
    EXPECT_EQ(ViewBox::current(reader.context), QRectF(0, 0, 640, 480));

    FilterReader without;
    ASSERT_TRUE(readFilter(without, QStringLiteral("x=\"-10%\"")));
    EXPECT_FALSE(ViewBox::current(without.context));
}

TEST(FilterElementTest, IdDescriptionAndTheContextEntry)
{
    FilterReader reader;
    const FilterDefinitionPtr filter = readFilter(reader, QStringLiteral("desc=\"glow\""));
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->getId(), QStringLiteral("F"));
    EXPECT_EQ(filter->getDesc(), QStringLiteral("glow"));
    EXPECT_EQ(reader.context.filter(QStringLiteral("F")), filter);

    const FilterDefinitionPtr unnamed =
        reader.readElement(QStringLiteral("<filter><feOffset/></filter>")).filter();
    ASSERT_TRUE(unnamed);
    EXPECT_FALSE(unnamed->getId().isEmpty());
    EXPECT_EQ(reader.context.filter(unnamed->getId()), unnamed);
}

TEST(FilterElementTest, OnlyReadablePrimitivesAreKept)
{
    FilterReader reader;
    // A blur by 0 gives no primitive, feNothing is no primitive at all: both
    // are passed over with their content, with one warning for the known
    // kind.
    const FilterDefinitionPtr filter = readFilter(
        reader, QString(),
        QStringLiteral("<feOffset dx=\"1\"/><feGaussianBlur stdDeviation=\"0\"><x/></feGaussianBlur>"
                       "<feNothing/><feOffset dx=\"2\"><ignored/></feOffset>"));
    ASSERT_TRUE(filter);
    ASSERT_EQ(filter->getPrimitives().size(), 2);
    EXPECT_EQ(dxOf(filter->getPrimitives().at(0)), 1.0);
    EXPECT_EQ(dxOf(filter->getPrimitives().at(1)), 2.0);
    EXPECT_EQ(reader.warningCount(), 1) << reader.warnings.getText().toStdString();
}

TEST(FilterElementTest, AFilterWithoutPrimitivesIsNothing)
{
    FilterReader reader;
    EXPECT_FALSE(readFilter(reader, QString(), QString()));
    EXPECT_FALSE(reader.context.filter(QStringLiteral("F")));
    reader.read(QStringLiteral("<filter id=\"E\"/><testobj filter=\"url(#E)\"><appendFilter/></testobj>"));
    ASSERT_EQ(reader.elements().size(), 1) << reader.reason.toStdString();
    EXPECT_FALSE(reader.elements().at(0)->getFilter());
}

TEST(FilterElementTest, AppendedFiltersCombineIntoANewFilter)
{
    FilterReader reader;
    reader.read(QStringLiteral("<filter id=\"F\"><feOffset dx=\"3\"/></filter>"
                               "<testobj filter=\"url(#F)\">"
                               "<appendFilter desc=\"first\"><feOffset dx=\"1\"/></appendFilter>"
                               "<appendFilter><feOffset dx=\"2\"/></appendFilter>"
                               "</testobj>"));
    ASSERT_EQ(reader.elements().size(), 1) << reader.reason.toStdString();
    const FilterDefinitionPtr filter = reader.elements().at(0)->getFilter();
    ASSERT_TRUE(filter);
    QList<double> dxs;
    for (const FilterParamPtr &primitive : filter->getPrimitives())
        dxs.append(dxOf(primitive));
    // The appended filters in order, then the referenced one.
    EXPECT_EQ(dxs, (QList<double>{1.0, 2.0, 3.0}));
    EXPECT_TRUE(filter->isObjectBoundingBoxUnits());
    // The named filter is shared and stays as it was.
    const FilterDefinitionPtr named = reader.context.filter(QStringLiteral("F"));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->getPrimitives().size(), 1);
}

TEST(FilterElementTest, AppendFilterGivesItsOwnUnnamedFilter)
{
    FilterReader reader;
    const FilterDefinitionPtr first =
        reader.readElement(QStringLiteral("<appendFilter desc=\"d\"><feOffset dx=\"1\"/></appendFilter>")).filter();
    const FilterDefinitionPtr second =
        reader.readElement(QStringLiteral("<appendFilter><feOffset dx=\"2\"/></appendFilter>")).filter();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    for (const FilterDefinitionPtr &filter : {first, second}) {
        EXPECT_TRUE(filter->getId().startsWith(QStringLiteral("fr_")));
        EXPECT_EQ(filter->getId().size(), 10);
        EXPECT_FALSE(reader.context.filter(filter->getId()));
    }
    EXPECT_NE(first->getId(), second->getId());
    EXPECT_EQ(first->getDesc(), QStringLiteral("d"));
}

} // namespace
