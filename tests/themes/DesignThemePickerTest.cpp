/*
 * Runs the theme picker against real files in a temporary folder and against documents built in
 * memory. A test typically installs a document as the working canvas frame with show(), builds a
 * picker over two folders, feeds it themes, and then reads back the name list, the preview or the
 * document. Snapshot holds the background state of a document as one value, so that applying,
 * undoing and redoing can be compared whole. Answers to questions come from a scripted prompter,
 * which has to be installed before the picker call that asks. The fixture keeps a single frame, so
 * a test that shows several documents takes the old one down first.
 */
#include "ArchiveStateScope.h"
#include "ScriptedPrompter.h"

#include "fileIO/ThemeFileWriter.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/DesignThemePicker.h"
#include "gui/LayerBrowser.h"
#include "page/PageBackground.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ShapeOrigin.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtomBackground.h"
#include "xundo/UndoAtomBackgroundTheme.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomDesignTheme.h"
#include "xundo/UndoAtomPageColor.h"
#include "xundo/UndoManager.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

XComponentPtr rectangle(double x, double y, double w, double h)
{
    auto shape = std::make_shared<XShape>();
    // The same four numbers go in as outline and as origin; changing one call alone would leave
    // the shape at odds with its origin.
    shape->setShape(ShapeBuilder::rectangle(x, y, w, h), ShapeOrigin::rectangle(x, y, w, h));
    shape->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(20, 140, 10)));
    return shape;
}

// A theme background of the size with a colour.
PageBackgroundPtr themeOf(const QSize &size, const QColor &color)
{
    auto page = std::make_shared<SlideModel>(size);
    page->setBackgroundColor(color);
    // Half the width and half the height cover the top left quarter, 408 x 528 on an 816 x 1056
    // page, so the page colour stays visible around it.
    page->addElement(rectangle(0, 0, size.width() / 2.0, size.height() / 2.0));
    // A new object comes back on each call, so two themes of equal size and colour still differ
    // when compared as pointers.
    return std::make_shared<PageBackground>(*page->clone());
}

// The background state of a document at one moment. Backgrounds are kept and compared as pointers,
// so equality asks for the very same objects and not for lookalikes; positions and colours compare
// by value.
struct Snapshot
{
    QList<PageBackgroundPainterPtr> backgrounds;
    QList<int> positions;
    QList<QColor> colors;
    PageBackgroundPainterPtr templateBackground;
    int templatePosition = 0;
    QColor templateColor;

    static Snapshot of(const PresentationModel &p)
    {
        Snapshot s;
        // All three lists grow together in page order, so index i means page i in each of them.
        for (const SlideModelPtr &page : p.getPages()) {
            s.backgrounds.append(page->getBackground());
            s.positions.append(page->getBackgroundPosition());
            s.colors.append(page->getBackgroundColor());
        }
        s.templateBackground = p.getDefaultBackground();
        s.templatePosition = p.getDefaultBackgroundPosition();
        s.templateColor = p.getDefaultBackgroundColor();
        return s;
    }
    // Compares member by member, list lengths included. A field added to the struct joins the
    // comparison by itself, but of() has to fill it.
    bool operator==(const Snapshot &) const = default;
};

// Members are destroyed after the destructor body, so the frame is deleted while the owner, the
// archive state and the temporary folder still exist.
class DesignThemePickerTest : public ::testing::Test
{
protected:
    DesignThemePickerTest()
    {
        // Starts with an empty script; a test that expects a question or a file choice installs
        // its own just before the call.
        log = ScriptedPrompter::installWith({});
        // Only these two folders are made. Tests that pass other names, such as x and y, rely on
        // missing folders adding no rows.
        QDir(dir.path()).mkpath(QStringLiteral("builtin"));
        QDir(dir.path()).mkpath(QStringLiteral("user"));
    }
    ~DesignThemePickerTest() override
    {
        // The editor has to let go of the frame before it is deleted, or it would keep a dangling
        // pointer.
        CanvasEditor::getInstance()->setWorkingCanvasFrame(nullptr);
        // The pointer is null when no document was shown or a loop has already cleaned up;
        // deleting null does nothing.
        delete frame;
    }

