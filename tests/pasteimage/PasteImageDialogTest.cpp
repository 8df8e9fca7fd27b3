// The paste-image dialog in its two forms: picking colours that become
// transparent, rolling back, the PNG element its OK makes and how it closes.
#include "gui/dialog/PasteImageDialog.h"

#include "util/ImageRegistry.h"
#include "util/PrivateTempDir.h"
#include "xcomponent/XImage.h"

#include "support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Six opaque 10 x 10 blocks side by side.
const QList<QColor> blockColors = {QColor(255, 0, 0),   QColor(236, 19, 19),  QColor(235, 0, 0),
                                   QColor(255, 20, 0),  QColor(250, 10, 10),  QColor(0, 0, 255)};

// Block b fills columns 10 * b to 10 * b + 9, so block 3 spans x 30 to 39. Each call builds a new
// image, which lets tests compare a given image with a fresh one to show that it was not edited.
QImage blocks()
{
    // The format is not premultiplied, so a pixel with alpha 0 can still hold its red, green and
    // blue. clearedBlocks() relies on that when it checks the colours of cleared pixels.
    QImage image(60, 10, QImage::Format_ARGB32);
    for (int b = 0; b < blockColors.size(); ++b)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                image.setPixelColor(10 * b + x, y, blockColors[b]);
    return image;
}

// The point is in the label's own coordinates, and the tests use it as an image pixel. Points past
// the picture are allowed, as the cases at (5, 40) and (150, 5) show.
void clickAt(PasteImageDialog &dialog, QPoint at)
{
    QTest::mouseClick(dialog.imageLabel(), Qt::LeftButton, Qt::NoModifier, at);
}

void clickBlock(PasteImageDialog &dialog, int block) { clickAt(dialog, QPoint(10 * block + 5, 5)); }

// The blocks whose pixels are all alpha 0 with their colour kept (unless
// `colorsKept` is false: a premultiplied pixmap loses them); a block partly
// cleared, or with another colour, fails the test.
QList<int> clearedBlocks(const QImage &image, bool colorsKept = true)
{
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    QList<int> cleared;
    for (int b = 0; b < blockColors.size(); ++b) {
        // Works as a sum that only a uniform block can bring to 0 or 100. A clear pixel adds 1, an
        // opaque one 0 and a half-transparent one 1000, so 99 clear pixels and one at alpha 128
        // give 1099 and fail.
        int transparent = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const QRgb pixel = image.pixel(10 * b + x, y);
                // Without kept colours only the fully clear pixels escape the comparison; the
                // remaining ones must still match their block.
                if (colorsKept || qAlpha(pixel) != 0) {
                    EXPECT_EQ(QColor(qRed(pixel), qGreen(pixel), qBlue(pixel)), blockColors[b]) << "block " << b;
                }
                transparent += qAlpha(pixel) == 0 ? 1 : (qAlpha(pixel) == 255 ? 0 : 1000);
            }
        EXPECT_TRUE(transparent == 0 || transparent == 100) << "block " << b;
        if (transparent == 100)
            cleared << b;
    }
    return cleared;
}

// Reads the colour from the rendered widget, so it tests what the user sees. The swatch must be
// more than 10 pixels wide and high, or pixelColor() gets a point outside the image.
QColor swatchColor(PasteImageDialog &dialog)
{
    return dialog.swatch()->grab().toImage().pixelColor(10, 10);
}

