#include "ModalDialogScript.h"

#include "gui/ApplicationOwner.h"
#include "gui/MessageBoxPrompter.h"
#include "gui/dialog/ColorChooserDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

struct Seen
{
    bool opacityEnabled = false;
    bool fieldEnabled = false;
    bool texturesShown = false;
};

// Answers the next paint chooser with Cancel, noting how it was shown.
void cancelNextChooser(Seen &seen)
{
    testsupport::whenModalShows(QStringLiteral("paint chooser"), [&seen](QWidget &modal) {
        auto *dialog = qobject_cast<ColorChooserDialog *>(&modal);
        if (dialog == nullptr)
            return false;
        seen.opacityEnabled = dialog->opacitySlider()->isEnabled();
        seen.fieldEnabled = dialog->opacityField()->isEnabled();
        seen.texturesShown = !dialog->findChild<QPushButton *>(QStringLiteral("textureButton"))->isHidden();
        dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
        return true;
    });
}

// A table cell's chooser has no opacity; the next caller gets it back, with
// the textures shown again after a caller that hid them.
TEST(CellPaintChooserTest, OnlyTheCellsChooserGoesWithoutOpacity)
{
    ApplicationOwner owner;
    MessageBoxPrompter prompter;
    Seen cell;
    cancelNextChooser(cell);
    EXPECT_EQ(prompter.choosePaintWithoutOpacity(nullptr).status, ColorChooserDialog::STATUS_CANCEL);
    EXPECT_FALSE(cell.opacityEnabled);
    EXPECT_FALSE(cell.fieldEnabled);
    EXPECT_TRUE(cell.texturesShown);

    Seen solid;
    cancelNextChooser(solid);
    prompter.chooseSolidColor(nullptr);
    EXPECT_TRUE(solid.opacityEnabled);
    EXPECT_FALSE(solid.texturesShown);

    cancelNextChooser(cell);
    prompter.choosePaintWithoutOpacity(nullptr);
    Seen paint;
    cancelNextChooser(paint);
    prompter.choosePaint(nullptr, nullptr);
    EXPECT_TRUE(paint.opacityEnabled);
    EXPECT_TRUE(paint.fieldEnabled);
    EXPECT_TRUE(paint.texturesShown);
}

} // namespace