    // Only joins the strings; a subfolder in the name is not created.
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    // A shown document of `count` pages of the size, each with a blue-ish
    // background of its own and a template background.
    PresentationModelPtr show(int count, const QSize &size)
    {
        auto presentation = std::make_shared<PresentationModel>();
        SlideModelList pages;
        for (int i = 0; i < count; ++i) {
            auto page = std::make_shared<SlideModel>(size);
            // The blue value runs with the page, 100 for page 0 and 102 for page 2, and each page
            // gets its own background object, so a mix-up between pages shows in a snapshot.
            page->setBackground(themeOf(size, QColor(0, 0, 100 + i)));
            page->setBackgroundPosition(PageBackground::NONE);
            pages.append(page);
        }
        presentation->setPages(pages);
        presentation->setDefaultBackground(themeOf(size, QColor(9, 9, 9)));
        // Overwrites the member without deleting an earlier frame. Before a second call the old
        // frame must be detached from the editor and deleted.
        frame = new CanvasInternalFrame(presentation);
        // applyTheme() takes a scope but no document, so this step decides which document it
        // edits.
        CanvasEditor::getInstance()->setWorkingCanvasFrame(frame);
        return presentation;
    }

    ApplicationOwner owner;
    PrompterRestorer restorer;
    // Belongs to the script installed last; each new installWith() result replaces it.
    std::shared_ptr<ScriptedPrompter::Log> log;
    testsupport::ArchiveStateScope state;
    QTemporaryDir dir;
    // Owned by the fixture, and null while no document is shown.
    CanvasInternalFrame *frame = nullptr;
};

TEST_F(DesignThemePickerTest, ListsBothFoldersWithUniqueNames)
{
    ThemeFileWriter writer;
    auto page = std::make_shared<SlideModel>(QSize(816, 1056));
    ASSERT_TRUE(writer.writeThemeFile(QString(), path(QStringLiteral("builtin/Ocean.zdqa")), *page));
    // A byte copy under the same name in the second folder forces the clash: one row keeps
    // "Ocean", the next becomes "Ocean[1]". The extension is not part of the name.
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("builtin/Ocean.zdqa")), path(QStringLiteral("user/Ocean.zdqa"))));
    DesignThemePicker picker(nullptr, path(QStringLiteral("builtin")), path(QStringLiteral("user")));
    EXPECT_EQ(picker.names(), (QStringList{QStringLiteral("BLANK"), QStringLiteral("Ocean"), QStringLiteral("Ocean[1]")}));

    // Missing folders are no error; the BLANK row is there regardless.
    DesignThemePicker none(nullptr, path(QStringLiteral("nothing1")), path(QStringLiteral("nothing2")));
    EXPECT_EQ(none.names(), QStringList{QStringLiteral("BLANK")});
}

TEST_F(DesignThemePickerTest, PreviewGuessesThePosition)
{
    // The guess follows size first and proportions second. 800 x 1000 is nearly the page size and
    // is centred. 600 x 800 is clearly smaller, but its ratio of 0.75 is close to the page's 0.77,
    // so it is stretched. 400 x 1056 has a ratio of 0.38, and an 816 x 1056 theme on a page twice
    // as wide also differs in shape, so both are tiled.
    const struct
    {
        QSize page;
        QSize theme;
        QString expected;
    } cases[] = {
        {QSize(816, 1056), QSize(816, 1056), QStringLiteral("center")},
        {QSize(816, 1056), QSize(800, 1000), QStringLiteral("center")},
        {QSize(816, 1056), QSize(600, 800), QStringLiteral("stretch")},
        {QSize(816, 1056), QSize(400, 1056), QStringLiteral("tile")},
        {QSize(1632, 1056), QSize(816, 1056), QStringLiteral("tile")},
    };
    for (const auto &c : cases) {
        const PresentationModelPtr presentation = show(1, c.page);
        presentation->setFile(path(QStringLiteral("deck.zdqa")));
        DesignThemePicker picker(nullptr, path(QStringLiteral("x")), path(QStringLiteral("y")));
        // Must come before the backgrounds are added. The page's background is the last row added
        // and becomes the current one, so the combo box shows the guess for this theme and not for
        // the template.
        presentation->getPages()[0]->setBackground(themeOf(c.theme, Qt::red));
        picker.addPresentationBackgrounds(presentation);
        EXPECT_EQ(picker.positionCombo()->currentText(), c.expected) << c.theme.width() << "x" << c.theme.height();
        // Ties the text to the index in both directions: index 2 is "center", and no other
        // expected text may sit there.
        EXPECT_EQ(picker.positionCombo()->currentIndex() == 2, c.expected == QStringLiteral("center"));
        EXPECT_FALSE(picker.preview()->pixmap().isNull());
        picker.showPreview(QStringLiteral("BLANK"));
        EXPECT_EQ(picker.preview()->text(), QStringLiteral("Blank"));
        // A label shows either text or a pixmap, so the earlier thumbnail must be gone once the
        // text is set.
        EXPECT_TRUE(picker.preview()->pixmap().isNull());
        CanvasEditor::getInstance()->setWorkingCanvasFrame(nullptr);
        delete frame;
        // Cleared so that neither the next round nor the destructor deletes the same frame twice.
        frame = nullptr;
    }
}