// Names come back sorted, so two lists taken at different times compare equal when no file was
// added or removed. Hidden files are not listed.
QStringList privateFiles()
{
    return QDir(PrivateTempDir::path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

QString fileOf(const XImage &element)
{
    return ImageRegistry::localPath(element.getImageRef());
}

class PasteImageDialogTest : public ::testing::Test
{
protected:
    // Declared before the log so that it is constructed before installWith() runs, and destroyed
    // after the log is released. Swapping the two members would change that order.
    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> log = ScriptedPrompter::installWith({});
};

} // namespace

TEST_F(PasteImageDialogTest, BothFormsShowTheirTitlesAndControls)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    PasteImageDialog paste(picture, nullptr);
    EXPECT_EQ(paste.windowTitle(), QStringLiteral("Pasting Image"));
    EXPECT_TRUE(paste.isModal());
    const QString name = paste.fileNameField()->text();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Img"))) << name.toStdString();
    // The proposed name is "Img" and five more characters.
    EXPECT_EQ(name.size(), 8) << name.toStdString();
    EXPECT_EQ(paste.toleranceSlider()->minimum(), 1);
    EXPECT_EQ(paste.toleranceSlider()->maximum(), 120);
    EXPECT_EQ(paste.toleranceSlider()->value(), 20);
    EXPECT_EQ(swatchColor(paste), QColor(Qt::white));
    EXPECT_EQ(paste.rollBackButton()->text(), QStringLiteral("Roll back"));
    EXPECT_EQ(paste.okButton()->text(), QStringLiteral("  OK  "));
    EXPECT_EQ(paste.cancelButton()->text(), QStringLiteral("Cancel"));
    // Status 0 is also the value before any button is pressed, so it does not prove that OK
    // succeeded. A caller has to look at the element as well, which is still null here.
    EXPECT_EQ(paste.getStatus(), 0);
    EXPECT_FALSE(paste.getImageElement());
    EXPECT_EQ(paste.imageLabel()->pixmap().size(), QSize(40, 20));
    EXPECT_EQ(paste.imageLabel()->cursor().hotSpot(), QPoint(15, 28));
    // isVisible() is true only once the window itself is shown, so the row can't be checked before
    // this call. show() returns at once, unlike exec(), and leaves the test to drive the modal
    // dialog.
    paste.show();
    EXPECT_TRUE(paste.fileNameRow()->isVisible());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pic.png"));
    ASSERT_TRUE(picture.save(path, "PNG"));
    XImage element(path);
    PasteImageDialog transparify(element, nullptr);
    transparify.show();
    EXPECT_EQ(transparify.windowTitle(), QStringLiteral("Transparify Bitmap Image"));
    // The dialog is shown by now, so a false result means that the row itself is hidden in this
    // form.
    EXPECT_FALSE(transparify.fileNameRow()->isVisible());
    EXPECT_EQ(transparify.editedImage().size(), QSize(40, 20));
}

TEST_F(PasteImageDialogTest, ClicksClearTheColoursWithinTheToleranceAndRollBackRestores)
{
    struct Case
    {
        const char *name;
        int tolerance;
        QList<QPoint> clicks;
        QList<int> cleared;
        QColor swatch;
    };
    // A pixel is cleared when each channel differs from the picked one by less than the tolerance.
    // Against (255, 0, 0) at 20, block 1 (236, 19, 19) differs by 19 in each channel and goes,
    // while blocks 2 and 3 differ by 20 in one channel and stay. At 1 only an equal colour
    // matches. White clears nothing even at 120, since no block has a green above 20.
    const QList<Case> cases = {
        {"tolerance 20 on pure red", 20, {{5, 5}}, {0, 1, 4}, QColor(255, 0, 0)},
        {"a further click on blue", 20, {{5, 5}, {55, 5}}, {0, 1, 4, 5}, QColor(0, 0, 255)},
        {"a cleared pixel still picks its colour", 20, {{5, 5}, {5, 5}}, {0, 1, 4}, QColor(255, 0, 0)},
        {"tolerance 1 clears the exact colour", 1, {{5, 5}}, {0}, QColor(255, 0, 0)},
        {"below the image picks white", 20, {{5, 40}}, {}, QColor(Qt::white)},
        {"right of the image picks white", 120, {{150, 5}}, {}, QColor(Qt::white)},
    };
    for (const Case &c : cases) {
        const QImage given = blocks();
        PasteImageDialog dialog(given, nullptr);
        dialog.show();
        // The tolerance has to be set before the clicks, because a click clears pixels with the
        // value the slider has then.
        dialog.toleranceSlider()->setValue(c.tolerance);
        // Clicks add up: pixels cleared by an earlier one stay clear, and the swatch shows the
        // last colour picked.
        for (const QPoint &at : c.clicks)
            clickAt(dialog, at);
        EXPECT_EQ(clearedBlocks(dialog.editedImage()), c.cleared) << c.name;
        // Converting the pixmap back can't restore colours that premultiplying has dropped, hence
        // the false.
        EXPECT_EQ(clearedBlocks(dialog.imageLabel()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), false),
                  c.cleared)
            << c.name << ": the label shows the edited image";
        EXPECT_EQ(swatchColor(dialog), c.swatch) << c.name;
        EXPECT_EQ(given, blocks()) << c.name << ": the caller's image is untouched";

        // One press undoes the whole series, not just the last click: the case that clicks red and
        // then blue is fully opaque again afterwards.
        QTest::mouseClick(dialog.rollBackButton(), Qt::LeftButton);
        // The helper also compares the colours here, so an empty list means that the original
        // pixels are back.
        EXPECT_TRUE(clearedBlocks(dialog.editedImage()).isEmpty()) << c.name;
        EXPECT_TRUE(
            clearedBlocks(dialog.imageLabel()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), false)
                .isEmpty())
            << c.name;
    }
}

