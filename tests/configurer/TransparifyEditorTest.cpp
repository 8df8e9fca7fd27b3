// The image tab: which image it edits, and the synchronised and the single
// change of that image through a scripted transparify dialog.
#include "ConfigurerTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/configurer/TransparifyEditor.h"
#include "gui/dialog/PasteImageDialog.h"
#include "paint/XPatternPaintAgent.h"
#include "util/ImageRegistry.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XImage.h"
#include "xundo/UndoManager.h"

#include "ModalDialogScript.h"
#include "ScriptedPrompter.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Replaces the prompter with a scripted one. The log is shared with it in both directions: a test
// queues answers in transparifiedImages and reads the opened dialogs back from dialogs.
class TransparifyEditorTest : public DocumentTest
{
protected:
    TransparifyEditor &editor() const { return *TransparifyEditor::getInstance(); }
    // The PNG has to be on disk before the XImage is made from its path. Tests use different names
    // because elements made from one path share their image data, as the test with the real dialog
    // asserts.
    std::shared_ptr<XImage> imageFile(const QString &name)
    {
        QImage pixels(10, 10, QImage::Format_ARGB32);
        pixels.fill(Qt::red);
        const QString path = dir.filePath(name);
        pixels.save(path, "PNG");
        return std::make_shared<XImage>(path);
    }
    // The dialog's answer: a new image element of green pixels.
    std::shared_ptr<XImage> scriptedAnswer()
    {
        // 12 x 8 differs from the 10 x 10 source, so a replaced image also shows in the size of
        // the element's frame.
        QImage pixels(12, 8, QImage::Format_ARGB32);
        pixels.fill(Qt::green);
        auto made = ElementGraphics::writeTempPng(std::make_shared<const QImage>(pixels));
        // Must be queued before press(). With nothing queued the dialog counts as cancelled, which
        // the cancel test uses.
        log->transparifiedImages << made;
        return made;
    }
    void press() { QTest::mouseClick(editor().transparifyButton(), Qt::LeftButton); }
    bool controlsEnabled() const
    {
        // Every query also checks that the button and the box are enabled or disabled together.
        EXPECT_EQ(editor().transparifyButton()->isEnabled(), editor().synchronizeBox()->isEnabled());
        return editor().transparifyButton()->isEnabled();
    }

    QTemporaryDir dir;
    // Declared before log, so it is constructed before installWith() swaps the prompter and
    // destroyed after log; keep this order.
    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> log = ScriptedPrompter::installWith({});
};

} // namespace

TEST_F(TransparifyEditorTest, FindsTheImageOfTheElementOrOfItsPatternFill)
{
    // A new instance shows the initial state, whatever earlier tests did to the shared editor.
    TransparifyEditor fresh;
    EXPECT_EQ(fresh.transparifyButton()->text(), QStringLiteral("transparify image"));
    EXPECT_EQ(fresh.synchronizeBox()->text(), QStringLiteral("synchronize copies"));
    EXPECT_TRUE(fresh.synchronizeBox()->isChecked());
    EXPECT_FALSE(fresh.transparifyButton()->isEnabled());
    EXPECT_FALSE(fresh.synchronizeBox()->isEnabled());

    auto image = imageFile(QStringLiteral("a.png"));
    editor().load(image, tool.get());
    EXPECT_TRUE(controlsEnabled());
    EXPECT_EQ(editor().getTarget(), image);

    auto patterned = makeRectangle(0, 0, 50, 50,
                                   std::make_shared<XPatternPaintAgent>(image, std::nullopt, QColor(), QTransform()));
    editor().load(patterned, tool.get());
    EXPECT_TRUE(controlsEnabled());
    // The target is the image used as the pattern tile, not the rectangle that was loaded.
    EXPECT_EQ(editor().getTarget(), image);

    const auto tile = makeRectangle(0, 0, 5, 5, colorPaint(Qt::blue));
    // Three fills without an image to edit: a plain colour, a pattern whose tile is a rectangle,
    // and no paint at all.
    for (const PaintAgentPtr &fill :
         {colorPaint(Qt::red), PaintAgentPtr(std::make_shared<XPatternPaintAgent>(tile, std::nullopt, QColor(), QTransform())),
          PaintAgentPtr()}) {
        editor().load(makeRectangle(0, 0, 50, 50, fill), tool.get());
        EXPECT_FALSE(controlsEnabled());
        EXPECT_EQ(editor().getTarget(), nullptr);
    }

    // Loaded once more so that clear() has a target to drop; the last fill above already left
    // none.
    editor().load(image, tool.get());
    editor().clear();
    EXPECT_FALSE(controlsEnabled());
    EXPECT_EQ(editor().getTarget(), nullptr);
}

TEST_F(TransparifyEditorTest, SynchronizedCopiesAllShowTheNewImage)
{
    auto first = imageFile(QStringLiteral("shared.png"));
    // Built from the first image's reference, so both elements hold the same image data. The
    // assertion below confirms this precondition for synchronising.
    auto second = std::make_shared<XImage>(first->getImageRef());
    const XImage::ImageHandle oldData = first->getImageData();
    ASSERT_TRUE(oldData);
    ASSERT_EQ(second->getImageData(), oldData);
    add(first);
    add(second);
    editor().load(first, tool.get());
    const XImage::ImageHandle newData = scriptedAnswer()->getImageData();

    // Started just before the press, so that repaints caused by adding and loading are kept out of
    // the collected region.
    startCollectingPaint();
    press();
    // Fatal on purpose: first() below must not be called on an empty list.
    ASSERT_EQ(log->dialogs.size(), 1);
    EXPECT_EQ(log->dialogs.first(), qMakePair(QStringLiteral("transparifyImage"), first->getId()));
    EXPECT_EQ(first->getImage(), newData);
    EXPECT_EQ(second->getImage(), newData);
    EXPECT_EQ(first->getFrame().size(), QSize(12, 8));
    // Two elements changed but only one record was made, so a single undo or redo has to switch
    // both.
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_EQ(undoManager().getUndoList().first()->getPresentationName(), QStringLiteral("change image"));
    EXPECT_TRUE(frame->isDocumentModified());
    EXPECT_TRUE(paintedRegion().contains(canvas().rect()));

    undoManager().undo();
    EXPECT_EQ(first->getImage(), oldData);
    EXPECT_EQ(second->getImage(), oldData);
    undoManager().redo();
    EXPECT_EQ(second->getImage(), newData);
    undoManager().undo();
    // The registry is reached statically and is not part of the fixture, so the old image is
    // mapped to itself before the test ends.
    ImageRegistry::substitute(oldData, oldData);
}