TEST_F(DesignThemePickerTest, DamagedThemeFileShowsNoThumbnail)
{
    QFile bad(path(QStringLiteral("user/Broken.zdqa")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a zip");
    bad.close();
    // Built after the file is written, because the folders are listed in the constructor.
    DesignThemePicker picker(nullptr, path(QStringLiteral("builtin")), path(QStringLiteral("user")));
    // Row 0 is BLANK, so row 1 is the broken file. It is listed like any other, and the damage
    // only shows once its thumbnail is wanted.
    picker.nameList()->setCurrentRow(1);
    EXPECT_EQ(picker.preview()->text(), QStringLiteral("No thumbnail"));
    show(2, QSize(816, 1056));
    const Snapshot before = Snapshot::of(*CanvasEditor::getInstance()->getWorkingCanvasFrame()->getPresentation());
    // Scope 0 reaches every page and the template, so the snapshot would reveal a change anywhere.
    picker.applyTheme(0);
    EXPECT_TRUE(Snapshot::of(*frame->getPresentation()) == before) << "an unreadable theme changes nothing";
}

TEST_F(DesignThemePickerTest, PresentationBackgroundsAreListedOnce)
{
    const PresentationModelPtr deck = show(3, QSize(816, 1056));
    deck->setFile(path(QStringLiteral("deck.zdqa")));
    // A page without a background gets no row, yet the numbering keeps the page index: the rows
    // are page.0 and page.2, with no page.1.
    deck->getPages()[1]->setBackground(nullptr);
    DesignThemePicker picker(nullptr, path(QStringLiteral("x")), path(QStringLiteral("y")));
    picker.addPresentationBackgrounds(deck);
    EXPECT_EQ(picker.names(), (QStringList{QStringLiteral("BLANK"), QStringLiteral("deck"),
                                           QStringLiteral("deck.master.bgtheme"), QStringLiteral("deck.page.0.bgtheme"),
                                           QStringLiteral("deck.page.2.bgtheme")}));
    // Adding backgrounds leaves the last added row current; other tests use this to choose the
    // theme that applyTheme() takes.
    EXPECT_EQ(picker.nameList()->currentItem()->text(), QStringLiteral("deck.page.2.bgtheme"));
    auto again = std::make_shared<PresentationModel>();
    // Sharing the pages and the template means sharing the background objects. The picker already
    // lists those, so only the row for the document itself is new, renamed "deck[1]" because
    // "deck" is taken.
    again->setPages(deck->getPages());
    again->setDefaultBackground(deck->getDefaultBackground());
    again->setFile(path(QStringLiteral("other/deck.zdqa")));
    picker.addPresentationBackgrounds(again);
    // Skips the five rows checked above.
    EXPECT_EQ(picker.names().mid(5), QStringList{QStringLiteral("deck[1]")});
}

TEST_F(DesignThemePickerTest, ApplyingIsOneUndoableEditPerScope)
{
    using Kinds = QList<const char *>;
    // The lists compare these names as pointers and not as text, so both sides must take them from
    // typeid.
    const char *color = typeid(UndoAtomPageColor).name();
    const char *pageTheme = typeid(UndoAtomBackgroundTheme).name();
    const char *templateColor = typeid(UndoAtomBackground).name();
    const char *templateTheme = typeid(UndoAtomDesignTheme).name();
    // With page index 2 current, scope 0 means all pages and the template, 1 the current page
    // alone, 2 the current page and the template, 3 the indexes 1 and 3 with the template, and 4
    // the indexes 0 and 2 with the template. Within the edit the colour comes before the theme for
    // each page, and the template pair comes last.
    const struct
    {
        int scope;
        QList<int> changed;
        bool templateChanged;
        Kinds order;
    } cases[] = {
        {0, {0, 1, 2, 3}, true, {color, pageTheme, color, pageTheme, color, pageTheme, color, pageTheme, templateColor, templateTheme}},
        {1, {2}, false, {color, pageTheme}},
        {2, {2}, true, {color, pageTheme, templateColor, templateTheme}},
        {3, {1, 3}, true, {color, pageTheme, color, pageTheme, templateColor, templateTheme}},
        {4, {0, 2}, true, {color, pageTheme, color, pageTheme, templateColor, templateTheme}},
    };
    for (const auto &c : cases) {
        const PresentationModelPtr deck = show(4, QSize(816, 1056));
        // Not the first page, so a scope that wrongly took page 0 for the current one would fail.
        deck->setCurrentIndex(2);
        deck->setFile(path(QStringLiteral("deck.zdqa")));
        DesignThemePicker picker(nullptr, path(QStringLiteral("x")), path(QStringLiteral("y")));
        // A theme of its own, entered by opening a second document.
        auto source = std::make_shared<PresentationModel>();
        auto sourcePage = std::make_shared<SlideModel>(QSize(816, 1056));
        sourcePage->setBackground(themeOf(QSize(816, 1056), QColor(250, 0, 0)));
        source->setPages({sourcePage});
        source->setFile(path(QStringLiteral("waves.zdqa")));
        // The source is never shown. Its page background ends up as the current row and is
        // therefore what gets applied to the deck.
        picker.addPresentationBackgrounds(source);
        const Snapshot before = Snapshot::of(*deck);
        picker.applyTheme(c.scope);
        const Snapshot after = Snapshot::of(*deck);
        for (int i = 0; i < 4; ++i) {
            const bool changed = c.changed.contains(i);
            // Compares pointers: a changed page shares the background object of the source page
            // and does not get a copy.
            EXPECT_EQ(after.backgrounds[i] == sourcePage->getBackground(), changed) << c.scope << " page " << i;
            // The source page's own colour was never set, so this red can only come from the
            // theme.
            EXPECT_EQ(after.colors[i] == QColor(250, 0, 0), changed) << c.scope << " page " << i;
        }
        EXPECT_EQ(after.templateBackground == sourcePage->getBackground(), c.templateChanged) << c.scope;
        // On an empty list the index is -1, for which value() gives a null pointer, so the
        // assertion below reports the failure instead of the test crashing.
        const auto edit = std::dynamic_pointer_cast<UndoAtomCompound>(frame->getUndoManager()->getUndoList().value(frame->getUndoManager()->getUndoList().size() - 1));
        ASSERT_TRUE(edit) << c.scope;
        EXPECT_EQ(edit->getPresentationName(), QStringLiteral("Background Theme"));
        Kinds kinds;
        for (const UndoAtomPtr &atom : edit->getAtoms())
            kinds.append(typeid(*atom).name());
        EXPECT_EQ(kinds, c.order) << c.scope;
        // A single undo has to take back all pages and the template, which works because the atoms
        // sit in one compound.
        frame->getUndoManager()->undo();
        EXPECT_TRUE(Snapshot::of(*deck) == before) << "undo restores all, scope " << c.scope;
        frame->getUndoManager()->redo();
        EXPECT_TRUE(Snapshot::of(*deck) == after) << "redo reapplies, scope " << c.scope;
        CanvasEditor::getInstance()->setWorkingCanvasFrame(nullptr);
        delete frame;
        frame = nullptr;
    }
}

TEST_F(DesignThemePickerTest, BlankClearsEveryBackground)
{
    const PresentationModelPtr deck = show(3, QSize(816, 1056));
    DesignThemePicker picker(nullptr, path(QStringLiteral("x")), path(QStringLiteral("y")));
    // Choosing BLANK is an edit like any other: it removes the backgrounds of all pages and of the
    // template and marks the document as modified.
    picker.nameList()->setCurrentRow(0);
    picker.applyTheme(0);
    for (const SlideModelPtr &page : deck->getPages())
        EXPECT_FALSE(page->getBackground());
    EXPECT_FALSE(deck->getDefaultBackground());
    EXPECT_TRUE(frame->isDocumentModified());
}

TEST_F(DesignThemePickerTest, DeletingAUserFile)
{
    ThemeFileWriter writer;
    auto page = std::make_shared<SlideModel>(QSize(816, 1056));
    ASSERT_TRUE(writer.writeThemeFile(QString(), path(QStringLiteral("user/Ocean.zdqa")), *page));
    DesignThemePicker picker(nullptr, path(QStringLiteral("builtin")), path(QStringLiteral("user")));
    picker.nameList()->setCurrentRow(1);
    // Replaces the empty script before the call, since deleteTheme() asks first and goes on only
    // with an answer to hand.
    log = ScriptedPrompter::installWith({Prompter::Answer::Yes});
    picker.deleteTheme();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("user/Ocean.zdqa"))));
    EXPECT_EQ(picker.names(), QStringList{QStringLiteral("BLANK")});
    // constFirst() needs a non-empty list, so this check has to end the test early.
    ASSERT_FALSE(log->records.isEmpty());
    EXPECT_EQ(log->records.constFirst().text,
              QStringLiteral("Are you sure you want to delete background theme file \"Ocean\"?"));
}