TEST_F(PasteImageDialogTest, OkWritesTheEditedImageAsAPngElementInThePrivateFolder)
{
    struct Case
    {
        const char *name;
        QString field;
        QString prefix;
        QList<int> clickedBlocks;
        QList<int> cleared;
    };
    // The field is trimmed, and an empty result falls back to "Img". Separators become
    // underscores, so "../x/y" gives ".._x_y" and can't lead out of the private folder.
    const QList<Case> cases = {
        {"no click", QStringLiteral("logo"), QStringLiteral("logo"), {}, {}},
        {"after clicks", QStringLiteral(" logo "), QStringLiteral("logo"), {0, 5}, {0, 1, 4, 5}},
        {"empty field", QString(), QStringLiteral("Img"), {}, {}},
        {"blank field", QStringLiteral("   "), QStringLiteral("Img"), {}, {}},
        {"a path in the field", QStringLiteral("../x/y"), QStringLiteral(".._x_y"), {}, {}},
        {"one letter", QStringLiteral("a"), QStringLiteral("a"), {}, {}},
    };
    for (const Case &c : cases) {
        PasteImageDialog dialog(blocks(), nullptr);
        dialog.show();
        dialog.fileNameField()->setText(c.field);
        for (int block : c.clickedBlocks)
            clickBlock(dialog, block);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.getStatus(), 0) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        const std::shared_ptr<XImage> element = dialog.getImageElement();
        ASSERT_TRUE(element) << c.name;
        // The element is placed at (30, 30) and takes the size of the picture, 60 x 10.
        EXPECT_EQ(element->getBounds2D(), QRectF(30, 30, 60, 10)) << c.name;
        EXPECT_EQ(element->getStrokeOpacity(), 0.0f) << c.name;

        const QFileInfo file(fileOf(*element));
        EXPECT_TRUE(PrivateTempDir::contains(file.absoluteFilePath())) << c.name;
        // Stricter than the check above: the file must lie directly in the private folder, not in
        // a folder below it.
        EXPECT_EQ(file.absolutePath(), QDir(PrivateTempDir::path()).absolutePath()) << c.name;
        // Only the start and the end of the name are fixed; the characters between them are left
        // open.
        EXPECT_TRUE(file.fileName().startsWith(c.prefix)) << c.name << ": " << file.fileName().toStdString();
        EXPECT_TRUE(file.fileName().endsWith(QStringLiteral(".png"))) << c.name;
        EXPECT_FALSE(file.fileName().contains(u'/') || file.fileName().contains(u'\\')) << c.name;
        // Reading the file back tests what was stored. PNG keeps colour and alpha apart, so
        // cleared pixels must still have their colours, and the conversion gives clearedBlocks()
        // the format it demands.
        const QImage decoded = QImage(file.absoluteFilePath()).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(clearedBlocks(decoded), c.cleared) << c.name;
    }
    EXPECT_TRUE(log->records.isEmpty());
}

TEST_F(PasteImageDialogTest, TheTransparifyFormNamesTheFileAfterTheElementsFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(blocks().save(path, "PNG"));
    XImage element(path);
    const XImage::ImageHandle shown = element.getImage();
    ASSERT_TRUE(shown);
    // QImage copies share pixels until one is written to, so this copy keeps the old ones even if
    // the element's image is painted on later.
    const QImage before = *shown;

    PasteImageDialog dialog(element, nullptr);
    dialog.show();
    clickBlock(dialog, 0);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    ASSERT_EQ(dialog.getStatus(), 0);
    const std::shared_ptr<XImage> made = dialog.getImageElement();
    ASSERT_TRUE(made);
    const QFileInfo file(fileOf(*made));
    // The whole file name serves as prefix, extension included, so the new name has ".png" in its
    // middle and again at its end.
    EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("photo.png"))) << file.fileName().toStdString();
    EXPECT_TRUE(PrivateTempDir::contains(file.absoluteFilePath()));
    EXPECT_EQ(clearedBlocks(QImage(file.absoluteFilePath()).convertToFormat(QImage::Format_ARGB32)),
              (QList<int>{0, 1, 4}));
    // Compares the handles, so replacing the image by an equal one would fail too; the next check
    // covers edits in place.
    EXPECT_EQ(element.getImage(), shown) << "the element keeps its image";
    EXPECT_EQ(*shown, before) << "whose pixels stay as they were";
}