TEST_F(TransparifyEditorTest, WithoutSynchronizingOnlyTheTargetChanges)
{
    auto first = imageFile(QStringLiteral("single.png"));
    auto second = std::make_shared<XImage>(first->getImageRef());
    const XImage::ImageHandle oldData = first->getImageData();
    add(first);
    add(second);
    editor().load(first, tool.get());
    editor().synchronizeBox()->setChecked(false);
    const XImage::ImageHandle newData = scriptedAnswer()->getImageData();

    press();
    EXPECT_EQ(first->getImage(), newData);
    // The copy has the same image reference as the target, yet keeps the old data when the box is
    // off.
    EXPECT_EQ(second->getImage(), oldData);
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_EQ(undoManager().getUndoList().first()->getPresentationName(), QStringLiteral("change image"));
    undoManager().undo();
    EXPECT_EQ(first->getImage(), oldData);
    // The box belongs to the shared editor, and the synchronised test relies on it being checked
    // without setting it.
    editor().synchronizeBox()->setChecked(true);
}

TEST_F(TransparifyEditorTest, ACancelledDialogChangesNothing)
{
    auto image = imageFile(QStringLiteral("kept.png"));
    const XImage::ImageHandle oldData = image->getImageData();
    add(image);
    editor().load(image, tool.get());
    press();
    // The dialog did open, so the unchanged image comes from the cancelled answer and not from a
    // press that had no effect.
    EXPECT_EQ(log->dialogs.size(), 1);
    EXPECT_EQ(image->getImage(), oldData);
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    EXPECT_FALSE(frame->isDocumentModified());
}

TEST_F(TransparifyEditorTest, TheRealDialogEditsACopyOfTheSharedImage)
{
    // Takes the scripted prompter away, so that the press opens the PasteImageDialog handled
    // below.
    Prompter::install(nullptr);
    QImage pixels(20, 10, QImage::Format_ARGB32);
    // Columns 0 to 9 become red and 10 to 19 stay white, so (2, 2) probes the red half and (15, 5)
    // the white one.
    pixels.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            pixels.setPixelColor(x, y, Qt::red);
    // Tells whether the white half has become transparent. The red probe runs each time as well,
    // since only the clicked colour may be cleared. A null image is reported and counts as not
    // cleared.
    const auto whiteIsClear = [](const XImage::ImageHandle &shown) {
        EXPECT_TRUE(shown);
        if (!shown)
            return false;
        EXPECT_EQ(shown->pixelColor(2, 2), QColor(Qt::red));
        return shown->pixelColor(15, 5).alpha() == 0;
    };

    struct Case
    {
        const char *name;
        bool synchronize;
    };
    for (const Case &c : {Case{"single", false}, Case{"synchronized", true}}) {
        // A file per case keeps the second round from sharing image data with the first.
        const QString path = dir.filePath(QStringLiteral("%1.png").arg(QLatin1String(c.name)));
        ASSERT_TRUE(pixels.save(path, "PNG"));
        auto first = std::make_shared<XImage>(path);
        auto second = std::make_shared<XImage>(path);
        const XImage::ImageHandle oldData = first->getImageData();
        ASSERT_TRUE(oldData);
        ASSERT_EQ(second->getImageData(), oldData);
        add(first);
        add(second);
        // Drops whatever is recorded so far, including the earlier round, so that the count of one
        // below belongs to the press alone.
        undoManager().discardAllEdits();
        editor().load(first, tool.get());
        editor().synchronizeBox()->setChecked(c.synchronize);

        // Registered before the press, because a modal dialog keeps press() from returning until
        // something closes it.
        testsupport::whenModalShows(QStringLiteral("transparify dialog"), [](QWidget &modal) {
            auto *dialog = qobject_cast<PasteImageDialog *>(&modal);
            if (!dialog)
                return false;
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Transparify Bitmap Image"));
            // (15, 5) lies in the white half, so white is the colour picked to become transparent.
            QTest::mouseClick(dialog->imageLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 5));
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            return true;
        });
        press();
        EXPECT_TRUE(whiteIsClear(first->getImage())) << c.name;
        // The copy follows the first image only in the synchronised case.
        EXPECT_EQ(whiteIsClear(second->getImage()), c.synchronize) << c.name;
        // The old handle must still show opaque white: undo brings this very image back, so the
        // edit may not write into it.
        EXPECT_FALSE(whiteIsClear(oldData)) << c.name << ": the old image keeps its pixels";
        ASSERT_EQ(undoManager().getUndoList().size(), 1) << c.name;

        undoManager().undo();
        EXPECT_FALSE(whiteIsClear(first->getImage())) << c.name;
        EXPECT_FALSE(whiteIsClear(second->getImage())) << c.name;
        ImageRegistry::substitute(oldData, oldData);
    }
    editor().synchronizeBox()->setChecked(true);
}
