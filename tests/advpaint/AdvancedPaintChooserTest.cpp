/*
 * Drives real chooser widgets with simulated mouse input and checks the palette, the current
 * record, the current paint and the change notices. Each test first points the library home at a
 * temporary folder, with or without textures, and then builds a chooser through ChooserFixture or
 * reaches one through a ColorChooserDialog. Many checks compare shared pointers: an edit has to
 * produce a new paint, while paints made earlier and the palette entries stay as they were. Where
 * a prompt would open, a scripted prompter supplies the answers in order.
 */
#include "ScriptedPrompter.h"

#include "gui/ApplicationOwner.h"
#include "gui/FileChooserFactory.h"
#include "gui/PatternPaintOffer.h"
#include "gui/dialog/AdvancedPaintChooserComponent.h"
#include "gui/dialog/AdvancedPaintPaintDemoPanel.h"
#include "gui/dialog/ColorChooserDialog.h"
#include "gui/dialog/PaintPickerButton.h"
#include "gui/dialog/PredefinedPatternPanel.h"
#include "paint/ColorPaintAgent.h"
#include "paint/ImagePaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "paint/PredefinedPatternGeometry.h"
#include "paint/PredefinedXPatternPaintParam.h"
#include "paint/XPatternPaintAgent.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A program home whose library holds the given texture files, or none.
struct LibraryHome
{
    QTemporaryDir home;

    // The library home is static state read by the chooser, so a LibraryHome must be declared
    // before the chooser or dialog that is to use it.
    explicit LibraryHome(bool withTextures = false)
    {
        AdvancedPaintChooserComponent::setLibraryHome(home.path());
        if (withTextures)
            fillTextures();
    }
    // The body runs before the temporary folder is deleted, so the static home does not go on
    // naming a folder that is gone. A chooser declared after this object is destroyed before it.
    ~LibraryHome() { AdvancedPaintChooserComponent::setLibraryHome(QString()); }
    LibraryHome(const LibraryHome &) = delete;
    LibraryHome &operator=(const LibraryHome &) = delete;

    QString textures() const { return home.filePath(QStringLiteral("library/textures")); }

    // Sixteen small images a.png ... p.png and a big.png one byte over the
    // limit, written in an order that is not the name order.
    void fillTextures()
    {
        QDir().mkpath(textures());
        // Counting down from p to a writes the files in reverse, so a palette filled in order of
        // creation would fail the name order check.
        for (char name = 'p'; name >= 'a'; --name) {
            QImage image(6, 6, QImage::Format_ARGB32);
            // The red part runs from 0 for a.png to 150 for p.png, which gives each image a colour
            // of its own.
            image.fill(QColor(10 * (name - 'a'), 100, 200));
            // The ASSERT macros return from a void function, which is why this code cannot stand
            // in the constructor. A failure leaves this helper but does not end the test by
            // itself.
            ASSERT_TRUE(image.save(QDir(textures()).filePath(QStringLiteral("%1.png").arg(QChar(name)))));
        }
        QImage image(6, 6, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString big = QDir(textures()).filePath(QStringLiteral("big.png"));
        ASSERT_TRUE(image.save(big));
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::Append));
        // The file already holds the saved image, so the padding is the limit plus one minus that
        // size. The zeros follow the image data, which stays unchanged; only the length sets this
        // file apart.
        file.write(QByteArray(int(AdvancedPaintChooserComponent::MAX_TEXTURE_BYTES + 1 - file.size()), '\0'));
        // Closing flushes the padding to disk, so the size read next from the file system includes
        // it.
        file.close();
        ASSERT_EQ(QFileInfo(big).size(), AdvancedPaintChooserComponent::MAX_TEXTURE_BYTES + 1);
        // A folder with an image suffix checks that the palette takes files and not just matching
        // names. By name it belongs near a.png, so it would show up among the first fifteen if it
        // were accepted.
        QDir().mkpath(QDir(textures()).filePath(QStringLiteral("a-folder.png")));
    }
};

// A shown chooser with a spy on its notices, plus shortcuts for clicking entries and reading the
// current record as a certain type.
struct ChooserFixture
{
    AdvancedPaintChooserComponent chooser;
    // Declared after the chooser because it connects to it, and members are initialised in order
    // of declaration. Notices sent from within the chooser's constructor would therefore not be
    // counted.
    QSignalSpy notices{&chooser, &AdvancedPaintSource::advancePaintAgentChanged};

