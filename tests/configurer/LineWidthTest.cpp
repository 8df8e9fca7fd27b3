// The line width box of the "General" tab.
#include "StyleEditorTestSupport.h"

#include "gui/configurer/LineSizeCombo.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "xundo/UndoManager.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <optional>

namespace {

// One row of the test table: the text as a user would type it, and the stroke width that must come
// out of it.
struct WidthCase
{
    // Plain Latin-1 text; the test wraps it with QLatin1String both for typing and for the trace
    // message.
    const char *text;
    // None: the text changes nothing.
    std::optional<float> width;
};

// Points are turned into pixels by 4/3, so "12pt" gives 16, with or without a space before the
// unit. The text in parentheses has no effect: "0.333 px (=1/4 pt)" stays 0.333 and is not
// converted as points. Texts without a number, negative widths and the words for non-finite
// numbers must all be rejected.
const WidthCase widthCases[] = {
    {"12pt", 16.0f},
    {"1 px (default)", 1.0f},
    {"0.333 px (=1/4 pt)", 0.333f},
    {"2 px", 2.0f},
    {"0.5pt", 0.5f * 4.0f / 3.0f},
    {"line width", std::nullopt},
    {"abc px", std::nullopt},
    {"px", std::nullopt},
    {"-2 px", std::nullopt},
    {"NaN px", std::nullopt},
    {"Infinity pt", std::nullopt},
};

// Round caps, bevel joins, miter limit 4, dashes 6 2, phase 1.
GenericStrokePtr styledStroke()
{
    // The first 4.0f is the width, the second the miter limit. No row of the table yields 4, so
    // every accepted text is a real change of width.
    return StrokeFactory::createStroke(BasicStrokeParam(4.0f, GenericStroke::CAP_ROUND, GenericStroke::JOIN_BEVEL,
                                                        4.0f, QList<float>{6, 2}, 1.0f));
}

class LineWidthTest : public StyleEditorTest
{
};

} // namespace

// Only the width changes: cap, join, miter limit and dashes are kept.
TEST_F(LineWidthTest, ATypedWidthChangesTheCurrentStrokeAndTheElements)
{
    // The idle pass has to come first: the loop never unloads an element, so a shape loaded by the
    // second pass would still be in the editor.
    for (const bool onElement : {false, true}) {
        for (const WidthCase &c : widthCases) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.text), onElement ? "element" : "idle").toStdString());
            const auto shape = makeRectangle(40, 40, 80, 50, nullptr);
            shape->setLineStyle(styledStroke());
            if (onElement)
                loadOnPage(shape);
            const GenericStrokePtr current = editor()->getCurrentStroke();
            // Holding the old stroke allows two checks: that a rejected text leaves the very same
            // object in place, and that an accepted one does not alter it.
            const GenericStrokePtr before = shape->getLineStyle();

            typeWidth(QLatin1String(c.text));

            if (!c.width) {
                EXPECT_EQ(editor()->getCurrentStroke(), current);
                EXPECT_EQ(shape->getLineStyle(), before);
                EXPECT_TRUE(undoManager().getUndoList().isEmpty());
                continue;
            }
            EXPECT_FLOAT_EQ(editor()->getCurrentStroke()->getLineWidth(), *c.width);
            EXPECT_EQ(editor()->getCurrentStroke()->getEndCap(), current->getEndCap());
            EXPECT_EQ(editor()->getCurrentStroke()->getDashArray(), current->getDashArray());
            if (onElement) {
                const GenericStrokePtr &after = shape->getLineStyle();
                EXPECT_FLOAT_EQ(after->getLineWidth(), *c.width);
                EXPECT_EQ(after->getEndCap(), GenericStroke::CAP_ROUND);
                EXPECT_EQ(after->getLineJoin(), GenericStroke::JOIN_BEVEL);
                EXPECT_FLOAT_EQ(after->getMiterLimit(), 4.0f);
                EXPECT_EQ(after->getDashArray(), QList<float>({6, 2}));
                EXPECT_FLOAT_EQ(after->getDashPhase(), 1.0f);
                EXPECT_EQ(undoText(), QStringLiteral("Undo Line Style (1)"));
                // The shared stroke the element had is not changed.
                EXPECT_FLOAT_EQ(before->getLineWidth(), 4.0f);
            } else {
                EXPECT_EQ(shape->getLineStyle(), before);
                EXPECT_TRUE(undoManager().getUndoList().isEmpty());
            }
            // Each row counts its records from zero. Without this the second accepted text on an
            // element would read "(2)", and the next rejected one would find the list filled.
            undoManager().getUndoList().clear();
        }
    }
}

// A choice from the list applies once; the text a load puts in applies
// nothing.
TEST_F(LineWidthTest, AListChoiceAppliesOnceAndALoadNotAtAll)
{
    LineSizeCombo *combo = editor()->lineSizeCombo();
    EXPECT_EQ(combo->count(), 21);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("line width"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("line width"));
    EXPECT_EQ(combo->itemText(20), QStringLiteral("72 px"));

    const auto shape = makeRectangle(40, 40, 80, 50, nullptr);
    // The spy is attached before the load, so a signal sent while the editor fills in the
    // element's width would be counted.
    QSignalSpy chosen(combo, &LineSizeCombo::widthChosen);
    loadOnPage(shape);
    EXPECT_EQ(chosen.count(), 0);
    chooseWidth(QStringLiteral("24 px"));
    EXPECT_FLOAT_EQ(shape->getLineStyle()->getLineWidth(), 24.0f);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Line Style (1)"));
    // The first item is a heading without a width: the stroke stays at 24 and no record is added,
    // which is why the next edit is number 2.
    chooseWidth(QStringLiteral("line width"));
    EXPECT_FLOAT_EQ(shape->getLineStyle()->getLineWidth(), 24.0f);
    // Enter on a text that is also an item of the list is one edit.
    typeWidth(QStringLiteral("3 px"));
    EXPECT_EQ(undoText(), QStringLiteral("Undo Line Style (2)"));
    // The three signals are "24 px", the heading and "3 px". The heading is announced too,
    // although it changes nothing.
    EXPECT_EQ(chosen.count(), 3);
    // Pressing Enter must not add the typed text to the list.
    EXPECT_EQ(combo->count(), 21);
}
