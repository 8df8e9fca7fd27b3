/*
 * Checks that text sent through LayerBrowser's static functions lands in the labels registered
 * with it. The labels and the UnitFormatter unit are shared by the whole process, so the fixture
 * registers labels of its own before each test and puts both back afterwards.
 */
#include "gui/LayerBrowser.h"
#include "util/UnitFormatter.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

class LayerBrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LayerBrowser::setMessageLabel(&message);
        LayerBrowser::setStatusLabel(&status);
        LayerBrowser::setCoordinateLabel(&coordinates);
    }
    void TearDown() override
    {
        UnitFormatter::getInstance().setUnit(0);
        LayerBrowser::setMessageLabel(nullptr);
        LayerBrowser::setStatusLabel(nullptr);
        LayerBrowser::setCoordinateLabel(nullptr);
    }

    QLabel message;
    QLabel status;
    QLabel coordinates;
};

TEST_F(LayerBrowserTest, MessagesGoToTheirOwnLabels)
{
    LayerBrowser::showMessage(QStringLiteral("Click to start"));
    LayerBrowser::showStatus(QStringLiteral("Saving..."));
    EXPECT_EQ(message.text(), QStringLiteral("Click to start"));
    EXPECT_EQ(status.text(), QStringLiteral("Saving..."));
    EXPECT_EQ(coordinates.text(), QString());

    LayerBrowser::showMessage(QString());
    EXPECT_EQ(message.text(), QStringLiteral(""));
    EXPECT_EQ(status.text(), QStringLiteral("Saving..."));
}

TEST_F(LayerBrowserTest, CoordinatesInTheDisplayUnit)
{
    struct Case
    {
        int unit;
        double x;
        double y;
        const char *text;
    };
    // Inches are pixels / 96: 51 / 96 = 0.53125, shown as 0.531. Centimetres are inches x 2.54, so
    // 100 gives 2.6458, shown as 2.646, and points are pixels x 72 / 96, so 1234.5 gives 925.875.
    const Case cases[] = {
        {0, 51, 20, "51 : 20"},
        {1, 51, 20, "0.531 : 0.208"},
        {2, 100, -1, "2.646 : -0.026"},
        {3, 96, 1234.5, "72 : 925.875"},
        {0, 12345, 0.5, "12,345 : 0.5"},
    };
    for (const Case &c : cases) {
        UnitFormatter::getInstance().setUnit(c.unit);
        LayerBrowser::showCoordinates(c.x, c.y);
        EXPECT_EQ(coordinates.text(), QLatin1String(c.text)) << c.unit;
    }
}

TEST_F(LayerBrowserTest, LabelsThatAreGoneAreForgotten)
{
    auto transient = std::make_unique<QLabel>();
    LayerBrowser::setMessageLabel(transient.get());
    // The label is destroyed while still registered, so the getter must give null by itself. The
    // fixture's own label was replaced above, which is why it stays empty.
    transient.reset();
    EXPECT_EQ(LayerBrowser::getMessageLabel(), nullptr);
    LayerBrowser::showMessage(QStringLiteral("nobody reads this"));
    EXPECT_EQ(message.text(), QString());
}

} // namespace
