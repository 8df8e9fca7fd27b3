/*
 * Drives the image tool as a user would: a scripted chooser answer and a click on the panel's
 * import button load a picture, then simulated presses, drags and releases place it on the page.
 * Outcomes are read from the page elements, the undo manager, the message line and the overlay
 * that the fixture supplies. The import has to come before the gestures, because without an image
 * the tool places nothing. The last test carries a placed image through saving and reading.
 */
#include "support/PlacingToolFixture.h"

#include "action/ActionDrawImage.h"
#include "action/configurer/ImportImageEditor.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "fileIO/DocumentArchiveIO.h"
#include "page/PresentationModel.h"
#include "support/PngBytes.h"
#include "util/WarningCollector.h"
#include "xcomponent/XImage.h"

#include <QCheckBox>
#include <QFile>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The image tool with a 200 x 100 PNG chosen through its panel.
class ImageToolTest : public PlacingToolTest
{
protected:
    // Fatal assertions cannot be used in a constructor. A failed lookup or cast leaves a null
    // pointer instead, which is why the tests assert on imageTool and panel before using them.
    ImageToolTest()
    {
        imageTool = chooseTool<ActionDrawImage>();
        panel = dynamic_cast<ImportImageEditor *>(ToolEditorRegistry::getEditor(ActionDrawImage::key()));
        pngFile = writeFile(QStringLiteral("picture.png"), redPngBytes(QSize(200, 100)));
    }

    // Returns the full path, or an empty string when the file cannot be opened or takes fewer
    // bytes than given. The file is closed on return, so an import can read it at once.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    // The import button with the scripted chooser answer.
    void importThroughPanel(const ScriptedPrompter::FileAnswer &answer)
    {
        // The answer must be in place before the click, because click() emits its signals
        // synchronously. Assigning the list also drops answers left from an earlier import.
        prompts->fileAnswers = {answer};
        panel->importButton()->click();
    }

    // Null when the page holds no element, several, or one of another type, so a stray extra
    // element fails the tests too.
    std::shared_ptr<XImage> onlyImage() const
    {
        return elements().size() == 1 ? std::dynamic_pointer_cast<XImage>(elements().first()) : nullptr;
    }

    // Each test gets its own fixture object and so its own folder, removed with it.
    QTemporaryDir folder;
    ActionDrawImage *imageTool = nullptr;
    ImportImageEditor *panel = nullptr;
    QString pngFile;
};

TEST_F(ImageToolTest, DragScalesTheImageFromThePressPoint)
{
    struct Row
    {
        const char *name;
        // The wanted states of the panel's two check boxes; the test clicks the boxes and does not
        // set the tool directly.
        bool snap;
        bool keepAspect;
        QPoint from;
        QPoint to;
        QString message;
        QRect bounds;
    };
    // The picture is 200 x 100. With the aspect kept, the larger drag ratio scales both sides: a
    // drag of (300, 50) gives 1.5 and 0.5, so 300 x 150, and (100, 200) gives 0.5 and 2, so 400 x
    // 200. With the aspect free each side follows its own ratio. Up and left, (-50, -20) gives
    // -0.25 and -0.2, so the message says -40 x -20, yet the image is placed at its natural size.
    // With snap on, the drag length does not matter.
    const QList<Row> rows = {
        {"aspect kept", false, true, {50, 50}, {350, 100},
         QStringLiteral("image dimension: 200 x 100; scaled to: 300 x 150. "), {50, 50, 300, 150}},
        {"aspect kept, taller drag", false, true, {50, 50}, {150, 250},
         QStringLiteral("image dimension: 200 x 100; scaled to: 400 x 200. "), {50, 50, 400, 200}},
        {"aspect free", false, false, {50, 50}, {350, 100},
         QStringLiteral("image dimension: 200 x 100; scaled to: 300 x 50. "), {50, 50, 300, 50}},
        {"up and left", false, true, {200, 200}, {150, 180},
         QStringLiteral("image dimension: 200 x 100; scaled to: -40 x -20. "), {200, 200, 200, 100}},
        {"original size", true, true, {50, 50}, {350, 100}, QStringLiteral("image dimension: 200 x 100"),
         {50, 50, 200, 100}},
    };
    ASSERT_TRUE(imageTool && panel);
    importThroughPanel({true, pngFile, -1});
    ASSERT_TRUE(imageTool->isImageChosen());
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts with an empty page and no edits. The import is done once before the
        // loop, so the chosen image has to survive resetAction().
        imageTool->resetAction();
        page->getElementOrder().clear();
        undoManager.discardAllEdits();
        if (panel->snapBox()->isChecked() != row.snap)
            panel->snapBox()->click();
        // Set after the snap box, which disables this one when checked. A click on a disabled box
        // does nothing, so in the last row the aspect box stays as the snap box left it.
        if (panel->aspectBox()->isChecked() != row.keepAspect)
            panel->aspectBox()->click();

        press(row.from);
        EXPECT_EQ(messageLine.text(), QStringLiteral("image dimension: 200 x 100"));
        // A stop halfway makes the preview change twice, so the overlay count below shows that the
        // old preview was replaced and not added to.
        dragTo((row.from + row.to) / 2);
        dragTo(row.to);
        EXPECT_EQ(messageLine.text(), row.message);
        // The press handle and one preview.
        EXPECT_EQ(overlayItems(), 2);
        release(row.to);

        const std::shared_ptr<XImage> image = onlyImage();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->getHitBounds(), row.bounds);
        EXPECT_EQ(image->getImageRef(), pngFile);
        EXPECT_FALSE(image->getStrokePaint());
        // The 1 in parentheses shows that the whole drag made a single edit and that those of
        // earlier rows are gone.
        EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Image (1)"));
        // Edit mode although auto-edit is off.
        EXPECT_TRUE(imageTool->isEditMode());
        EXPECT_EQ(canvas.getXorRects(), QList<QRect>{row.bounds});
        EXPECT_EQ(overlayItems(), 0);
        EXPECT_EQ(messageLine.text(), imageTool->getEditHint());
    }
}

