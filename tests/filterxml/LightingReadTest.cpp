#include "PrimitiveXmlSupport.h"

#include "filter/DiffuseLightingParam.h"
#include "filter/DistantLight.h"
#include "filter/PointLight.h"
#include "filter/SpecularLightingParam.h"
#include "filter/SpotLight.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<DiffuseLightingParam> readDiffuse(FilterReader &reader, const char *attributes, const char *children)
{
    return readPrimitiveAs<DiffuseLightingParam>(
        reader, QStringLiteral("<feDiffuseLighting result=\"l\" %1>%2</feDiffuseLighting>")
                    .arg(QLatin1String(attributes), QLatin1String(children)));
}

TEST(LightingReadTest, ConstantsAndTheLightingColour)
{
    struct Case {
        const char *attributes;
        double surfaceScale, diffuseConstant;
        QColor colour;
        int warnings;
    };
    const Case cases[] = {
        {"", 1, 1, QColor(255, 255, 255), 0},
        {"surfaceScale=\"5\" diffuseConstant=\"-1\" lighting-color=\"rgb(128,128,128)\"", 5, -1, QColor(128, 128, 128),
         0},
        {"surfaceScale=\"abc\" diffuseConstant=\"2\" lighting-color=\"seagreen\"", 1, 2, QColor(46, 139, 87), 1},
        {"lighting-color=\"rgb(300,0,0)\"", 1, 1, QColor(255, 255, 255), 1},
        {"lighting-color=\"none\"", 1, 1, QColor(255, 255, 255), 0},
        // The light's colour is opaque, whatever the text's alpha.
        {"lighting-color=\"rgba(0,0,255,10)\"", 1, 1, QColor(0, 0, 255), 0},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const auto lighting = readDiffuse(reader, c.attributes, "<feDistantLight/>");
        ASSERT_TRUE(lighting) << c.attributes;
        EXPECT_EQ(lighting->getSurfaceScale(), c.surfaceScale) << c.attributes;
        EXPECT_EQ(lighting->getDiffuseConstant(), c.diffuseConstant) << c.attributes;
        ASSERT_TRUE(lighting->getLight());
        EXPECT_EQ(lighting->getLight()->getColor(), c.colour) << c.attributes;
        EXPECT_EQ(reader.warningCount(), c.warnings) << c.attributes << reader.warnings.getText().toStdString();
    }

    FilterReader reader;
    const auto specular = readPrimitiveAs<SpecularLightingParam>(
        reader, QStringLiteral("<feSpecularLighting specularExponent=\"x\" specularConstant=\"0.5\">"
                               "<fePointLight/></feSpecularLighting>"));
    ASSERT_TRUE(specular);
    EXPECT_EQ(specular->getSurfaceScale(), 1.0);
    EXPECT_EQ(specular->getSpecularConstant(), 0.5);
    EXPECT_EQ(specular->getSpecularExponent(), 1.0);
    EXPECT_EQ(reader.warningCount(), 1);
}

// The colour is kept as given, so that saving and reopening does not darken
// it.
TEST(LightingReadTest, TheLightingColourSurvivesRepeatedSaves)
{
    const std::pair<const char *, const char *> cases[] = {
        {"rgb(128,128,128)", "rgb(128,128,128)"}, {"seagreen", "rgb(46,139,87)"}, {"#ffeedd", "rgb(255,238,221)"}};
    for (const auto &[colour, written] : cases) {
        FilterReader reader;
        const QByteArray attribute = QByteArrayLiteral("lighting-color=\"") + colour + '"';
        auto lighting = readDiffuse(reader, attribute.constData(), "<fePointLight x=\"1\"/>");
        ASSERT_TRUE(lighting) << colour;
        const QString first = primitiveDocumentText(lighting);
        EXPECT_TRUE(first.contains(QStringLiteral("lighting-color=\"%1\"").arg(QLatin1String(written))))
            << first.toStdString();
        for (int save = 0; save < 2; ++save) {
            lighting = readPrimitiveAs<DiffuseLightingParam>(reader, first);
            ASSERT_TRUE(lighting) << first.toStdString();
            EXPECT_EQ(primitiveDocumentText(lighting), first);
        }
    }
}

TEST(LightingReadTest, LightSources)
{
    struct Case {
        const char *children;
        Light::Kind kind; // of the light read; ignored when written is null
        const char *written; // the light's element as written, nullptr: no primitive
        int warnings;
    };
    const Case cases[] = {
        {"<fePointLight x=\"10\" y=\"20\" z=\"30\"/>", Light::Kind::Point,
         "<fePointLight x=\"10.0\" y=\"20.0\" z=\"30.0\"/>", 0},
        {"<feSpotLight x=\"1\" pointsAtZ=\"-2\" specularExponent=\"8\" color=\"red\"/>", Light::Kind::Spot,
         "<feSpotLight x=\"1.0\" y=\"0.0\" z=\"0.0\" pointsAtX=\"0.0\" pointsAtY=\"0.0\" pointsAtZ=\"-2.0\" "
         "specularExponent=\"8.0\" limitingConeAngle=\"180.0\"/>",
         0},
        {"<feDistantLight azimuth=\"x\" elevation=\"45\"/>", Light::Kind::Distant,
         "<feDistantLight azimuth=\"0.0\" elevation=\"45.0\"/>", 1},
        // The later light replaces the earlier; other children are passed over.
        {"<desc>d</desc><fePointLight x=\"5\"/><!-- c --><feDistantLight azimuth=\"90\"/><feFlood/>",
         Light::Kind::Distant, "<feDistantLight azimuth=\"90.0\" elevation=\"0.0\"/>", 0},
        {"", Light::Kind::Point, nullptr, 0},
        {"<desc>no light</desc>", Light::Kind::Point, nullptr, 0},
    };
    for (const Case &c : cases) {
        FilterReader reader;
        const auto lighting = readDiffuse(reader, "", c.children);
        if (!c.written) {
            EXPECT_FALSE(lighting) << c.children;
            continue;
        }
        ASSERT_TRUE(lighting) << c.children;
        ASSERT_TRUE(lighting->getLight());
        EXPECT_EQ(lighting->getLight()->getKind(), c.kind) << c.children;
        EXPECT_TRUE(primitiveDocumentText(lighting).contains(QLatin1String(c.written)))
            << primitiveDocumentText(lighting).toStdString();
        EXPECT_EQ(reader.warningCount(), c.warnings) << c.children << reader.warnings.getText().toStdString();
    }
}

// A lighting element leaves the reader on its own end tag: the primitives
// after it are read.
TEST(LightingReadTest, ThePrimitivesAfterALightingElementAreRead)
{
    FilterReader reader;
    const FilterDefinitionPtr filter = reader.readElement(QStringLiteral(
        "<filter id=\"F\"><feSpecularLighting><feSpotLight/></feSpecularLighting><feDiffuseLighting/>"
        "<feOffset dx=\"1\"/></filter>")).filter();
    ASSERT_TRUE(filter);
    ASSERT_EQ(filter->getPrimitives().size(), 2);
    EXPECT_EQ(filter->getPrimitives().at(0)->getKind(), QStringLiteral("filterBySpecularLighting"));
    EXPECT_EQ(filter->getPrimitives().at(1)->getKind(), QStringLiteral("offset"));
}

} // namespace
