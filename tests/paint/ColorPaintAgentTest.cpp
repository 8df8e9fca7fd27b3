/*
 * Checks the solid colour paint: its hash, its equality, cloning and the brush it yields, then the
 * factory that creates default paints. Equality rests on the ARGB value and the exact type, while
 * the id takes no part.
 */
#include "paint/ColorPaintAgent.h"
#include "paint/PaintAgentFactory.h"

#include <gtest/gtest.h>

namespace {

// A kind built on the colour paint; it must never count as equal to one.
class TintedPaintAgent : public ColorPaintAgent
{
public:
    using ColorPaintAgent::ColorPaintAgent;
};

} // namespace

TEST(ColorPaintAgent, HashesFollowTheArgbValue)
{
    // The hash is the signed ARGB value times pi, cut to an integer. Black is 0xFF000000, or
    // -16777216, and times pi that is about -52707178.8, so the hash is -52707178.
    const struct {
        QColor color;
        qint32 hash;
    } cases[] = {
        {QColor(Qt::black), -52707178},
        {QColor(51, 51, 51), -42165743},
        {QColor(255, 0, 0, 128), -2147483648}, // 0x80FF0000 * pi saturates
        {QColor(), 621183704},                 // the null colour: text hash of "NULL COLOR PA_"
    };
    for (const auto &c : cases)
        EXPECT_EQ(ColorPaintAgent(c.color).hashCode(), c.hash) << c.color.name(QColor::HexArgb).toStdString();
}

TEST(ColorPaintAgent, EqualityIgnoresIdAndColourModel)
{
    const auto a = std::make_shared<ColorPaintAgent>(QColor(10, 20, 30));
    // The fractions give back the same 8-bit components, so the ARGB values agree.
    const auto b = std::make_shared<ColorPaintAgent>(QColor::fromRgbF(10 / 255.0f, 20 / 255.0f, 30 / 255.0f));
    b->setId(QStringLiteral("other"));
    EXPECT_NE(a->getId(), b->getId());
    EXPECT_TRUE(a->equals(*b));
    EXPECT_TRUE(b->equals(*a));
    EXPECT_EQ(a->hashCode(), b->hashCode());

    // The same ARGB value held as HSV is the same colour.
    const auto hsv = std::make_shared<ColorPaintAgent>(QColor(10, 20, 30).toHsv());
    EXPECT_TRUE(a->equals(*hsv));

    EXPECT_FALSE(a->equals(ColorPaintAgent(QColor(10, 20, 31))));
    // Alpha counts as well: 254 instead of the implied 255 makes another colour.
    EXPECT_FALSE(a->equals(ColorPaintAgent(QColor(10, 20, 30, 254))));
    EXPECT_FALSE(a->equals(ColorPaintAgent(QColor())));
    EXPECT_TRUE(ColorPaintAgent(QColor()).equals(ColorPaintAgent(QColor())));

    const TintedPaintAgent tinted(QColor(10, 20, 30));
    EXPECT_FALSE(a->equals(tinted));
    // Checked from both sides, since equality has to be symmetric even when one type derives from
    // the other.
    EXPECT_FALSE(tinted.equals(*a));
}

TEST(ColorPaintAgent, CloneIsTheSharedObject)
{
    const PaintAgentPtr paint = std::make_shared<ColorPaintAgent>(QColor(Qt::red));
    // Shared pointers compare by address, so a clone is the same object and a new id set on it
    // shows for all its holders.
    EXPECT_EQ(paint->clone(), paint);
    EXPECT_EQ(paint->getKind(), QStringLiteral("color"));
    EXPECT_FALSE(paint->isFlag());
    EXPECT_TRUE(paint->isDefaultRendering());
    EXPECT_EQ(paint->getLevel(), 0);
    EXPECT_EQ(paint->deriveFor(QVariant(42)), QVariant(42));
}

TEST(ColorPaintAgent, NullColourHasNoBrush)
{
    EXPECT_EQ(ColorPaintAgent(QColor()).getPaint().style(), Qt::NoBrush);
    const QBrush red = ColorPaintAgent(QColor(255, 0, 0, 128)).getPaint();
    EXPECT_EQ(red.style(), Qt::SolidPattern);
    EXPECT_EQ(red.color().rgba(), qRgba(255, 0, 0, 128));
}

TEST(PaintAgentFactory, DefaultPaint)
{
    // A null colour yields no paint at all, not a paint that holds a null colour.
    EXPECT_EQ(PaintAgentFactory::createDefaultPaintAgent(QColor()), nullptr);
    const PaintAgentPtr a = PaintAgentFactory::createDefaultPaintAgent(QColor(Qt::black));
    const PaintAgentPtr b = PaintAgentFactory::createDefaultPaintAgent(QColor(Qt::black));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getKind(), QStringLiteral("color"));
    EXPECT_NE(a->getId(), b->getId());
    EXPECT_EQ(a->getId().size(), 16);
    // Separate calls give separate ids, yet the paints are equal.
    EXPECT_TRUE(a->equals(*b));
}
