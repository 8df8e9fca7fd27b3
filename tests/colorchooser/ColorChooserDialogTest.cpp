/*
 * Drives the paint chooser dialog through its own widgets, by clicks, keys and slider values, and
 * compares what a caller reads afterwards: the status, the colour, the opacity and the paint.
 * DialogFixture holds an opened dialog, and reopen() shows the same one again, so that state
 * carried from one closing to the next can be tested. OnePaintSource takes the place of the
 * texture panel and records the colours passed on to it. Two tests work on a dialog that is
 * constructed but not opened.
 */
#include "ChooserTestSupport.h"

#include "gui/dialog/AdvancedPaintSource.h"
#include "gui/dialog/ColorChooserDialog.h"
#include "gui/dialog/ColorSelectionModel.h"
#include "gui/dialog/NamedColorChooserPanel.h"
#include "gui/dialog/ScaleSlider.h"
#include "gui/dialog/WebPalatte.h"
#include "paint/ColorPaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace chooser_test;

namespace {

// The colour of web cell (2, 7): column 7 gives red 51 * (7 / 6) = 51 and green 51 * (7 mod 6) =
// 51, and row 2 gives blue 51 * 2 = 102.
const QColor webCell27(51, 51, 102);

// An opened dialog and the user's ways through it.
struct DialogFixture
{
    ColorChooserDialog dialog;

    DialogFixture() { reopen(); }

