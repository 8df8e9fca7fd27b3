// The fill edit tab: a new transform for gradient and pattern fills.
#include "ConfigurerTestSupport.h"

#include "action/configurer/ObjectConfigurerRegistry.h"
#include "gui/configurer/PaintTransformEditor.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgent.h"
#include "paint/XPatternPaintAgent.h"
#include "xundo/UndoManager.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

const QList<QColor> colors = {QColor(230, 30, 30), QColor(250, 220, 40), QColor(30, 60, 200)};
const QList<float> fractions = {0.0f, 0.4f, 1.0f};
// Differs from both the identity and the field's starting transform, so a fill left unchanged
// cannot pass for a changed one.
const QTransform oldTransform = QTransform::fromScale(3, 3);

class PaintTransformEditorTest : public DocumentTest
{
protected:
    PaintTransformEditor &editor() const { return *PaintTransformEditor::getInstance(); }
    // The shape joins the document before the registry points the editors at it. Tests keep the
    // returned pointer and read the fill from it after press().
    std::shared_ptr<XShape> configured(const PaintAgentPtr &fill)
    {
        auto shape = makeRectangle(20, 20, 80, 60, fill);
        add(shape);
        ObjectConfigurerRegistry::configure(shape, tool.get());
        return shape;
    }
    void press() { QTest::mouseClick(editor().setButton(), Qt::LeftButton); }
};

// The transform is left out, being the one value that is meant to change.
void expectGradientValuesKept(const GradientPaintAgent &made, const GradientPaintAgent &old)
{
    EXPECT_EQ(made.getStartX(), old.getStartX());
    EXPECT_EQ(made.getStartY(), old.getStartY());
    EXPECT_EQ(made.getEndX(), old.getEndX());
    EXPECT_EQ(made.getEndY(), old.getEndY());
    EXPECT_EQ(made.getColors(), old.getColors());
    EXPECT_EQ(made.getFractions(), old.getFractions());
    EXPECT_EQ(made.getCycleMethod(), old.getCycleMethod());
    EXPECT_EQ(made.isSRGB(), old.isSRGB());
    EXPECT_EQ(made.getFocus(), old.getFocus());
}

// A null paint fails both casts and ends in the recorded failure too. The identity returned then
// could satisfy a later check, but the test has already failed.
QTransform transformOf(const PaintAgentPtr &paint)
{
    if (const auto *gradient = dynamic_cast<const GradientPaintAgent *>(paint.get()))
        return gradient->getTransform();
    if (const auto *pattern = dynamic_cast<const XPatternPaintAgent *>(paint.get()))
        return pattern->getTransform();
    ADD_FAILURE() << "neither gradient nor pattern";
    return {};
}

} // namespace

