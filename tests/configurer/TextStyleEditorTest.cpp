// The font tab: the family chooser, showing a bound text, and each choice
// applied with its record to a text or to the texts of a group.
#include "ConfigurerTestSupport.h"

#include "gui/configurer/BorderToggle.h"
#include "gui/configurer/EditableChoiceCombo.h"
#include "gui/configurer/FontFamilyCombo.h"
#include "gui/configurer/TextStyleEditor.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XText.h"
#include "xcomponent/XTextArt.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoManager.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Two kinds of names are mixed here: "Serif", "Dialog", "monospaced" and "SansSerif" are dropped
// by the chooser, and the two others stay. "Times New Roman" is missing on purpose, since the
// tests add it where they need it.
const QStringList reported = {"DejaVu Sans", "Serif", "Dialog", "Liberation Serif", "monospaced", "SansSerif"};
// The arguments after the family are bold, italic and the size.
const TextFont boldSerif16(QStringLiteral("Liberation Serif"), true, false, 16.0f);

QStringList itemsOf(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// A font editor of its own over the given families, shown in a window of
// its own, with the notifying tool of a document.
class TextStyleEditorTest : public DocumentTest
{
protected:
    TextStyleEditorTest()
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(&editor);
        host.show();
    }
    // The layout made host the parent of editor; as editor is a member, host must not be left to
    // delete it.
    ~TextStyleEditorTest() override { editor.setParent(nullptr); }

    // A text on the page in Liberation Serif, bold, 16 pt, spaced 1.5,
    // without anti-aliasing, bound to the editor.
    std::shared_ptr<XText> boundText()
    {
        // Each property set here differs from what the editor starts with, so a control that was
        // not loaded shows up in the tests.
        auto text = makeText(QStringLiteral("Some words"));
        text->setFont(false, boldSerif16);
        text->setLineSpacing(1.5f);
        text->setAntiAliasing(false);
        add(text);
        // Binding comes after the properties are set, because this is when the editor reads them.
        editor.setTarget(tool.get(), text);
        return text;
    }
    // The names stand in the order of the undo list, with the newest record last.
    QStringList undoNames() const
    {
        QStringList names;
        for (const UndoAtomPtr &record : undoManager().getUndoList())
            names << record->getPresentationName();
        return names;
    }

    QWidget host;
    // Adds the family to a copy, so the shared list stays as it is. With "Times New Roman"
    // present, the editor starts on that family.
    TextStyleEditor editor{QStringList(reported) << QStringLiteral("Times New Roman")};
    // Declared after editor because it is connected to it on construction; it is also destroyed
    // before it.
    QSignalSpy changeFont{&editor, &TextStyleEditor::changeFont};
};

} // namespace

