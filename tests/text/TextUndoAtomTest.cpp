/*
 * Checks that each undo record for a text change takes the element back and forth between two
 * states and asks for the right repaint. A table pairs the change an editor makes with the record
 * of it, and one test runs every row through undo and redo. The records do not make the first
 * change themselves: the element is changed first and the record is built with the old and new
 * values. Further tests cover a syntax flag that the edit did not touch and elements that are not
 * texts.
 */
#include "xcomponent/XGenerator.h"
#include "xcomponent/XText.h"
#include "xundo/UndoAtomAlignText.h"
#include "xundo/UndoAtomAutoWrap.h"
#include "xundo/UndoAtomEditText.h"
#include "xundo/UndoAtomFlowRegion.h"
#include "xundo/UndoAtomLineSpacing.h"
#include "xundo/UndoAtomTextFont.h"
#include "xundo/UndoAtomTextOrient.h"
#include "xundo/UndoAtomTextOrient2.h"
#include "xundo/UndoAtomTextPath.h"
#include "xundo/UndoObserver.h"

#include "TextTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// A page that keeps the areas it is asked to repaint.
class RepaintLog : public UndoObserver
{
public:
    // In the order of the calls; the test reads the size to see that undo and redo each ask for
    // exactly one area.
    QList<QRectF> areas;

    bool insertObject(const XComponentPtr &, int) override { return false; }
    bool addObject(const XComponentPtr &, bool) override { return false; }
    bool addObject(const XComponentPtr &) override { return false; }
    void repaintArea(const QRectF &area) override { areas.append(area); }
    bool exchangeObjects(const XComponentList &, const XComponentList &) override { return false; }
    bool insertObjects(const XComponentList &, int) override { return false; }
    bool addObjects(const XComponentList &, bool) override { return false; }
    // Not logged, like repaintRegion: a record that asked for its repaint this way would leave the
    // list of areas empty and fail the size check.
    void repaintAll() override {}
    int removeObject(const XComponentPtr &) override { return -2; }
    void repaintRegion(const QRectF &) override {}
    bool removeObjects(const XComponentList &) override { return false; }
};

GeneralPath straightLine()
{
    GeneralPath path;
    path.moveTo(0, 0);
    path.lineTo(300, 0);
    return path;
}

// What a text shows: the property values and the layout made from them.
QString state(const XText &text)
{
    QStringList parts;
    // Flow regions go in as a count and the text path as present or not, which is enough to tell
    // the cases below apart.
    parts << text.getText() << QString::number(text.isSyntax()) << QString::number(text.isVertical())
          << QString::number(text.isLeftToRightColumns()) << QString::number(text.getAlignment())
          << QString::number(text.getLineSpacing()) << QString::number(text.getPixelFont().size())
          << QString::number(text.isWordWrap()) << QString::number(text.getWrapWidth())
          << QString::number(text.getFlowRegions().size()) << QString::number(text.getTextPath() != nullptr);
    const QRect b = text.getBounds();
    parts << QStringLiteral("%1,%2,%3,%4").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height());
    // Plain text has its lines in getLines, while marked-up text has them in the layout runs, so
    // both are needed to notice a changed layout.
    parts << text.getLines().join(u'|') << QString::number(text.getLayoutLines().size());
    return parts.join(u';');
}

// One row of the table: setUp runs before the "before" state is taken, change after it.
struct RecordCase
{
    const char *presentationName;
    // Prepares the text before the change; may be empty.
    std::function<void(XText &)> setUp;
    // Makes the change on the element (as an editor does) and the record of it.
    std::function<UndoAtomPtr(const std::shared_ptr<UndoObserver> &, const std::shared_ptr<XText> &)> change;
};

// Shared by the element and the record in the "Text Path" case, so undo and redo pass the same
// object around.
const TextPathRecordPtr path = std::make_shared<const TextPathRecord>(straightLine(), 0.1f);

