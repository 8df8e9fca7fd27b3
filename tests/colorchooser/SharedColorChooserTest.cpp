#include "gui/ApplicationOwner.h"
#include "gui/FileChooserFactory.h"
#include "gui/dialog/ColorChooserDialog.h"

#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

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
    withTextures->opacitySlider()->setValue(30);

    ColorChooserDialog *solid = FileChooserFactory::getSolidColorChooser();
    EXPECT_EQ(solid, withTextures);
    EXPECT_FALSE(solid->findChild<QPushButton *>(QStringLiteral("textureButton"))->isVisibleTo(solid));
    EXPECT_FALSE(solid->findChild<QWidget *>(QStringLiteral("texturePanel"))->isVisibleTo(solid));
    // Kept as it was left.
    EXPECT_EQ(solid->opacitySlider()->value(), 30);
    EXPECT_TRUE(texturesShown(FileChooserFactory::getColorChooserDialog()));

    // A dialog put there by another caller is the one handed out.
    auto *own = new ColorChooserDialog;
    FileChooserFactory::putSharedDialog(own, FileChooserFactory::COLOR_CHOOSER_KEY);
    EXPECT_EQ(FileChooserFactory::getSolidColorChooser(), own);
}

} // namespace