TEST_F(PasteImageDialogTest, EveryWayOfClosingWithoutOkLeavesNothingBehind)
{
    struct Case
    {
        const char *name;
        std::function<void(PasteImageDialog &)> close;
    };
    const QList<Case> cases = {
        {"Cancel", [](PasteImageDialog &d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); }},
        {"close box", [](PasteImageDialog &d) { d.close(); }},
        {"Escape", [](PasteImageDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const Case &c : cases) {
        // Taken before the dialog exists, so a file written at any point of its life shows up in
        // the comparison below.
        const QStringList before = privateFiles();
        const QImage given = blocks();
        PasteImageDialog dialog(given, nullptr);
        dialog.show();
        // The clicks leave edits pending, so each way of closing has something to discard.
        clickBlock(dialog, 0);
        clickBlock(dialog, 5);
        clickBlock(dialog, 3);
        c.close(dialog);
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        EXPECT_EQ(dialog.getStatus(), -1) << c.name;
        EXPECT_FALSE(dialog.getImageElement()) << c.name;
        EXPECT_EQ(privateFiles(), before) << c.name;
        EXPECT_EQ(given, blocks()) << c.name;
    }
}

TEST_F(PasteImageDialogTest, AFileThatCannotBeWrittenIsReportedAndMakesNoElement)
{
    // breakIt returns whether the obstacle is really in place, and mend removes it. Both act on
    // the whole process or the shared private folder, so a breakIt without its mend would disturb
    // later tests.
    struct Case
    {
        const char *name;
        std::function<bool()> breakIt;
        std::function<void()> mend;
    };
    const QString folder = PrivateTempDir::path();
    ASSERT_FALSE(folder.isEmpty());
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit saved = limit;
    const QList<Case> cases = {
        {"a read-only folder",
         [&] {
             // Permissions do not hold back the superuser.
             return geteuid() != 0 && QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
         },
         [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }},
        {"a file that cannot grow",
         [&] {
             // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored,
             // it lets the write fail with an error that the dialog can report.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit none = saved;
             // Only the soft limit drops to 0. The hard limit stays, so a process without
             // privileges may raise the soft one again in mend.
             none.rlim_cur = 0;
             return setrlimit(RLIMIT_FSIZE, &none) == 0;
         },
         [&] {
             // The limit goes back before the signal does; in the other order a write in between
             // would end the process.
             setrlimit(RLIMIT_FSIZE, &saved);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    int tried = 0;
    for (const Case &c : cases) {
        log->records.clear();
        const QStringList before = privateFiles();
        PasteImageDialog dialog(blocks(), nullptr);
        dialog.show();
        dialog.fileNameField()->setText(QStringLiteral("logo"));
        // Broken only after the dialog is set up, so that the write on OK is the step that fails.
        const bool broken = c.breakIt();
        if (!broken) {
            // A breakIt that failed may have done part of its work, such as ignoring the signal,
            // so mend runs here too.
            c.mend();
            continue;
        }
        ++tried;
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        // Mended before the checks, because a failing ASSERT returns from the test at once and
        // would leave the obstacle in place.
        c.mend();
        // A failed write ends like a cancel, with -1 and no element, although OK was pressed.
        EXPECT_EQ(dialog.getStatus(), -1) << c.name;
        EXPECT_FALSE(dialog.getImageElement()) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        ASSERT_EQ(log->records.size(), 1) << c.name;
        EXPECT_FALSE(log->records.first().question);
        EXPECT_EQ(log->records.first().text, QStringLiteral("Paste from clipboard failed.")) << c.name;
        EXPECT_EQ(privateFiles(), before) << c.name;
    }
    // The superuser skips the read-only case, so this makes sure that at least one obstacle was
    // really tested.
    EXPECT_GT(tried, 0);
}

TEST(PasteImageDialogPrefix, KeepsSafeCharactersOnly)
{
    EXPECT_EQ(PasteImageDialog::filePrefix(QStringLiteral("logo-1_a.b")), QStringLiteral("logo-1_a.b"));
    // Each replaced character gives one underscore, with no merging: the colon and the "é" at the
    // end become two. Letters outside ASCII count as unsafe, while dots stay.
    EXPECT_EQ(PasteImageDialog::filePrefix(QStringLiteral("../x\\y z:é")), QStringLiteral(".._x_y_z__"));
    // Long names are cut: 100 characters become 64.
    EXPECT_EQ(PasteImageDialog::filePrefix(QString(100, u'q')).size(), 64);
}