const std::vector<RecordCase> &recordCases()
{
    // The records differ in the order of their arguments. Orientation, alignment, line spacing and
    // font take the old value before the new one; wrapping, path, flow regions and edited text
    // take the new one first. Swapped values would still compile in most rows.
    static const std::vector<RecordCase> cases = {
        {"Text Orient", {}, [](auto observer, auto text) {
             text->setVertical(true);
             return std::make_shared<UndoAtomTextOrient>(observer, text, false, true);
         }},
        {"Text Orient", [](XText &t) { t.setVertical(true); }, [](auto observer, auto text) {
             text->setLeftToRightColumns(true);
             return std::make_shared<UndoAtomTextOrient2>(observer, text, false, true);
         }},
        {"Align Text", [](XText &t) { t.setSyntax(true); }, [](auto observer, auto text) {
             // The set-up turns markup on because alignment moves nothing in plain text.
             text->setAlignment(2);
             return std::make_shared<UndoAtomAlignText>(observer, text, 0, 2);
         }},
        {"Auto Wrap", {}, [](auto observer, auto text) {
             text->setWrapWidth(120.0f);
             // New flag and width, then the old ones: 508 is the wrap width a new text starts
             // with, and wrapping is on both times.
             return std::make_shared<UndoAtomAutoWrap>(observer, true, 120.0f, true, 508.0f, text);
         }},
        {"Line Spacing", {}, [](auto observer, auto text) {
             text->setLineSpacing(2.5f);
             return std::make_shared<UndoAtomLineSpacing>(observer, text, 1.0f, 2.5f);
         }},
        {"Text Font", {}, [](auto observer, auto text) {
             const TextFont bigger(QStringLiteral("Arial"), true, false, 30.0f);
             // Read before setFont replaces it. Both fonts in the record are sizes in points,
             // which is what the false in setFont stands for.
             const TextFont before = text->getPointFont();
             text->setFont(false, bigger);
             return std::make_shared<UndoAtomTextFont>(observer, text, before, bigger);
         }},
        {"Text Path", {}, [](auto observer, auto text) {
             text->setTextPath(path);
             return std::make_shared<UndoAtomTextPath>(observer, path, nullptr, text);
         }},
        {"Text Flow Region", [](XText &t) { t.setSyntax(true); }, [](auto observer, auto text) {
             const QList<QRect> regions{QRect(50, 60, 200, 100)};
             text->setFlowRegions(regions);
             return std::make_shared<UndoAtomFlowRegion>(observer, regions, QList<QRect>(), text);
         }},
        {"Edit Text", {}, [](auto observer, auto text) {
             const QString before = text->getText();
             text->setText(QStringLiteral("a longer text\nover two lines"));
             text->setSyntax(true);
             // The last two flags are the new and the old syntax flag; as they differ, undo has to
             // reset the flag along with the string.
             return std::make_shared<UndoAtomEditText>(observer, text, text->getText(), before, true, false);
         }},
    };
    return cases;
}

} // namespace

TEST(TextUndoAtoms, UndoAndRedoRestoreTheValuesAndTheLayout)
{
    for (const RecordCase &c : recordCases()) {
        auto observer = std::make_shared<RepaintLog>();
        auto text = std::make_shared<XText>();
        // Long enough to break into more lines at a wrap width of 120 than at 508, so the "Auto
        // Wrap" case changes the layout too.
        text->setText(texttest::paragraph().left(160));
        text->translate(30, 40);
        if (c.setUp)
            c.setUp(*text);
        // Cloned after the set-up and before the change, the probe keeps the old values and
        // layout, so it shows what undo has to bring back.
        const std::shared_ptr<XText> probe = std::static_pointer_cast<XText>(text->clone());
        const QString before = state(*text);
        const UndoAtomPtr record = c.change(observer, text);
        const QString after = state(*text);
        // Without a visible difference the checks below would pass even for a record that does
        // nothing.
        ASSERT_NE(before, after) << c.presentationName;
        EXPECT_EQ(record->getPresentationName(), QString::fromUtf8(c.presentationName));

        // Has to be read before undo, as the element then takes on its old bounds. The repaint
        // must cover both, or traces of the larger state would stay on the page.
        const QRect boundsAfter = text->getRepaintBounds();
        record->undo();
        const QRect boundsBefore = text->getRepaintBounds();
        ASSERT_EQ(observer->areas.size(), 1) << c.presentationName;
        EXPECT_EQ(observer->areas.last(), QRectF(boundsBefore.united(boundsAfter))) << c.presentationName;
        EXPECT_EQ(state(*text), state(*probe)) << c.presentationName;

        record->redo();
        EXPECT_EQ(state(*text), after) << c.presentationName;
        ASSERT_EQ(observer->areas.size(), 2);
        // Redo swaps the two states the other way round, so the united area is the same as for
        // undo.
        EXPECT_EQ(observer->areas.last(), QRectF(boundsBefore.united(boundsAfter))) << c.presentationName;
    }
}

