/*
 * Checks how the factory hands out colour choosers: a shared dialog with or without its texture
 * parts, and further dialogs kept under a caller's key. The getters give null until an application
 * object exists, so each test asks once before it creates its ApplicationOwner. That first check
 * also needs the tests before it to have left no such object behind.
 */
#include "gui/ApplicationOwner.h"
#include "gui/FileChooserFactory.h"
#include "gui/dialog/ColorChooserDialog.h"

#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

// isHidden() is the widget's own state, so the answer holds although the dialog is not opened
// here.
bool texturesShown(ColorChooserDialog *dialog)
{
    return !dialog->findChild<QPushButton *>(QStringLiteral("textureButton"))->isHidden() &&
           !dialog->findChild<QWidget *>(QStringLiteral("texturePanel"))->isHidden();
}

TEST(SharedColorChooserTest, OneDialogInTheStoreWithOrWithoutItsTextures)
{
    EXPECT_EQ(FileChooserFactory::getColorChooserDialog(), nullptr); // no application object yet
    ApplicationOwner owner;
    ColorChooserDialog *withTextures = FileChooserFactory::getColorChooserDialog();
    ASSERT_NE(withTextures, nullptr);
    EXPECT_EQ(FileChooserFactory::getSharedDialog(QStringLiteral("colorChooser")), withTextures);
    EXPECT_TRUE(texturesShown(withTextures));
    withTextures->setSelectedPaint(nullptr);
    // A value other than the initial 100, to show below that the other getter returns the dialog
    // with its state kept.
    withTextures->opacitySlider()->setValue(30);

    ColorChooserDialog *solid = FileChooserFactory::getSolidColorChooser();
    EXPECT_EQ(solid, withTextures);
    // isVisibleTo() asks whether the button would show if the dialog did.
    EXPECT_FALSE(solid->findChild<QPushButton *>(QStringLiteral("textureButton"))->isVisibleTo(solid));
    EXPECT_FALSE(solid->findChild<QWidget *>(QStringLiteral("texturePanel"))->isVisibleTo(solid));
    // Kept as it was left.
    EXPECT_EQ(solid->opacitySlider()->value(), 30);
    // Asking for the full chooser brings the texture parts back after the solid one hid them.
    EXPECT_TRUE(texturesShown(FileChooserFactory::getColorChooserDialog()));

    // A dialog put there by another caller is the one handed out.
    auto *own = new ColorChooserDialog;
    FileChooserFactory::putSharedDialog(own, FileChooserFactory::COLOR_CHOOSER_KEY);
    EXPECT_EQ(FileChooserFactory::getSolidColorChooser(), own);
}

TEST(SharedColorChooserTest, EachCallerKeyHasADialogOfItsOwnWithOrWithoutNoPaint)
{
    EXPECT_EQ(FileChooserFactory::getColorChooserUnder(QStringLiteral("gradientColorChooser")), nullptr);
    ApplicationOwner owner;
    ColorChooserDialog *gradient = FileChooserFactory::getColorChooserUnder(QStringLiteral("gradientColorChooser"));
    ColorChooserDialog *bucket = FileChooserFactory::getColorChooserUnder(QStringLiteral("bucketFillColorChooser"));
    ASSERT_TRUE(gradient && bucket);
    EXPECT_NE(gradient, bucket);
    EXPECT_NE(gradient, FileChooserFactory::getColorChooserDialog());
    // The same key gives the same dialog again, not a new one.
    EXPECT_EQ(FileChooserFactory::getColorChooserUnder(QStringLiteral("gradientColorChooser")), gradient);

    auto *blank = gradient->findChild<QPushButton *>(QStringLiteral("blankButton"));
    ASSERT_TRUE(blank);
    gradient->setNullPaintAllowed(false);
    EXPECT_FALSE(blank->isVisibleTo(gradient));
    gradient->setNullPaintAllowed(true);
    EXPECT_TRUE(blank->isVisibleTo(gradient));
}

} // namespace