TEST_F(ImageToolTest, AClickPlacesTheImageAtItsNaturalSize)
{
    ASSERT_TRUE(imageTool && panel);
    importThroughPanel({true, pngFile, -1});
    click({30, 40});
    const std::shared_ptr<XImage> image = onlyImage();
    ASSERT_TRUE(image);
    // Press and release at one point give no drag to scale by, and the image takes its natural
    // size from that point instead of shrinking to nothing.
    EXPECT_EQ(image->getHitBounds(), QRect(30, 40, 200, 100));
    EXPECT_TRUE(imageTool->isEditMode());

    // A press away from its handles ends the edit and places the next one.
    click({300, 260});
    // The first image covers x from 30 to 230 and y from 40 to 140, so (300, 260) lies well
    // outside it.
    EXPECT_EQ(elements().size(), 2);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Image (2)"));
    // Each placement is an edit of its own, so it takes two undos to empty the page.
    undoManager.undo();
    undoManager.undo();
    EXPECT_TRUE(elements().isEmpty());
}

TEST_F(ImageToolTest, WithoutAnImageTheToolDoesNothing)
{
    ASSERT_TRUE(imageTool);
    // A complete gesture without an import. The checks cover what an ignored press could leave
    // behind: an element, an edit, a preview or edit mode.
    press({50, 50});
    dragTo({200, 200});
    release({200, 200});
    EXPECT_TRUE(elements().isEmpty());
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_FALSE(imageTool->isEditMode());
}

TEST_F(ImageToolTest, DraggingTheCentreMovesThePlacedImage)
{
    ASSERT_TRUE(imageTool && panel);
    importThroughPanel({true, pngFile, -1});
    click({50, 50});
    // The click put the 200 x 100 image at (50, 50), so its centre is at (150, 100). In edit mode
    // a press there grabs the image and does not place another one.
    const QPoint centre(150, 100);
    press(centre);
    dragTo(centre + QPoint(20, 10));
    release(centre + QPoint(20, 10));
    const std::shared_ptr<XImage> image = onlyImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getHitBounds(), QRect(70, 60, 200, 100));
    // The placement was the first edit and the move is the second. The XOR rectangle must have
    // followed the image to its new place.
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Translate (2)"));
    EXPECT_EQ(canvas.getXorRects(), QList<QRect>{QRect(70, 60, 200, 100)});
}