    ChooserFixture()
    {
        chooser.show();
        // An EXPECT, because ASSERT cannot be used in a constructor. The wait lets the window
        // appear before simulated clicks are sent to it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    }
    // Asks the palette anew on each call, so an index refers to the entries as they are after
    // additions and removals.
    QList<PaintPickerButton *> entries() const { return chooser.palette()->entries(); }
    PaintPickerButton *entry(int index) const { return entries().at(index); }
    void click(int index) { QTest::mouseClick(entry(index), Qt::LeftButton); }
    const XPatternPaintParam *pattern() const
    {
        // Null when the current record is not a pattern. The chooser's record owns the object, so
        // the pointer should be fetched again after an edit instead of being kept.
        return dynamic_cast<const XPatternPaintParam *>(chooser.getCurrentRecord().get());
    }
    const PredefinedXPatternPaintParam *linePattern() const
    {
        // Narrower than pattern(): a texture or an object pattern gives null here, while a line
        // pattern passes both casts.
        return dynamic_cast<const PredefinedXPatternPaintParam *>(chooser.getCurrentRecord().get());
    }
    // line toggle, background toggle, line style button, spinner
    QList<bool> controls() const
    {
        return {chooser.lineToggle()->isEnabled(), chooser.backgroundToggle()->isEnabled(),
                chooser.lineStyleButton()->isEnabled(), chooser.spacingSpinner()->isEnabled()};
    }
};

QString imageFileOf(const PaintPickerButton *button)
{
    // The casts let a button with another kind of record give an empty name, so a wrong entry
    // shows up as a failed comparison and not as a crash.
    const auto *pattern = dynamic_cast<const XPatternPaintParam *>(button->getRecord().get());
    const auto *image = pattern != nullptr ? dynamic_cast<const XImage *>(pattern->getContent().get()) : nullptr;
    return image != nullptr ? QFileInfo(image->getImageRef()).fileName() : QString();
}

QColor colorOf(const PaintAgentPtr &paint)
{
    // A null paint or one of another kind gives an invalid colour, which differs from the real
    // colours the tests expect.
    const auto *color = dynamic_cast<const ColorPaintAgent *>(paint.get());
    return color != nullptr ? color->getColor() : QColor();
}

const XComponentPtr &contentOf(const PaintAgentPtr &paint)
{
    // Static because the function returns a reference, which must stay valid after the return when
    // there is no pattern.
    static const XComponentPtr none;
    const auto *pattern = dynamic_cast<const XPatternPaintAgent *>(paint.get());
    return pattern != nullptr ? pattern->getContent() : none;
}

// Expected results of controls(), in its order. A line pattern turns on all four, a texture or
// object pattern leaves out the spacing spinner, and a plain image paint turns on none.
const QList<bool> allOn{true, true, true, true};
const QList<bool> allOff{false, false, false, false};
const QList<bool> patternOn{true, true, true, false};

TEST(AdvancedPaintChooserTest, ThePaletteHoldsTheLinePatternsThenTheFirstFifteenSmallLibraryTextures)
{
    LibraryHome library(true);
    ChooserFixture f;
    const QList<PaintPickerButton *> entries = f.entries();
    ASSERT_EQ(entries.size(), 30);

    struct Line
    {
        int style;
        int spacing;
        // No value stands for a solid line.
        std::optional<QList<float>> dashes;
    };
    const std::optional<QList<float>> solid;
    const QList<float> d8{8.0f};
    const QList<float> d6{6.0f};
    // The rows are in palette order, so the row index is the entry index: entry 6 has style 3,
    // spacing 8 and a solid line, which is why a later test expects 8 in the spinner after
    // clicking it.
    const Line lines[] = {{0, 12, solid}, {0, 12, d8}, {1, 12, solid}, {1, 12, d8}, {2, 12, solid},
                          {2, 12, d8},    {3, 8, solid}, {3, 8, d6},   {4, 8, solid}, {4, 8, d6},
                          {5, 12, solid}, {5, 12, d6}, {5, 6, solid},  {6, 12, solid}, {7, 12, solid}};
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        const auto *record = dynamic_cast<const PredefinedXPatternPaintParam *>(entries.at(i)->getRecord().get());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getStyle(), lines[i].style);
        EXPECT_EQ(record->getSpacing(), lines[i].spacing);
        EXPECT_EQ(record->getLineStyle().getDashArray(), lines[i].dashes);
        // The width depends on the dashes: dashed patterns use 1, solid ones two thirds.
        EXPECT_FLOAT_EQ(record->getLineStyle().getWidth(), lines[i].dashes ? 1.0f : 0.666667f);
        EXPECT_TRUE(entries.at(i)->toolTip().isEmpty());
        EXPECT_EQ(entries.at(i)->size(), QSize(32, 32));
    }
    QStringList textures;
    // The library holds sixteen small images but just fifteen places follow the line patterns, so
    // p.png is left out. The oversized big.png would sort between b.png and c.png, and its absence
    // shows that the size limit works.
    for (int i = 15; i < 30; ++i) {
        textures << imageFileOf(entries.at(i));
        EXPECT_EQ(entries.at(i)->toolTip(), QStringLiteral("right click to remove"));
    }
    EXPECT_EQ(textures, QStringList({"a.png", "b.png", "c.png", "d.png", "e.png", "f.png", "g.png", "h.png",
                                     "i.png", "j.png", "k.png", "l.png", "m.png", "n.png", "o.png"}));
    // The last texture is current and selected; no notice at start.
    EXPECT_EQ(f.chooser.getCurrentRecord(), entries.last()->getRecord());
    EXPECT_TRUE(entries.last()->isChecked());
    EXPECT_EQ(f.chooser.paletteGroup()->checkedButton(), entries.last());
    ASSERT_NE(f.chooser.getCurrentPaint(), nullptr);
    EXPECT_EQ(f.chooser.getCurrentPaint()->getKind(), XPatternPaintAgent::kind());
    // Compares pointers, so the demo panel must show the very same paint object and not an equal
    // one.
    EXPECT_EQ(f.chooser.demo()->getPaint(), f.chooser.getCurrentPaint());
    EXPECT_EQ(f.controls(), patternOn);
    EXPECT_EQ(f.notices.count(), 0);
}