TEST_F(PaintTransformEditorTest, SetGivesGradientsAndPatternsTheParsedTransform)
{
    const auto tile = makeRectangle(0, 0, 6, 4, colorPaint(Qt::red));
    struct Case
    {
        const char *name;
        PaintAgentPtr fill;
        std::function<void(const PaintAgentPtr &made, const PaintAgentPtr &old)> kept;
    };
    // The kinds are compared first because a reference dynamic_cast to the wrong type throws; the
    // ASSERT leaves the lambda, not the test.
    const auto gradientKept = [](const PaintAgentPtr &made, const PaintAgentPtr &old) {
        ASSERT_EQ(made->getKind(), old->getKind());
        expectGradientValuesKept(dynamic_cast<const GradientPaintAgent &>(*made),
                                 dynamic_cast<const GradientPaintAgent &>(*old));
    };
    // The gradients take different cycle and bool arguments, so an editor that wrote fixed values
    // would fail at least one case.
    const std::vector<Case> cases = {
        {"linear",
         std::make_shared<LinearGradientPaintAgent>(10.0f, 0.0f, 90.0f, 5.0f, colors, fractions, 1, oldTransform, true),
         gradientKept},
        {"radial",
         std::make_shared<RadialGradientPaintAgent>(40.0f, 30.0f, 70.0f, 30.0f, QPointF(45, 35), colors, fractions, 2,
                                                    oldTransform, false),
         gradientKept},
        {"pattern",
         std::make_shared<XPatternPaintAgent>(tile, QRectF(0, 0, 14, 16), QColor(250, 240, 200), oldTransform),
         [&tile](const PaintAgentPtr &made, const PaintAgentPtr &) {
             const auto &pattern = dynamic_cast<const XPatternPaintAgent &>(*made);
             EXPECT_EQ(pattern.getContent(), tile);
             EXPECT_EQ(pattern.getBounds(), QRectF(0, 0, 14, 16));
             EXPECT_EQ(pattern.getBackground(), QColor(250, 240, 200));
         }},
    };
    const double c = std::cos(std::numbers::pi / 6);
    const double s = std::sin(std::numbers::pi / 6);
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        auto shape = configured(test.fill);
        ASSERT_TRUE(editor().setButton()->isEnabled());
        EXPECT_EQ(editor().field()->text(), QStringLiteral("rotate(30) translate(20 20)"));
        // The rounds share one undo manager and each leaves its record behind after the redo, so
        // the new count is taken relative to this one.
        const int records = undoManager().getUndoList().size();
        press();
        const PaintAgentPtr made = shape->getFillPaint();
        ASSERT_NE(made, test.fill);
        const QTransform t = transformOf(made);
        EXPECT_NEAR(t.m11(), c, 1e-12);
        EXPECT_NEAR(t.m22(), c, 1e-12);
        // QTransform keeps the sine of a rotation in m12 and its negative in m21.
        EXPECT_NEAR(t.m12(), s, 1e-12);
        EXPECT_NEAR(t.m21(), -s, 1e-12);
        // The shift happens in the rotated axes: 20 cos 30° - 20 sin 30° = 17.3205 - 10 = 7.3205
        // across, and 10 + 17.3205 = 27.3205 down.
        EXPECT_NEAR(t.dx(), 7.3205, 1e-4);
        EXPECT_NEAR(t.dy(), 27.3205, 1e-4);
        test.kept(made, test.fill);
        // The old paint is shared: it stays as it was.
        EXPECT_EQ(transformOf(test.fill), oldTransform);

        ASSERT_EQ(undoManager().getUndoList().size(), records + 1);
        EXPECT_EQ(undoManager().getUndoList().last()->getPresentationName(), QStringLiteral("transform fill"));
        undoManager().undo();
        // Undo and redo swap the paint objects themselves: the same pointers come back, not equal
        // copies.
        EXPECT_EQ(shape->getFillPaint(), test.fill);
        undoManager().redo();
        EXPECT_EQ(shape->getFillPaint(), made);
    }
}

TEST_F(PaintTransformEditorTest, AnIdentityOrBrokenListResetsTheFillTransform)
{
    auto gradient =
        std::make_shared<LinearGradientPaintAgent>(10.0f, 0.0f, 90.0f, 5.0f, colors, fractions, 0, oldTransform, true);
    auto shape = configured(gradient);
    // The first text parses to the identity, the second does not parse; both end in an identity
    // fill and the field rewritten to say so.
    for (const QString &text : {QStringLiteral("scale(1)"), QStringLiteral("rotate(x)")}) {
        SCOPED_TRACE(text.toStdString());
        // Puts the scaled gradient back, since the first round left an identity fill that would
        // let the second pass without doing anything.
        shape->setFillPaint(gradient);
        editor().field()->setText(text);
        press();
        EXPECT_TRUE(transformOf(shape->getFillPaint()).isIdentity());
        EXPECT_EQ(editor().field()->text(), QStringLiteral("identity"));
    }
}

TEST_F(PaintTransformEditorTest, OtherFillsDisableTheControlsAndChangeNothing)
{
    const PaintAgentPtr red = colorPaint(Qt::red);
    auto shape = configured(red);
    for (QWidget *control : {static_cast<QWidget *>(editor().label()), static_cast<QWidget *>(editor().field()),
                             static_cast<QWidget *>(editor().setButton())})
        EXPECT_FALSE(control->isEnabled());
    // A disabled button ignores clicks. Enabling it by hand lets the press through, so the check
    // covers the handler's own refusal of a plain colour.
    editor().setControlsEnabled(true);
    press();
    EXPECT_EQ(shape->getFillPaint(), red);
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());

    auto unfilled = configured(nullptr);
    editor().setControlsEnabled(true);
    press();
    EXPECT_EQ(unfilled->getFillPaint(), nullptr);
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    // Adding the two shapes does not mark the document, so the flag would show a change made by a
    // press.
    EXPECT_FALSE(frame->isDocumentModified());
}