TEST(FontFamilyCombo, ListsTheReportedFamiliesWithoutTheLogicalNames)
{
    FontFamilyCombo combo(reported);
    // Of the six reported names only the two real families remain, in the order reported.
    EXPECT_EQ(itemsOf(combo), QStringList({"DejaVu Sans", "Liberation Serif"}));
    EXPECT_EQ(combo.currentIndex(), 0);
    // Without "Times New Roman" in the list the first entry is selected; the second combo box
    // below shows that the family wins even when it is reported last.
    EXPECT_EQ(combo.getSelectedFamily(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(combo.sizeHint(), QSize(136, 22));
    EXPECT_EQ(combo.maximumSize(), QSize(136, 22));

    FontFamilyCombo withTimes(QStringList(reported) << QStringLiteral("Times New Roman"));
    EXPECT_EQ(withTimes.getSelectedFamily(), QStringLiteral("Times New Roman"));
}

TEST_F(TextStyleEditorTest, StartsWithTheDefaultFontAndItsControls)
{
    EXPECT_EQ(editor.getCurrentFont(), TextFont(QStringLiteral("Times New Roman"), false, false, 12.0f));
    EXPECT_EQ(editor.getLineSpacing(), 1.0f);
    EXPECT_EQ(itemsOf(*editor.sizeCombo()),
              QStringList({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48",
                           "72"}));
    EXPECT_EQ(editor.sizeCombo()->currentText(), QStringLiteral("12"));
    // The entries are compared as text, so "1.0" and "2.0" must keep their decimal.
    EXPECT_EQ(itemsOf(*editor.lineSpacingCombo()), QStringList({"0.8", "1.0", "1.25", "1.5", "1.75", "2.0"}));
    EXPECT_EQ(editor.lineSpacingCombo()->currentText(), QStringLiteral("1.0"));
    EXPECT_EQ(editor.antiAliasingToggle()->toolTip(), QStringLiteral("Toggle anti-aliasing mode (object level)"));
    EXPECT_EQ(editor.boldToggle()->toolTip(), QStringLiteral("Bold"));
    EXPECT_EQ(editor.italicToggle()->toolTip(), QStringLiteral("Italic"));
    for (BorderToggle *toggle : {editor.antiAliasingToggle(), editor.boldToggle(), editor.italicToggle()}) {
        EXPECT_FALSE(toggle->icon().isNull()) << toggle->toolTip();
        EXPECT_FALSE(toggle->isChecked()) << toggle->toolTip();
    }
    EXPECT_EQ(editor.sizeHint(), QSize(336, 29));
    // The host is shown and laid out, so this checks the real height: the layout must not stretch
    // the row beyond its hint.
    EXPECT_LE(editor.height(), 29);
}

TEST_F(TextStyleEditorTest, BindingATextShowsItWithoutActing)
{
    const auto text = boundText();
    EXPECT_EQ(editor.familyCombo()->getSelectedFamily(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(editor.boldToggle()->isChecked());
    EXPECT_FALSE(editor.italicToggle()->isChecked());
    EXPECT_EQ(editor.sizeCombo()->currentText(), QStringLiteral("16"));
    EXPECT_EQ(editor.lineSpacingCombo()->currentText(), QStringLiteral("1.5"));
    // This toggle works in reverse: checked means that anti-aliasing is off, as it is for this
    // text.
    EXPECT_TRUE(editor.antiAliasingToggle()->isChecked());
    EXPECT_EQ(editor.getCurrentFont(), boldSerif16);
    EXPECT_EQ(editor.getLineSpacing(), 1.5f);
    // Loading sets several controls in code, and none of that may be taken for a user's choice: no
    // signal, no record and no modified document.
    EXPECT_EQ(changeFont.count(), 0);
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    EXPECT_FALSE(frame->isDocumentModified());

    // Binding another text leaves the first as it was.
    auto other = makeText(QStringLiteral("Other"));
    other->setFont(false, TextFont(QStringLiteral("DejaVu Sans"), false, true, 9.0f));
    editor.setTarget(tool.get(), other);
    // The controls have changed to the second text's values by now. If they were applied on the
    // way, the first text would have lost its font.
    EXPECT_EQ(text->getPointFont(), boldSerif16);
    EXPECT_EQ(editor.familyCombo()->getSelectedFamily(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(editor.italicToggle()->isChecked());
    EXPECT_FALSE(editor.boldToggle()->isChecked());
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());

    // A family the list lacks shows "Times New Roman"; a group is bound
    // without being shown.
    editor.setEditorFont(TextFont(QStringLiteral("Not Installed"), false, false, 10.0f));
    EXPECT_EQ(editor.familyCombo()->getSelectedFamily(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(editor.sizeCombo()->currentText(), QStringLiteral("10"));
    const auto group = std::make_shared<XCompound>();
    editor.setTarget(tool.get(), group);
    EXPECT_EQ(editor.getElement(), group);
    // Still the size set just before, since a group has no single font to show.
    EXPECT_EQ(editor.sizeCombo()->currentText(), QStringLiteral("10"));
    // Binding null is ignored and the group stays bound; clearTarget is the way to let it go.
    editor.setTarget(tool.get(), nullptr);
    EXPECT_EQ(editor.getElement(), group);
    editor.clearTarget();
    EXPECT_EQ(editor.getElement(), nullptr);
}

TEST_F(TextStyleEditorTest, FamilyChoicesAnnounceEachAndRecordOnlyChanges)
{
    const auto text = boundText();
    // This family is already the current one. The choice is still announced by the signal but
    // leaves no record, as the text does not change.
    chooseFromCombo(editor.familyCombo(), QStringLiteral("Liberation Serif"));
    ASSERT_EQ(changeFont.count(), 1);
    EXPECT_EQ(changeFont.at(0).at(0).toString(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());

    chooseFromCombo(editor.familyCombo(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(changeFont.count(), 2);
    EXPECT_EQ(undoNames(), QStringList({"Text Font"}));
    // Only the family is replaced; bold and the size of 16 are carried over from the text's font.
    EXPECT_EQ(text->getPointFont(), TextFont(QStringLiteral("DejaVu Sans"), true, false, 16.0f));
    EXPECT_TRUE(frame->isDocumentModified());
    undoManager().undo();
    EXPECT_EQ(text->getPointFont(), boldSerif16);
    undoManager().redo();
    EXPECT_EQ(text->getPointFont().family(), QStringLiteral("DejaVu Sans"));

    QTest::mouseClick(editor.boldToggle(), Qt::LeftButton);
    // The style is a sum of 1 for bold and 2 for italic. The text starts bold, so the three clicks
    // give 0, then 1, then 1 + 2 = 3.
    EXPECT_EQ(editor.getFontStyle(), 0);
    QTest::mouseClick(editor.boldToggle(), Qt::LeftButton);
    EXPECT_EQ(editor.getFontStyle(), 1);
    QTest::mouseClick(editor.italicToggle(), Qt::LeftButton);
    EXPECT_EQ(editor.getFontStyle(), 3);
    EXPECT_TRUE(text->getPointFont().isBold());
    EXPECT_TRUE(text->getPointFont().isItalic());
    // One record from the family choice and one from each of the three clicks. The undo and redo
    // in between leave the number unchanged.
    EXPECT_EQ(undoNames(), QStringList({"Text Font", "Text Font", "Text Font", "Text Font"}));
}

TEST_F(TextStyleEditorTest, SizeChoicesSetAntiAliasingOfPlainTextsWithoutARecord)
{
    struct Case
    {
        const char *size;
        bool textArt;
        bool rotated;
        // The flag given to the text before the size is typed; smoothAfter is the one expected
        // afterwards.
        bool smoothBefore;
        bool smoothAfter;
    };
    // A plain text that is not rotated gets anti-aliasing from 14 up and loses it at 13 and below,
    // whatever it had before. The rotated text and the text art keep their flag: text art at 14
    // stays off, although a plain text of that size would be switched on. The sizes 1 and 10000
    // are the ends of the accepted range.
    const Case cases[] = {
        {"13", false, false, true, false}, {"13", false, true, true, true},  {"14", false, false, false, true},
        {"13", true, false, true, true},   {"14", true, false, false, false}, {"72", false, false, false, true},
        {"1", false, false, true, false},  {"10000", false, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << (c.textArt ? " text art" : " text")
                                          << (c.rotated ? " rotated" : ""));
        std::shared_ptr<XText> text = c.textArt ? std::make_shared<XTextArt>() : std::make_shared<XText>();
        text->setText(QStringLiteral("Sized"));
        if (c.rotated)
            text->rotate(0.5);
        // Set before binding, so that the change can only come from the size typed later.
        text->setAntiAliasing(c.smoothBefore);
        add(text);
        editor.setTarget(tool.get(), text);
        // The cases share one undo manager and its list keeps growing, so each case counts from
        // the number it finds.
        const qsizetype records = undoManager().getUndoList().size();

        typeIntoCombo(editor.sizeCombo(), QString::fromLatin1(c.size));
        EXPECT_EQ(text->getPointFont().size(), QString::fromLatin1(c.size).toFloat());
        EXPECT_EQ(text->isAntiAliasing(), c.smoothAfter);
        // Exactly one record, also in the cases where anti-aliasing changed with the size: that
        // change adds no record of its own.
        ASSERT_EQ(undoManager().getUndoList().size(), records + 1);
        EXPECT_EQ(undoManager().getUndoList().last()->getPresentationName(), QStringLiteral("Text Font"));
        if (!c.textArt) {
            // The toggle follows the new flag in reverse: at 14 the text is smoothed and the
            // toggle is unchecked.
            EXPECT_EQ(editor.antiAliasingToggle()->isChecked(), !c.smoothAfter);
        }
    }
}

TEST_F(TextStyleEditorTest, SizesBelowOneAndOtherTextsAreRefused)
{
    const auto text = boundText();
    // Accepted sizes are whole numbers from 1 to 10000. The list has values below that range, text
    // that is no number, a fraction, an empty entry, the first value above the range and the
    // largest 32-bit int.
    for (const char *refused : {"0", "-3", "abc", "12.5", "", "10001", "2147483647"}) {
        SCOPED_TRACE(refused);
        typeIntoCombo(editor.sizeCombo(), QString::fromLatin1(refused));
        // A refused entry does not stay in the field: the size in force, 16, is shown again.
        EXPECT_EQ(editor.sizeCombo()->currentText(), QStringLiteral("16"));
        EXPECT_EQ(editor.getFontSize(), 16);
    }
    EXPECT_EQ(text->getPointFont(), boldSerif16);
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());

    // A choice from the list is taken as typed text is.
    chooseFromCombo(editor.sizeCombo(), QStringLiteral("24"));
    EXPECT_EQ(text->getPointFont().size(), 24.0f);
    EXPECT_EQ(undoNames(), QStringList({"Text Font"}));
}

TEST_F(TextStyleEditorTest, LineSpacingRefusesNegativeAndBrokenValues)
{
    const auto text = boundText();
    // A negative number, a word and "NaN" are all refused, and the field goes back to the 1.5
    // loaded from the text.
    for (const char *refused : {"-1", "x", "NaN"}) {
        SCOPED_TRACE(refused);
        typeIntoCombo(editor.lineSpacingCombo(), QString::fromLatin1(refused));
        EXPECT_EQ(editor.lineSpacingCombo()->currentText(), QStringLiteral("1.5"));
    }
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());

    // Zero is the lowest accepted spacing, unlike the font size, which has to be at least 1.
    typeIntoCombo(editor.lineSpacingCombo(), QStringLiteral("0"));
    EXPECT_EQ(text->getLineSpacing(), 0.0f);
    EXPECT_EQ(undoNames(), QStringList({"Line Spacing"}));
    // The same value again changes nothing, so the list stays at one record.
    typeIntoCombo(editor.lineSpacingCombo(), QStringLiteral("0"));
    EXPECT_EQ(undoManager().getUndoList().size(), 1);
    chooseFromCombo(editor.lineSpacingCombo(), QStringLiteral("2.0"));
    EXPECT_EQ(text->getLineSpacing(), 2.0f);
    undoManager().undo();
    // Undo goes back one step, from 2.0 to the 0 typed before it, and not to the 1.5 the text
    // started with.
    EXPECT_EQ(text->getLineSpacing(), 0.0f);
}

TEST_F(TextStyleEditorTest, AGroupChangesItsTextsInOneCompound)
{
    auto first = makeText(QStringLiteral("First"));
    auto nested = std::make_shared<XCompound>();
    auto second = makeText(QStringLiteral("Second"));
    // The second text sits one level deeper, so the change has to go down through nested groups to
    // reach it.
    nested->addChild(second);
    auto image = std::make_shared<XImage>();
    auto group = std::make_shared<XCompound>();
    group->addChild(first);
    // An image between the texts has no font to change; it must be passed over without adding a
    // record.
    group->addChild(image);
    group->addChild(nested);
    add(group);
    // Both texts come from makeText with the same font, so this one value serves to check both
    // after the undo.
    const TextFont before = first->getPointFont();
    editor.setTarget(tool.get(), group);

    chooseFromCombo(editor.familyCombo(), QStringLiteral("DejaVu Sans"));
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    // The list holds base pointers; the cast shows that the single record really is a compound.
    const auto compound = std::dynamic_pointer_cast<UndoAtomCompound>(undoManager().getUndoList().first());
    ASSERT_TRUE(compound);
    // Two members for two texts: neither the image nor the nested group adds one.
    ASSERT_EQ(compound->getAtoms().size(), 2);
    for (const UndoAtomPtr &member : compound->getAtoms())
        EXPECT_EQ(member->getPresentationName(), QStringLiteral("Text Font"));
    // The compound takes its name from what its members do, so the user sees one ordinary step.
    EXPECT_EQ(undoManager().getUndoPresentationName(), QStringLiteral("Undo Text Font (1)"));
    EXPECT_EQ(first->getPointFont().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(second->getPointFont().family(), QStringLiteral("DejaVu Sans"));

    undoManager().undo();
    // A single undo must reach both texts, the nested one included.
    EXPECT_EQ(first->getPointFont(), before);
    EXPECT_EQ(second->getPointFont(), before);

    // Nothing to change: no record, not even an empty compound.
    chooseFromCombo(editor.familyCombo(), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    // Line spacing goes through the group in the same way and also ends up as a single step.
    typeIntoCombo(editor.lineSpacingCombo(), QStringLiteral("1.75"));
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_EQ(undoManager().getUndoPresentationName(), QStringLiteral("Undo Line Spacing (1)"));
}

TEST_F(TextStyleEditorTest, NewTextsGetTheFontSpacingAndSizeRule)
{
    // Chosen without an element: only the editor's state changes.
    typeIntoCombo(editor.sizeCombo(), QStringLiteral("16"));
    typeIntoCombo(editor.lineSpacingCombo(), QStringLiteral("1.25"));
    struct Case
    {
        const char *size;
        bool textArt;
        bool rotated;
        bool smoothBefore;
        bool smoothAfter;
    };
    // The limit here is not the one for resizing a bound text: a new plain text of 16 loses
    // anti-aliasing, while typing 14 for a bound one switches it on. At 18 it is switched on here
    // too. The rotated text and both text arts keep the flag they had.
    const Case cases[] = {{"18", false, false, false, true},
                          {"16", false, false, true, false},
                          {"16", false, true, true, true},
                          {"16", true, false, true, true},
                          {"18", true, false, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << (c.textArt ? " text art" : " text")
                                          << (c.rotated ? " rotated" : ""));
        // Changes the size held by the editor, as no element is bound; the spacing of 1.25 typed
        // earlier stays for all cases.
        typeIntoCombo(editor.sizeCombo(), QString::fromLatin1(c.size));
        std::shared_ptr<XText> text = c.textArt ? std::make_shared<XTextArt>() : std::make_shared<XText>();
        text->setText(QStringLiteral("New"));
        if (c.rotated)
            text->rotate(0.3);
        text->setAntiAliasing(c.smoothBefore);
        // Works on a text that is neither bound nor on the page, and hands over font, spacing and
        // the anti-aliasing rule in one call.
        editor.applyStyleTo(text);
        EXPECT_EQ(text->getPointFont(), editor.getCurrentFont());
        EXPECT_EQ(text->getLineSpacing(), 1.25f);
        EXPECT_EQ(text->isAntiAliasing(), c.smoothAfter);
    }
    // Styling a new text is no step of its own, so neither the undo list nor the modified state
    // may change.
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    EXPECT_FALSE(frame->isDocumentModified());

    // Anything but a text is left alone.
    const auto shape = makeRectangle(0, 0, 10, 10, colorPaint(Qt::red));
    shape->setAntiAliasing(true);
    editor.applyStyleTo(shape);
    EXPECT_TRUE(shape->isAntiAliasing());
}

TEST_F(TextStyleEditorTest, TheAntiAliasingToggleRecordsItsChange)
{
    // Unbound: the toggle only changes itself.
    QTest::mouseClick(editor.antiAliasingToggle(), Qt::LeftButton);
    // With nothing bound the click still moves the toggle, but there is no element to change or
    // record.
    EXPECT_TRUE(editor.antiAliasingToggle()->isChecked());
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());

    const auto text = boundText();
    // Binding loads the toggle from the text, which has anti-aliasing off. The next click
    // therefore unchecks it and switches anti-aliasing on.
    ASSERT_TRUE(editor.antiAliasingToggle()->isChecked());
    QTest::mouseClick(editor.antiAliasingToggle(), Qt::LeftButton);
    EXPECT_TRUE(text->isAntiAliasing());
    EXPECT_EQ(undoNames(), QStringList({"Anti-Aliasing"}));
    undoManager().undo();
    EXPECT_FALSE(text->isAntiAliasing());

    // Any kind of element takes it.
    const auto shape = makeRectangle(0, 0, 10, 10, colorPaint(Qt::red));
    // Starts smoothed, so the click has something to switch off. The toggle's reversed meaning
    // holds for shapes as well: checking it clears the flag.
    shape->setAntiAliasing(true);
    add(shape);
    editor.setTarget(tool.get(), shape);
    QTest::mouseClick(editor.antiAliasingToggle(), Qt::LeftButton);
    EXPECT_FALSE(shape->isAntiAliasing());
}