TEST(AdvancedPaintChooserTest, WithoutALibraryThereIsNoCurrentPaintAndTheDialogOffersNoTexture)
{
    LibraryHome library;
    ColorChooserDialog dialog;
    auto *chooser = qobject_cast<AdvancedPaintChooserComponent *>(dialog.advancedPaintChooser());
    ASSERT_NE(chooser, nullptr);
    // Without textures the fifteen line patterns remain, yet the chooser does not fall back to one
    // of them: paint, record and checked button are all null.
    EXPECT_EQ(chooser->palette()->entries().size(), 15);
    EXPECT_EQ(chooser->getCurrentPaint(), nullptr);
    EXPECT_EQ(chooser->getCurrentRecord(), nullptr);
    EXPECT_EQ(chooser->paletteGroup()->checkedButton(), nullptr);
    for (QWidget *control : std::initializer_list<QWidget *>{chooser->lineToggle(), chooser->backgroundToggle(),
                                                             chooser->lineStyleButton(), chooser->spacingSpinner()})
        EXPECT_FALSE(control->isEnabled());
    // The disabled controls still hold their starting values.
    EXPECT_TRUE(chooser->lineToggle()->isChecked());
    EXPECT_EQ(chooser->spacingSpinner()->value(), 12);
    EXPECT_FALSE(dialog.findChild<QPushButton *>(QStringLiteral("textureButton"))->isEnabled());
}