TEST(TextUndoAtoms, EditTextLeavesAnUnchangedSyntaxFlagAlone)
{
    auto text = std::make_shared<XText>();
    text->setText(QStringLiteral("old"));
    text->setText(QStringLiteral("new"));
    // Both flags are false, so the record describes a change of the string alone. It also has no
    // observer, which undo and redo have to cope with.
    UndoAtomEditText record(nullptr, text, QStringLiteral("new"), QStringLiteral("old"), false, false);
    // Switched on after the record was made: undo must not write its recorded false over it.
    text->setSyntax(true);
    record.undo();
    EXPECT_EQ(text->getText(), QStringLiteral("old"));
    EXPECT_TRUE(text->isSyntax());
    // Laid out as markup: the empty first run and the text.
    ASSERT_EQ(text->getLayoutLines().size(), 2);
    EXPECT_EQ(text->getLayoutLines().at(1)->getText(), QStringLiteral("old"));
    record.redo();
    EXPECT_EQ(text->getText(), QStringLiteral("new"));
    EXPECT_TRUE(text->isSyntax());
}

TEST(TextUndoAtoms, RefuseElementsThatAreNotText)
{
    // A component of another kind, to be turned down by the constructors.
    const XComponentPtr shape = XGenerator::findGenerator(QStringLiteral("GeomShape"));
    ASSERT_TRUE(shape);
    const std::shared_ptr<UndoObserver> page = std::make_shared<RepaintLog>();
    // Each maker builds a record and drops it at once, so only the constructor is tested. A null
    // path, empty region lists and default fonts are used on purpose, as they are valid values.
    const std::vector<std::function<void(const XComponentPtr &)>> makers = {
        [&](auto e) { UndoAtomTextOrient(page, e, false, true); },
        [&](auto e) { UndoAtomTextOrient2(page, e, false, true); },
        [&](auto e) { UndoAtomAlignText(page, e, 0, 1); },
        [&](auto e) { UndoAtomAutoWrap(page, true, 10.0f, false, 20.0f, e); },
        [&](auto e) { UndoAtomLineSpacing(page, e, 1.0f, 2.0f); },
        [&](auto e) { UndoAtomTextFont(page, e, TextFont(), TextFont()); },
        [&](auto e) { UndoAtomTextPath(page, nullptr, nullptr, e); },
        [&](auto e) { UndoAtomFlowRegion(page, {}, {}, e); },
        [&](auto e) { UndoAtomEditText(page, e, QStringLiteral("a"), QStringLiteral("b"), false, false); },
    };
    for (std::size_t i = 0; i < makers.size(); ++i) {
        EXPECT_THROW(makers[i](shape), std::invalid_argument) << i;
        EXPECT_THROW(makers[i](nullptr), std::invalid_argument) << i;
        // With a text the same arguments are accepted, which shows that the exceptions above come
        // from the element and not from the other values.
        EXPECT_NO_THROW(makers[i](std::make_shared<XText>())) << i;
    }
}