    // Waits until the window is exposed, since the clicks and keys that follow go to widgets that
    // must be shown and laid out. The dialog object stays the same, so status and paint of the
    // round before are still there.
    void reopen()
    {
        dialog.open();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    WebPalatte *web() { return dialog.namedColorPanel()->webPalette(); }
    // Picks web cell (row, column) with a click at its middle.
    void pickWeb(int row, int column) { clickAt(web(), cellCentre(*web(), row, column)); }
    // click() does nothing on a disabled button, so a press without effect shows up only in the
    // checks that follow it.
    void press(const char *button) { child<QPushButton>(dialog, button)->click(); }
    QString okText() { return child<QPushButton>(dialog, "okButton")->text(); }
    // Selecting the old text first makes the typed text replace it: without that, "40" would be
    // added to the "100" already there. Return then confirms the entry.
    void typeOpacity(const QString &text)
    {
        QLineEdit *field = dialog.opacityField();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

// An invalid colour stands both for no paint and for a paint of another kind, such as a gradient.
// dynamic_cast gives null for a null pointer, so no check is needed before it.
QColor colorOf(const PaintAgentPtr &paint)
{
    const auto *color = dynamic_cast<const ColorPaintAgent *>(paint.get());
    return color != nullptr ? color->getColor() : QColor();
}

TEST(ColorChooserDialogTest, StartsOnOpaqueBlackAndCancelled)
{
    ColorChooserDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choosing paint..."));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.getStatus(), ColorChooserDialog::STATUS_CANCEL);
    EXPECT_FLOAT_EQ(dialog.getOpacity(), 1.0f);
    EXPECT_EQ(colorOf(dialog.selectedPaint()), QColor(Qt::black));
    EXPECT_EQ(dialog.getSelectedColor(), QColor(Qt::black));
    EXPECT_EQ(dialog.opacityField()->text(), QStringLiteral("100"));
    // The buttons in their order, with their texts as they stand.
    QStringList texts;
    for (const char *name : {"defaultButton", "blankButton", "okButton", "textureButton", "cancelButton"})
        texts << child<QPushButton>(dialog, name)->text();
    EXPECT_EQ(texts, QStringList({"Default", "  blank ", "Ok - use color", "Ok - use texture", " Cancel "}));
    auto *tabs = child<QTabWidget>(dialog, "colorChooserTabs");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Web colors/RGB"));
    auto *standard = child<QColorDialog>(dialog, "standardColorChooser");
    EXPECT_TRUE(standard->testOption(QColorDialog::NoButtons));
    EXPECT_FALSE(standard->testOption(QColorDialog::ShowAlphaChannel));
    // No textures yet: the texture button is off.
    EXPECT_FALSE(child<QPushButton>(dialog, "textureButton")->isEnabled());
}

// The user's ways through the dialog, each on a fresh dialog, and what the
// caller reads afterwards.
TEST(ColorChooserDialogTest, ClosingWaysAndWhatTheCallerReads)
{
    // One way to use and close the dialog. act gets a freshly opened dialog and must leave it
    // closed; status, color and opacity are what the caller then reads.
    struct Case
    {
        const char *name;
        std::function<void(DialogFixture &)> act;
        int status;
        QColor color; // getSelectedColor, invalid for no paint
        float opacity;
    };
    const Case cases[] = {
        {"web colour at half opacity",
         [](DialogFixture &f) {
             f.pickWeb(2, 7);
             // The slider's 50 reads back as opacity 0.5. The expected alpha is 127, as 255 * 0.5
             // = 127.5 loses its fraction.
             f.dialog.opacitySlider()->setValue(50);
             f.press("okButton");
         },
         ColorChooserDialog::STATUS_OK, QColor(51, 51, 102, 127), 0.5f},
        {"blank after a colour change",
         [](DialogFixture &f) {
             // This colour must not survive the blank button: OK still reports STATUS_OK, but with
             // no paint and an invalid colour.
             f.pickWeb(2, 7);
             f.press("blankButton");
             EXPECT_TRUE(f.dialog.isVisible()); // blank keeps the dialog open
             EXPECT_EQ(f.okText(), QStringLiteral("Ok - no paint"));
             f.press("okButton");
         },
         ColorChooserDialog::STATUS_OK, QColor(), 1.0f},
        {"a colour after blank gives paint again",
         [](DialogFixture &f) {
             f.press("blankButton");
             // The pick ends the blank state, and the text of the OK button changes back with it.
             // Cell (1, 1) has red 51 * (1 / 6) = 0, green 51 and blue 51.
             f.pickWeb(1, 1);
             EXPECT_EQ(f.okText(), QStringLiteral("Ok - use color"));
             f.press("okButton");
         },
         ColorChooserDialog::STATUS_OK, QColor(0, 51, 51), 1.0f},
        {"cancel keeps the paint of the closing before",
         [](DialogFixture &f) {
             // The first round stores webCell27 with OK. The second changes the status alone, so a
             // caller has to look at the status before using the paint.
             f.pickWeb(2, 7);
             f.press("okButton");
             f.reopen();
             f.press("cancelButton");
         },
         ColorChooserDialog::STATUS_CANCEL, webCell27, 1.0f},
        {"default",
         [](DialogFixture &f) { f.press("defaultButton"); },
         ColorChooserDialog::STATUS_DEFAULT, QColor(Qt::black), 1.0f},
        {"the close box after OK",
         [](DialogFixture &f) {
             f.pickWeb(2, 7);
             f.press("okButton");
             f.reopen();
             // Unlike the Cancel button, close() sets no status of its own: STATUS_OK from the
             // first round is still there.
             f.dialog.close();
         },
         ColorChooserDialog::STATUS_OK, webCell27, 1.0f},
        {"Escape after Default",
         [](DialogFixture &f) {
             f.press("defaultButton");
             f.reopen();
             // Escape leaves the status alone in the same way, so STATUS_DEFAULT remains from the
             // round before.
             QTest::keyClick(&f.dialog, Qt::Key_Escape);
         },
         ColorChooserDialog::STATUS_DEFAULT, QColor(Qt::black), 1.0f},
        {"a colour of the standard tab",
         [](DialogFixture &f) {
             child<QTabWidget>(f.dialog, "colorChooserTabs")->setCurrentIndex(1);
             // Stands for a pick by the user inside the embedded Qt dialog. OK must return it just
             // as it returns a web colour.
             child<QColorDialog>(f.dialog, "standardColorChooser")->setCurrentColor(QColor(10, 20, 30));
             f.press("okButton");
         },
         ColorChooserDialog::STATUS_OK, QColor(10, 20, 30), 1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own dialog, because status and paint outlive a closing and would
        // leak into the next case.
        DialogFixture f;
        c.act(f);
        EXPECT_FALSE(f.dialog.isVisible());
        EXPECT_EQ(f.dialog.getStatus(), c.status);
        EXPECT_EQ(f.dialog.getSelectedColor(), c.color);
        EXPECT_FLOAT_EQ(f.dialog.getOpacity(), c.opacity);
        // A null paint and an invalid colour must go together: a paint without a colour, or the
        // reverse, fails here.
        EXPECT_EQ(f.dialog.getSelectedPaintAgent() == nullptr, !c.color.isValid());
        if (c.color.isValid()) {
            // The round trip through rgb() drops the alpha, so QColor(51, 51, 102, 127) is
            // compared as the opaque QColor(51, 51, 102). The paint holds the plain colour, and
            // the opacity is read separately from the dialog.
            EXPECT_EQ(colorOf(f.dialog.getSelectedPaintAgent()), QColor(c.color.rgb()));
        }
        EXPECT_FALSE(f.dialog.isColorChanged());
    }
}

// Checks both directions: a web pick must reach the QColorDialog, and a colour set there must
// reach the selection model and the sliders of the other tab.
TEST(ColorChooserDialogTest, TheStandardTabAndTheWebColoursFollowOneColour)
{
    DialogFixture f;
    auto *standard = child<QColorDialog>(f.dialog, "standardColorChooser");
    f.pickWeb(2, 7);
    EXPECT_EQ(standard->currentColor(), webCell27);
    standard->setCurrentColor(QColor(200, 100, 0));
    EXPECT_EQ(f.dialog.colorSelectionModel()->getSelectedColor(), QColor(200, 100, 0));
    EXPECT_EQ(f.dialog.namedColorPanel()->redSlider()->value(), 200);
    // Escape inside the embedded chooser closes the dialog, not the tab.
    child<QTabWidget>(f.dialog, "colorChooserTabs")->setCurrentIndex(1);
    standard->reject();
    EXPECT_FALSE(f.dialog.isVisible());
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false here in
    // any case, as the window around it is closed, and could not show that the tab would come up
    // empty at the next opening.
    EXPECT_FALSE(standard->isHidden());
}

TEST(ColorChooserDialogTest, OpacityFromTheSliderAndTheField)
{
    struct Case
    {
        const char *name;
        std::optional<int> slider; // moved to, or
        // Numbers are limited to 0 to 100 and lose their fraction, so 62.5 gives 62. Text that is
        // no number leaves slider and opacity as they were and stays in the field.
        QString typed;             // typed with Enter
        // Not always sliderAfter / 100: 97 gives 0.97, but 98 already counts as fully opaque
        // although slider and field still show 98.
        float opacity;
        int sliderAfter;
        QString fieldAfter;
    };
    const Case cases[] = {
        {"slider 97", 97, {}, 0.97f, 97, "97"},
        {"slider 98 is opaque", 98, {}, 1.0f, 98, "98"},
        {"slider 100", 100, {}, 1.0f, 100, "100"},
        {"slider 0", 0, {}, 0.0f, 0, "0"},
        {"typed 40", std::nullopt, "40", 0.4f, 40, "40"},
        {"typed above the range", std::nullopt, "150", 1.0f, 100, "100"},
        {"typed below the range", std::nullopt, "-20", 0.0f, 0, "0"},
        {"typed with a fraction", std::nullopt, "62.5", 0.62f, 62, "62"},
        {"typed not a number", std::nullopt, "abc", 0.3f, 30, "abc"},
        {"typed NaN", std::nullopt, "NaN", 0.3f, 30, "NaN"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DialogFixture f;
        // Starting at 30 instead of the initial 100 tells a rejected entry, which leaves 30, from
        // one that was limited or reset to 100.
        f.dialog.opacitySlider()->setValue(30);
        if (c.slider)
            f.dialog.opacitySlider()->setValue(*c.slider);
        else
            f.typeOpacity(c.typed);
        EXPECT_FLOAT_EQ(f.dialog.getOpacity(), c.opacity);
        EXPECT_EQ(f.dialog.opacitySlider()->value(), c.sliderAfter);
        EXPECT_EQ(f.dialog.opacityField()->text(), c.fieldAfter);
        // Enter confirms the field and closes nothing.
        EXPECT_TRUE(f.dialog.isVisible());
    }
    // "150" with the slider at 100 already: the field shows the slider's 100.
    DialogFixture f;
    // A QSlider set to the value it already has emits no valueChanged, so the field cannot rely on
    // that signal to turn "150" back into "100".
    f.typeOpacity(QStringLiteral("150"));
    EXPECT_EQ(f.dialog.opacityField()->text(), QStringLiteral("100"));
    EXPECT_FLOAT_EQ(f.dialog.getOpacity(), 1.0f);
}

TEST(ColorChooserDialogTest, AGradientTurnsIntoAColourPaintOfTheColourHeldBefore)
{
    DialogFixture f;
    f.pickWeb(2, 7);
    f.press("okButton");
    const auto gradient = std::make_shared<LinearGradientPaintAgent>(
        0.0f, 0.0f, 1.0f, 0.0f, QList<QColor>{Qt::red, Qt::blue}, QList<float>{0.0f, 1.0f}, 0);
    // Setting the gradient keeps it as it is. It is the opening below that replaces it with a
    // colour paint, made from the colour of the earlier OK.
    f.dialog.setSelectedPaint(gradient);
    EXPECT_EQ(f.dialog.selectedPaint(), gradient);
    f.reopen();
    const PaintAgentPtr opened = f.dialog.selectedPaint();
    // ASSERT instead of EXPECT, since the next lines dereference the pointer.
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->getKind(), ColorPaintAgent::kind());
    EXPECT_EQ(colorOf(opened), webCell27);
    // A different id shows that the gradient was replaced, not altered. The id check after OK then
    // shows that the paint made on opening is the one handed out.
    EXPECT_NE(opened->getId(), gradient->getId());
    f.press("okButton");
    EXPECT_EQ(f.dialog.getStatus(), ColorChooserDialog::STATUS_OK);
    const PaintAgentPtr chosen = f.dialog.getSelectedPaintAgent();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->getId(), opened->getId());
    EXPECT_EQ(colorOf(chosen), webCell27);
}

TEST(ColorChooserDialogTest, AColourPaintSetsTheColourAndTheSliderButNotTheChooser)
{
    ColorChooserDialog dialog;
    const auto paint = std::make_shared<ColorPaintAgent>(QColor(255, 0, 0, 128));
    dialog.setSelectedPaint(paint);
    dialog.setSelectedPaint(nullptr); // ignored
    EXPECT_EQ(dialog.selectedPaint(), paint);
    EXPECT_EQ(dialog.getSelectedOpaqueColor(), QColor(255, 0, 0));
    // Alpha 128 is 128 / 255 = 0.502, which the slider holds as 50. The opacity then reads as 0.5,
    // so the colour comes back with alpha 127 instead of 128.
    EXPECT_EQ(dialog.opacitySlider()->value(), 50);
    EXPECT_FLOAT_EQ(dialog.getOpacity(), 0.5f);
    EXPECT_EQ(dialog.getSelectedColor(), QColor(255, 0, 0, 127));
    // The selection model stays at its black start: a paint set by the program does not move the
    // choosers and does not count as a colour change.
    EXPECT_EQ(dialog.colorSelectionModel()->getSelectedColor(), QColor(Qt::black));
    EXPECT_FALSE(dialog.isColorChanged());
}

// A textures and patterns panel that offers one paint and records the
// colours handed to it.
class OnePaintSource : public AdvancedPaintSource
{
public:
    PaintAgentPtr getCurrentPaint() const override { return current; }
    // Keeps the calls in order, so that a test can look at the latest one or compare the count
    // before and after a step.
    void applyColor(float opacity, const QColor &color) override { applied.append({opacity, color}); }
    void addPaint(std::shared_ptr<const PaintParam>) override {}
    // Stores the paint before the signal goes out, so that a slot calling getCurrentPaint()
    // already gets the new one.
    void choose(PaintAgentPtr paint)
    {
        current = std::move(paint);
        emit advancePaintAgentChanged();
    }

    PaintAgentPtr current;
    QList<QPair<float, QColor>> applied;
};

TEST(ColorChooserDialogTest, TheTextureButtonTakesTheAdvancedPaintOpaque)
{
    DialogFixture f;
    auto *source = new OnePaintSource;
    f.dialog.setAdvancedPaintChooser(source);
    auto *texture = child<QPushButton>(f.dialog, "textureButton");
    // A source alone does not enable the button. That takes a current paint and the signal that
    // announces it.
    EXPECT_FALSE(texture->isEnabled());
    const auto pattern = std::make_shared<LinearGradientPaintAgent>(
        0.0f, 0.0f, 1.0f, 1.0f, QList<QColor>{Qt::green, Qt::white}, QList<float>{0.0f, 1.0f}, 0);
    source->choose(pattern);
    EXPECT_TRUE(texture->isEnabled());

    f.dialog.opacitySlider()->setValue(40);
    f.pickWeb(2, 7);
    // The panel got the opacity, then the colour.
    ASSERT_GE(source->applied.size(), 2);
    // The latest call must carry both values, the 40 of the slider as 0.4 and the clicked colour.
    // How many calls came before is left open, apart from the minimum of two.
    EXPECT_FLOAT_EQ(source->applied.last().first, 0.4f);
    EXPECT_EQ(source->applied.last().second, webCell27);
    f.press("blankButton");
    // Blank reaches the source as an invalid colour.
    EXPECT_FALSE(source->applied.last().second.isValid());

    // The slider stands at 40 and blank was pressed just before. The advanced paint overrides
    // both: it is handed out as the same object, with the opacity and the slider back at full.
    texture->click();
    EXPECT_EQ(f.dialog.getStatus(), ColorChooserDialog::STATUS_OK);
    EXPECT_EQ(f.dialog.selectedPaint(), pattern);
    EXPECT_FLOAT_EQ(f.dialog.getOpacity(), 1.0f);
    EXPECT_EQ(f.dialog.opacitySlider()->value(), 100);

    // Hidden texture parts get no colours.
    f.dialog.setAdvancedPaintVisible(false);
    f.reopen();
    EXPECT_TRUE(texture->isHidden());
    EXPECT_TRUE(child<QWidget>(f.dialog, "texturePanel")->isHidden());
    // Counted after reopen(), so that a colour passed on by the opening itself would not matter.
    // Only the click on cell (3, 3) must add nothing.
    const qsizetype applied = source->applied.size();
    f.pickWeb(3, 3);
    EXPECT_EQ(source->applied.size(), applied);
}

} // namespace