TEST(AdvancedPaintChooserTest, TheControlsFollowTheKindOfTheCurrentRecord)
{
    LibraryHome library(true);
    ChooserFixture f;
    struct Case
    {
        const char *name;
        std::function<void(ChooserFixture &)> act;
        QList<bool> controls;
        int spinner;
    };
    // The cases run in order on one chooser and carry state over. The spinner goes from 12 to 8
    // with the second case and then stays at 8, since neither the texture nor the image paint has
    // a spacing to show.
    const Case cases[] = {
        {"hatch 1", [](ChooserFixture &c) { c.click(0); }, allOn, 12},
        {"hatch 7", [](ChooserFixture &c) { c.click(6); }, allOn, 8},
        {"a texture", [](ChooserFixture &c) { c.click(20); }, patternOn, 8},
        {"an image paint record",
         [](ChooserFixture &c) {
             c.chooser.addPaint(std::make_shared<ImagePaintParam>(c.chooser.texturesFolder() + "/b.png", 1.0f));
         },
         allOff, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.act(f);
        EXPECT_EQ(f.controls(), c.controls);
        EXPECT_EQ(f.chooser.spacingSpinner()->value(), c.spinner);
        ASSERT_NE(f.chooser.getCurrentPaint(), nullptr);
        EXPECT_EQ(f.chooser.demo()->getPaint(), f.chooser.getCurrentPaint());
    }
    // Each click made a new current paint and told so; addPaint did not.
    EXPECT_EQ(f.notices.count(), 3);
    // The paint added by the last case joined the 30 entries from the start, and the next check
    // shows that it also became current.
    EXPECT_EQ(f.entries().size(), 31);
    EXPECT_EQ(f.chooser.getCurrentPaint()->getKind(), ImagePaintParam::kind());
    // The palette button of a line pattern is never its current record: the
    // entry keeps its own, a texture entry is itself current.
    f.click(0);
    EXPECT_NE(f.chooser.getCurrentRecord(), f.entry(0)->getRecord());
    f.click(20);
    EXPECT_EQ(f.chooser.getCurrentRecord(), f.entry(20)->getRecord());
}

TEST(AdvancedPaintChooserTest, ColoursGoToTheLinesOrTheBackgroundOfALinePatternAndNeverToATexture)
{
    LibraryHome library(true);
    ChooserFixture f;
    f.click(0);
    // Holding this pointer keeps the first paint alive, so it can be checked again after the
    // recolouring.
    const PaintAgentPtr clicked = f.chooser.getCurrentPaint();
    // Lines in black, on the white background.
    EXPECT_EQ(colorOf(contentOf(clicked)->getStrokePaint()), QColor(Qt::black));
    EXPECT_EQ(static_cast<const XPatternPaintAgent &>(*clicked).getBackground(), QColor(Qt::white));

    // Drops the notice of the click, so the count below belongs to applyColor() alone.
    f.notices.clear();
    f.chooser.applyColor(0.7f, Qt::red);
    EXPECT_EQ(colorOf(f.pattern()->getContent()->getStrokePaint()), QColor(Qt::red));
    EXPECT_FLOAT_EQ(f.pattern()->getContent()->getStrokeOpacity(), 0.7f);
    const PaintAgentPtr red = f.chooser.getCurrentPaint();
    // A new object is required, because whoever holds the earlier paint must not see its colour
    // change.
    EXPECT_NE(red, clicked);
    EXPECT_EQ(colorOf(contentOf(red)->getStrokePaint()), QColor(Qt::red));
    EXPECT_EQ(f.notices.count(), 1);
    // The paint made before, and the palette entry, are as they were.
    EXPECT_EQ(colorOf(contentOf(clicked)->getStrokePaint()), QColor(Qt::black));
    const auto *entry = dynamic_cast<const XPatternPaintParam *>(f.entry(0)->getRecord().get());
    EXPECT_EQ(colorOf(entry->getContent()->getStrokePaint()), QColor(Qt::black));

    // The two toggles exclude each other, and from here on colours go to the background.
    QTest::mouseClick(f.chooser.backgroundToggle(), Qt::LeftButton);
    ASSERT_TRUE(f.chooser.backgroundToggle()->isChecked());
    EXPECT_FALSE(f.chooser.lineToggle()->isChecked());
    struct Case
    {
        float opacity;
        QColor color;
        QColor background;
    };
    // The opacity becomes the alpha of the background: 0.5 times 255 is 127.5 and gives 128, while
    // 0.99 times 255 is 252.45 and gives 252. An invalid colour removes the background, whatever
    // the opacity.
    const Case cases[] = {
        {1.0f, Qt::green, QColor(0, 255, 0, 255)},
        {0.5f, Qt::green, QColor(0, 255, 0, 128)},
        {0.99f, Qt::blue, QColor(0, 0, 255, 252)},
        {0.3f, QColor(), QColor()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.opacity);
        // Keeping the old paint alive also makes the comparison below sound, since a new object
        // cannot then reuse its address.
        const PaintAgentPtr before = f.chooser.getCurrentPaint();
        f.chooser.applyColor(c.opacity, c.color);
        EXPECT_EQ(f.pattern()->getBackground(), c.background);
        EXPECT_NE(f.chooser.getCurrentPaint(), before);
        EXPECT_EQ(static_cast<const XPatternPaintAgent &>(*f.chooser.getCurrentPaint()).getBackground(),
                  c.background);
    }
    // The lines kept their colour.
    EXPECT_EQ(colorOf(f.pattern()->getContent()->getStrokePaint()), QColor(Qt::red));

    // A texture takes no colour, whichever toggle is on.
    f.click(20);
    const std::shared_ptr<const PaintParam> texture = f.chooser.getCurrentRecord();
    const PaintAgentPtr texturePaint = f.chooser.getCurrentPaint();
    f.notices.clear();
    // Tries both targets, with a real colour and with an invalid one, so neither setting nor
    // clearing may touch the texture. Unchanged pointers and a notice count of zero show that no
    // paint was rebuilt.
    for (QToolButton *toggle : {f.chooser.backgroundToggle(), f.chooser.lineToggle()}) {
        QTest::mouseClick(toggle, Qt::LeftButton);
        f.chooser.applyColor(0.4f, Qt::magenta);
        f.chooser.applyColor(1.0f, QColor());
    }
    EXPECT_EQ(f.chooser.getCurrentRecord(), texture);
    EXPECT_EQ(f.chooser.getCurrentPaint(), texturePaint);
    EXPECT_FALSE(f.pattern()->getBackground().isValid());
    EXPECT_EQ(f.notices.count(), 0);
}

TEST(AdvancedPaintChooserTest, ANewSpacingMakesANewPaintAndLeavesTheEarlierOneAndThePaletteAlone)
{
    LibraryHome library;
    ChooserFixture f;
    // Taken before any edit, to be compared pixel by pixel with the icon after the spacing has
    // changed.
    const QImage icon = f.entry(0)->icon().pixmap(24, 24).toImage();
    f.click(0);
    const PaintAgentPtr before = f.chooser.getCurrentPaint();
    f.chooser.applyColor(0.7f, Qt::red);
    f.notices.clear();
    // A spin box signals only a real change of value, and 20 differs from the 12 that the click on
    // entry 0 has set.
    f.chooser.spacingSpinner()->setValue(20);
    EXPECT_EQ(f.linePattern()->getSpacing(), 20);
    EXPECT_EQ(f.notices.count(), 1);
    const auto &after = static_cast<const XPatternPaintAgent &>(*f.chooser.getCurrentPaint());
    // Entry 0 has style 0, so the tile must be the one for style 0 at spacing 20; the paint from
    // before keeps the tile for 12.
    EXPECT_EQ(after.getBounds(), PredefinedPatternGeometry::tileRect(0, 20));
    // The new lines keep the colour and the opacity given before.
    EXPECT_EQ(colorOf(after.getContent()->getStrokePaint()), QColor(Qt::red));
    EXPECT_FLOAT_EQ(after.getContent()->getStrokeOpacity(), 0.7f);
    EXPECT_EQ(static_cast<const XPatternPaintAgent &>(*before).getBounds(), PredefinedPatternGeometry::tileRect(0, 12));
    EXPECT_EQ(dynamic_cast<const PredefinedXPatternPaintParam &>(*f.entry(0)->getRecord()).getSpacing(), 12);
    EXPECT_EQ(f.entry(0)->icon().pixmap(24, 24).toImage(), icon);

    // A second click starts again from the entry's own record, so the spacing of 20 is given up
    // and the spinner returns to 12.
    f.click(0);
    EXPECT_EQ(f.linePattern()->getSpacing(), 12);
    EXPECT_EQ(f.chooser.spacingSpinner()->value(), 12);
}

TEST(AdvancedPaintChooserTest, TheLineStyleButtonRestrokesTheCurrentPattern)
{
    LibraryHome library;
    PrompterRestorer restorer;
    auto log = ScriptedPrompter::installWith({});
    // One answer for each of the three clicks on the button: a cancelled dialog, a width of 3 and
    // a width of 2.
    log->lineStyles = {std::nullopt, BasicStrokeParam(3.0f), BasicStrokeParam(2.0f)};
    ChooserFixture f;
    // Entry 2 is a solid pattern with a line width of two thirds, the width that the first paint
    // must still have near the end of the test.
    f.click(2);
    const PaintAgentPtr before = f.chooser.getCurrentPaint();
    f.notices.clear();

    QTest::mouseClick(f.chooser.lineStyleButton(), Qt::LeftButton); // cancelled
    EXPECT_EQ(f.chooser.getCurrentPaint(), before);
    EXPECT_EQ(f.notices.count(), 0);

    QTest::mouseClick(f.chooser.lineStyleButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(f.linePattern()->getLineStyle().getWidth(), 3.0f);
    EXPECT_FLOAT_EQ(contentOf(f.chooser.getCurrentPaint())->getLineStyle()->getLineWidth(), 3.0f);
    EXPECT_EQ(f.notices.count(), 1);
    // A later spacing keeps it.
    f.chooser.spacingSpinner()->setValue(16);
    // A new spacing builds the lines anew, so the chosen stroke has to come from the record and
    // not from the old lines.
    EXPECT_FLOAT_EQ(contentOf(f.chooser.getCurrentPaint())->getLineStyle()->getLineWidth(), 3.0f);
    EXPECT_FLOAT_EQ(contentOf(before)->getLineStyle()->getLineWidth(), 0.666667f);

    // An object pattern gets the stroke on its content.
    auto shape = std::make_shared<XShape>();
    // This record is a plain pattern without a spacing of its own, which is why the spinner is
    // expected to be off.
    f.chooser.addPaint(std::make_shared<XPatternPaintParam>(shape, QRectF(0, 0, 10, 10), true));
    EXPECT_EQ(f.controls(), patternOn);
    QTest::mouseClick(f.chooser.lineStyleButton(), Qt::LeftButton);
    EXPECT_FLOAT_EQ(f.pattern()->getContent()->getLineStyle()->getLineWidth(), 2.0f);
    // The caller's record was copied, not changed.
    EXPECT_NE(f.pattern()->getContent(), shape);
    // The cancelled dialog counts as well, so none of the three clicks was ignored.
    EXPECT_EQ(log->dialogs.size(), 3);
}

TEST(AdvancedPaintChooserTest, ARightClickOffersRemovalOfATextureButNotOfALinePattern)
{
    LibraryHome library(true);
    ChooserFixture f;
    // A press without a release is enough, since the menu is expected to open on the press.
    QTest::mousePress(f.entry(0), Qt::RightButton);
    EXPECT_EQ(f.entry(0)->findChild<QMenu *>(), nullptr);

    PaintPickerButton *texture = f.entry(29);
    const PaintAgentPtr current = f.chooser.getCurrentPaint();
    QTest::mousePress(texture, Qt::RightButton);
    auto *menu = texture->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), texture->mapToGlobal(QPoint(0, 36)));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Remove"));
    // Triggers the action directly, so the test does not depend on where the menu item is drawn.
    menu->actions().first()->trigger();
    menu->close();
    // Objects passed to deleteLater() go away only when their event is delivered. Sending it here
    // makes the removal complete before the counts; the texture pointer is not used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(f.entries().size(), 29);
    EXPECT_EQ(imageFileOf(f.entries().last()), QStringLiteral("n.png"));
    EXPECT_EQ(f.chooser.paletteGroup()->buttons().size(), 29);
    // Entry 29 was the current texture, yet removing it from the palette leaves the current paint
    // and the controls as they were.
    EXPECT_EQ(f.chooser.getCurrentPaint(), current);
    EXPECT_EQ(f.controls(), patternOn);
}

