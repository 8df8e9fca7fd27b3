/*
 * Checks the registry that maps kind names to generators: getGenerator() hands out the registered
 * generator itself, while findGenerator() returns a component made by it. The registry is shared
 * through static calls, so a test that changes it has to put back what it found.
 */
#include "TestElements.h"

#include <gtest/gtest.h>

namespace {

// Gives its components the name it is registered under, so the test can tell that a component came
// from it.
class TextGenerator : public XGenerator
{
public:
    QString getTypeName() const override { return QStringLiteral("Text"); }
    XComponentPtr create() const override
    {
        auto element = std::make_shared<TestShape>();
        element->typeName = QStringLiteral("Text");
        return element;
    }
};

TEST(XGenerator, FindsOnlyRegisteredKinds)
{
    TestKinds kinds;
    EXPECT_FALSE(XGenerator::getGenerator(QStringLiteral("NoSuchKind")));
    EXPECT_FALSE(XGenerator::findGenerator(QStringLiteral("NoSuchKind")));
    // A class-like name never loads anything.
    EXPECT_FALSE(XGenerator::findGenerator(QStringLiteral("GeomShapeGenerator")));
    // Names are matched with regard to case.
    EXPECT_FALSE(XGenerator::findGenerator(QStringLiteral("geomshape")));

    const XGeneratorPtr generator = XGenerator::getGenerator(QStringLiteral("GeomShape"));
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->getTypeName(), QStringLiteral("GeomShape"));
    const XComponentPtr a = XGenerator::findGenerator(QStringLiteral("GeomShape"));
    const XComponentPtr b = XGenerator::findGenerator(QStringLiteral("GeomShape"));
    ASSERT_TRUE(a && b);
    // Two lookups give separate components with ids of their own, not one shared instance.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getTypeName(), QStringLiteral("GeomShape"));
    EXPECT_NE(a->getId(), b->getId());
}

TEST(XGenerator, RegisterReplacesAndRemoveTakesOut)
{
    EXPECT_FALSE(XGenerator::registerGenerator(nullptr));
    const auto text = std::make_shared<TextGenerator>();
    // Registering returns the generator that held the name before, or null if there was none.
    const XGeneratorPtr before = XGenerator::registerGenerator(text);
    EXPECT_EQ(XGenerator::getGenerator(QStringLiteral("Text")), text);
    EXPECT_EQ(XGenerator::findGenerator(QStringLiteral("Text"))->getTypeName(),
              QStringLiteral("Text"));
    EXPECT_EQ(XGenerator::registerGenerator(std::make_shared<TextGenerator>()), text);
    EXPECT_TRUE(XGenerator::removeGenerator(QStringLiteral("Text")));
    EXPECT_FALSE(XGenerator::getGenerator(QStringLiteral("Text")));
    // If nothing was registered before, this passes null, which is refused and leaves the name
    // free.
    XGenerator::registerGenerator(before);
}

} // namespace