TEST_F(DesignThemePickerTest, CreatingFromThePageListsWhatWasWritten)
{
    const PresentationModelPtr deck = show(1, QSize(816, 1056));
    deck->getPages()[0]->addElement(rectangle(10, 10, 100, 100));
    DesignThemePicker picker(nullptr, path(QStringLiteral("x")), path(QStringLiteral("y")));
    const QString file = path(QStringLiteral("Made.zdqa"));
    // The second list scripts the file choice. The path lies outside both theme folders, so the
    // new row comes from the creation itself and not from a folder listing.
    log = ScriptedPrompter::installWith({Prompter::Answer::No}, {{true, file}});
    picker.createThemeFromPage();
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(picker.names().value(1), QStringLiteral("Made"));
    const PageBackgroundPtr theme = picker.writer().loadTheme(file);
    ASSERT_TRUE(theme);
    // Different pointers, so later edits to the page's rectangle do not reach into the theme.
    EXPECT_NE(theme->getElement(), deck->getPages()[0]->getElements().constFirst()) << "the theme holds copies";

    // A folder that cannot take the file: a message, nothing listed.
    log = ScriptedPrompter::installWith({Prompter::Answer::No}, {{true, path(QStringLiteral("none/Lost.zdqa"))}});
    picker.createThemeFromPage();
    // Still BLANK and "Made"; a row for the failed file would make it three.
    EXPECT_EQ(picker.names().size(), 2);
}