TEST(AdvancedPaintChooserTest, AnImportedImageBecomesTheCurrentTextureAndABrokenOneShowsTheBrokenLink)
{
    LibraryHome library(true);
    const QString broken = library.home.filePath(QStringLiteral("broken.png"));
    {
        // The inner block closes the file, so its content is written before the chooser reads it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The data begins with the PNG signature but no image follows, so it looks like a PNG from
        // its first bytes and still cannot be decoded.
        file.write("\x89PNG\r\n\x1a\n not an image at all");
    }
    PrompterRestorer restorer;
    // The three file answers are used in order, one per click on the import button: cancelled, a
    // good texture, the broken file.
    auto log = ScriptedPrompter::installWith(
        {}, {{false, QString(), -1}, {true, library.textures() + "/c.png", -1}, {true, broken, -1}});
    ChooserFixture f;

    QTest::mouseClick(f.chooser.importButton(), Qt::LeftButton); // cancelled
    EXPECT_EQ(f.entries().size(), 30);
    EXPECT_EQ(f.notices.count(), 0);
    // Shows that the chooser was really opened and cancelled, so the unchanged palette is not due
    // to a click that went nowhere.
    ASSERT_EQ(log->fileRecords.size(), 1);

    QTest::mouseClick(f.chooser.importButton(), Qt::LeftButton);
    // The palette already has an entry for c.png from the library; importing it again adds a
    // second one and does not reuse the first.
    ASSERT_EQ(f.entries().size(), 31);
    EXPECT_EQ(imageFileOf(f.entries().last()), QStringLiteral("c.png"));
    EXPECT_EQ(f.chooser.getCurrentRecord(), f.entries().last()->getRecord());
    EXPECT_TRUE(f.entries().last()->isChecked());
    EXPECT_EQ(f.notices.count(), 1);
    EXPECT_EQ(f.controls(), patternOn);

    QTest::mouseClick(f.chooser.importButton(), Qt::LeftButton);
    // The broken image still gets an entry and a notice, like a good one.
    ASSERT_EQ(f.entries().size(), 32);
    EXPECT_EQ(f.notices.count(), 2);
    // The icon shows the broken-link image: some pixels are drawn.
    const QImage icon = f.entries().last()->icon().pixmap(24, 24).toImage();
    bool drawn = false;
    // Looks for one pixel that is not fully transparent and stops at the first, as the exact
    // drawing does not matter here.
    for (int y = 0; y < icon.height() && !drawn; ++y)
        for (int x = 0; x < icon.width() && !drawn; ++x)
            drawn = qAlpha(icon.pixel(x, y)) != 0;
    EXPECT_TRUE(drawn);
}