TEST_F(ImageToolTest, SnapBoxSwitchesTheAspectBoxAndBothSetTheTool)
{
    ASSERT_TRUE(imageTool && panel);
    EXPECT_FALSE(panel->snapBox()->isChecked());
    EXPECT_TRUE(panel->aspectBox()->isChecked());
    panel->aspectBox()->click();
    EXPECT_FALSE(imageTool->isKeepAspect());
    panel->snapBox()->click();
    EXPECT_TRUE(imageTool->isNaturalSize());
    EXPECT_FALSE(panel->aspectBox()->isEnabled());
    EXPECT_FALSE(panel->aspectBox()->isChecked());
    // Leaving snap makes the aspect box usable again but does not check it: the choice made
    // before, off, still holds for the box and the tool.
    panel->snapBox()->click();
    EXPECT_FALSE(imageTool->isNaturalSize());
    EXPECT_TRUE(panel->aspectBox()->isEnabled());
    EXPECT_FALSE(panel->aspectBox()->isChecked());
    EXPECT_FALSE(imageTool->isKeepAspect());

    // Binding pushes nothing to the tool.
    imageTool->setKeepAspect(true);
    // The box is unchecked while the tool keeps the aspect, so a push from the panel during
    // binding would show as false here.
    panel->setAssociatedAction(imageTool);
    EXPECT_TRUE(imageTool->isKeepAspect());
}

TEST_F(ImageToolTest, AFailedImportKeepsTheImageChosenBefore)
{
    ASSERT_TRUE(imageTool && panel);
    importThroughPanel({true, pngFile, -1});
    // The tests below compare this pointer, not the pixels, so even loading the same file again
    // would count as a change.
    const std::shared_ptr<const QImage> chosen = imageTool->getImage();
    ASSERT_TRUE(chosen);
    const QString notAnImage = writeFile(QStringLiteral("notes.png"), QByteArrayLiteral("plain words"));
    struct Row
    {
        const char *name;
        ScriptedPrompter::FileAnswer answer;
        bool message;
    };
    // A cancelled chooser and a missing file stay silent. Only a file that exists but cannot be
    // decoded puts a message on the line.
    const QList<Row> rows = {
        {"cancelled", {false, QString(), -1}, false},
        {"missing file", {true, folder.filePath(QStringLiteral("gone.png")), -1}, false},
        {"no image in it", {true, notAnImage, -1}, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared so that text from the import before cannot pass for a message of this row.
        messageLine.clear();
        importThroughPanel(row.answer);
        EXPECT_EQ(imageTool->getImageFileName(), pngFile);
        EXPECT_EQ(imageTool->getImage(), chosen);
        EXPECT_EQ(!messageLine.text().isEmpty(), row.message) << messageLine.text().toStdString();
    }
    ASSERT_FALSE(prompts->fileRecords.isEmpty());
    EXPECT_EQ(prompts->fileRecords.first().title, QStringLiteral("Import Image..."));
}

TEST_F(ImageToolTest, ASavedAndReopenedDocumentShowsThePlacedImage)
{
    ASSERT_TRUE(imageTool && panel);
    importThroughPanel({true, pngFile, -1});
    // A purely horizontal drag of 300 gives the ratios 1.5 and 0. The larger one scales both
    // sides, so the image becomes 300 x 150 although the drag has no height.
    press({40, 30});
    dragTo({340, 30});
    release({340, 30});
    ASSERT_TRUE(onlyImage());

    PresentationModel presentation(page);
    const QString saved = folder.filePath(QStringLiteral("placed.zdq"));
    // The same folder holds the picture, so the saved document lies beside the file it refers to.
    DocumentArchiveIO::setDocumentFolder(folder.path());
    ASSERT_TRUE(DocumentArchiveIO::saveDocument(presentation, saved, QString()));
    WarningCollector warnings;
    const PresentationModelPtr reread = DocumentArchiveIO::readDocument(saved, QString(), false, &warnings);
    ASSERT_TRUE(reread && !reread->getPages().isEmpty());
    const XComponentList &read = reread->getPages().first()->getElements();
    ASSERT_EQ(read.size(), 1);
    const auto image = std::dynamic_pointer_cast<XImage>(read.first());
    ASSERT_TRUE(image);
    // The pixel size shows that the picture was found and decoded again; the scale of 1.5 appears
    // only in the hit bounds.
    EXPECT_EQ(image->getPixelSize(), QSize(200, 100));
    EXPECT_EQ(image->getHitBounds(), QRect(40, 30, 300, 150));
    EXPECT_TRUE(warnings.getText().isEmpty()) << warnings.getText().toStdString();
}

} // namespace