TEST_F(DesignThemePickerTest, ImportingAPictureAndAThemeFile)
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    // One flat colour, so the pixel in the middle of the preview is the same however the picture
    // is scaled.
    picture.fill(QColor(0, 200, 0));
    ASSERT_TRUE(picture.save(path(QStringLiteral("leaf.png"))));
    DesignThemePicker picker(nullptr, path(QStringLiteral("x")), path(QStringLiteral("y")));
    QLabel message;
    LayerBrowser::setMessageLabel(&message);
    log = ScriptedPrompter::installWith({Prompter::Answer::No}, {{true, path(QStringLiteral("leaf.png"))}});
    picker.importThemeFile();
    EXPECT_EQ(picker.names().value(1), QStringLiteral("leaf"));
    const QImage shown = picker.preview()->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(0, 200, 0));

    ThemeFileWriter writer;
    ASSERT_TRUE(writer.writeThemeFile(QString(), path(QStringLiteral("Ocean.zdqa")),
                                      SlideModel(QSize(816, 1056))));
    for (int i = 0; i < 2; ++i) {
        // Each script holds one file choice, so it is installed anew for both rounds. The first
        // round adds "Ocean" and the second only sets the message.
        log = ScriptedPrompter::installWith({Prompter::Answer::No}, {{true, path(QStringLiteral("Ocean.zdqa"))}});
        picker.importThemeFile();
    }
    EXPECT_EQ(picker.names().mid(2), QStringList{QStringLiteral("Ocean")});
    EXPECT_EQ(message.text(), QStringLiteral("The theme file is already on the list."));
    // The label is a local variable, so the browser has to drop its pointer before the label goes
    // out of scope.
    LayerBrowser::setMessageLabel(nullptr);
}

TEST(ThemeNames, TypedNamesBecomeOneSafeComponent)
{
    // Separators and control characters are dropped, not replaced, and leading dots go too:
    // "../evil" loses the slash, then the two dots, and leaves "evil". A name made only of dots
    // ends up empty, and 150 characters are cut to 100.
    const struct
    {
        QString typed;
        QString expected;
    } cases[] = {
        {QStringLiteral("../evil"), QStringLiteral("evil")},
        {QStringLiteral("a/b\\c"), QStringLiteral("abc")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden")},
        {QStringLiteral(".."), QString()},
        {QStringLiteral("x\ty"), QStringLiteral("xy")},
        {QString(150, u'n'), QString(100, u'n')},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DesignThemePicker::safeThemeName(c.typed), c.expected) << c.typed.toStdString();
}

} // namespace