TEST(AdvancedPaintChooserTest, TheDialogTakesTheChosenLinePatternOpaque)
{
    LibraryHome library;
    ColorChooserDialog dialog;
    auto *chooser = qobject_cast<AdvancedPaintChooserComponent *>(dialog.advancedPaintChooser());
    ASSERT_NE(chooser, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // A value other than 100 is needed for the later checks to show that taking a pattern sets the
    // opacity back to full.
    dialog.opacitySlider()->setValue(40);
    auto *texture = dialog.findChild<QPushButton *>(QStringLiteral("textureButton"));
    EXPECT_FALSE(texture->isEnabled());
    QTest::mouseClick(chooser->palette()->entries().at(2), Qt::LeftButton);
    // The button was off because nothing was current; a line pattern is enough to turn it on, even
    // with no textures in the library.
    EXPECT_TRUE(texture->isEnabled());
    QTest::mouseClick(texture, Qt::LeftButton);
    EXPECT_EQ(dialog.getStatus(), ColorChooserDialog::STATUS_OK);
    EXPECT_FLOAT_EQ(dialog.getOpacity(), 1.0f);
    EXPECT_EQ(dialog.opacitySlider()->value(), 100);
    ASSERT_NE(dialog.selectedPaint(), nullptr);
    EXPECT_EQ(dialog.selectedPaint()->getKind(), XPatternPaintAgent::kind());
}

TEST(AdvancedPaintChooserTest, AnObjectPatternOfferedJoinsTheSharedChoosersPalette)
{
    LibraryHome library;
    ApplicationOwner owner;
    // The factory hands out the shared dialog, so the offer made below reaches the same chooser
    // that is looked at here.
    ColorChooserDialog *dialog = FileChooserFactory::getColorChooserDialog();
    ASSERT_NE(dialog, nullptr);
    auto *chooser = qobject_cast<AdvancedPaintChooserComponent *>(dialog->advancedPaintChooser());
    ASSERT_NE(chooser, nullptr);
    auto shape = std::make_shared<XShape>();
    const XPatternPaintParam param(shape, QRectF(0, 0, 8, 8), true);
    const PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(param);
    EXPECT_TRUE(PatternPaintOffer::offer(paint));
    // The fifteen line patterns plus the one offered; the library has no textures.
    ASSERT_EQ(chooser->palette()->entries().size(), 16);
    const auto *record = dynamic_cast<const XPatternPaintParam *>(chooser->getCurrentRecord().get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getAnchorBounds(), QRectF(0, 0, 8, 8));
    // The dialog keeps the very paint that was offered and does not build another from the record.
    EXPECT_EQ(dialog->selectedPaint(), paint);
    // A colour paint is no pattern: nothing joins.
    EXPECT_TRUE(PatternPaintOffer::offer(std::make_shared<ColorPaintAgent>(QColor(Qt::red))));
    // The offer of a colour returned true as well, so that result does not mean that an entry was
    // added; the unchanged count is what shows it.
    EXPECT_EQ(chooser->palette()->entries().size(), 16);
}

} // namespace
