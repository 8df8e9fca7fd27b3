// The "General" tab: its edits of a loaded element and of the current style.
#include "StyleEditorTestSupport.h"

#include "action/configurer/ObjectConfigurerRegistry.h"
#include "gui/CanvasPanel.h"
#include "gui/configurer/ArrowPopup.h"
#include "gui/configurer/BorderToggle.h"
#include "gui/configurer/LineSizeCombo.h"
#include "gui/configurer/LineStylePopup.h"
#include "gui/configurer/OpacityEditor.h"
#include "gui/configurer/OpacityPopup.h"
#include "gui/configurer/PaintTransformEditor.h"
#include "paint/LinearGradientPaintAgent.h"
#include "page/SlideModel.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "xcomponent/ArrowheadFactory.h"
#include "xcomponent/XCompound.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QRegion>
#include <QSlider>
#include <QToolButton>

#include <functional>

namespace {

using Log = ScriptedPrompter::Log;

// Builds a scripted answer of the paint chooser. Status 1 applies the given paint, or blank when
// it is null; status 0 is "Default", for which the tests expect paint and opacity to be ignored.
Prompter::PaintChoice paintChoice(int status, const PaintAgentPtr &paint, float opacity)
{
    Prompter::PaintChoice choice;
    choice.status = status;
    choice.paint = paint;
    choice.opacity = opacity;
    return choice;
}

// Builds an accepted text dialog answer. For an empty text the answer's text member is left as it
// was constructed, so acceptance and text stay separate.
Prompter::TextAnswer typed(const QString &text)
{
    Prompter::TextAnswer answer;
    answer.accepted = true;
    if (!text.isEmpty())
        answer.text = text;
    return answer;
}

// One row of the edit table: the name its undo record must carry, the dialog answers to queue, and
// the user action. The script has to run before the action, since the dialog takes its answer from
// the log while the click is being handled.
struct EditCase
{
    const char *recordName;
    std::function<void(Log &)> script;
    std::function<void(StyleEditorTest &, GeneralStyleEditor &)> act;
};

// Supplies the table of edits that the record test runs through. The other tests drive the same
// controls directly, with answers queued in the log where a dialog is to be accepted.
class GeneralStyleEditorTest : public StyleEditorTest
{
protected:
    // The edits of the tab, each through its control.
    std::vector<EditCase> edits() const
    {
        // "Line Style" occurs twice because a dash pattern from the menu and a width typed in the
        // box are separate controls that push records of the same name. Edits that open no dialog
        // have an empty script.
        return {
            {"Fill Paint", [](Log &log) { log.paintChoices << paintChoice(1, colorPaint(Qt::red), 0.5f); },
             [](StyleEditorTest &, GeneralStyleEditor &e) { click(e.fillButton()); }},
            {"Brush Paint", [](Log &log) { log.paintChoices << paintChoice(1, colorPaint(Qt::blue), 0.25f); },
             [](StyleEditorTest &, GeneralStyleEditor &e) { click(e.brushButton()); }},
            {"Line Style", [](Log &) {},
             [](StyleEditorTest &, GeneralStyleEditor &e) { e.lineStylePopup()->previewActions().at(1)->trigger(); }},
            {"Line Style", [](Log &) {}, [](StyleEditorTest &t, GeneralStyleEditor &) { t.typeWidth("3 px"); }},
            {"Arrowhead", [](Log &) {},
             [](StyleEditorTest &, GeneralStyleEditor &e) { e.arrowPopup()->previewActions().at(3)->trigger(); }},
            {"Anti-Aliasing", [](Log &) {}, [](StyleEditorTest &, GeneralStyleEditor &e) { click(e.antiAliasingToggle()); }},
            {"Paint Binding", [](Log &) {}, [](StyleEditorTest &, GeneralStyleEditor &e) { click(e.bindingToggle()); }},
            {"Hyperlink", [](Log &log) { log.textEntries << typed(QStringLiteral("http://example.org")); },
             [](StyleEditorTest &, GeneralStyleEditor &e) { click(e.hyperlinkButton()); }},
            {"Object Description", [](Log &log) { log.textEntries << typed(QStringLiteral("A box")); },
             [](StyleEditorTest &, GeneralStyleEditor &e) { click(e.tooltipButton()); }},
        };
    }
};

} // namespace

// The edit pattern: the element changes, one record of the edit's name is
// pushed, undo brings back the state before and redo the state after.
TEST_F(GeneralStyleEditorTest, EachEditChangesTheElementWithARecordThatUndoesAndRedoesIt)
{
    // Each round uses a fresh shape and must leave the undo state empty for the next one.
    for (const EditCase &edit : edits()) {
        SCOPED_TRACE(edit.recordName);
        const auto shape = makeRectangle(40, 40, 80, 50, colorPaint(Qt::green));
        loadOnPage(shape);
        // The style is compared as text, so one comparison covers paints, stroke, arrowheads,
        // toggles, link and tooltip.
        const QString before = styleOf(shape);
        edit.script(*log);
        edit.act(*this, *editor());
        const QString after = styleOf(shape);
        // Rules out an edit that does nothing, for which the undo and redo comparisons below would
        // hold trivially.
        EXPECT_NE(after, before);
        ASSERT_EQ(undoManager().getUndoList().size(), 1);
        // The number in brackets is the count of records in the undo list, here one.
        EXPECT_EQ(undoText(), QStringLiteral("Undo %1 (1)").arg(QLatin1String(edit.recordName)));
        EXPECT_TRUE(frame->isDocumentModified());
        undo();
        EXPECT_EQ(styleOf(shape), before);
        redo();
        EXPECT_EQ(styleOf(shape), after);

        // Releases the editor registered for shapes and empties both lists. Records left over
        // would break the size check of the next round, which expects exactly one.
        ObjectConfigurerRegistry::release(XShape::typeName());
        undoManager().getUndoList().clear();
        undoManager().getRedoList().clear();
        frame->setDocumentModified(false);
    }
}

// A cancelled chooser or dialog leaves element, current style and undo
// list alone.
TEST_F(GeneralStyleEditorTest, ACancelledDialogChangesNothing)
{
    const auto shape = makeRectangle(40, 40, 80, 50, colorPaint(Qt::green));
    // Gives the hyperlink dialog a present value to open on, which is checked further down.
    shape->setLink(QStringLiteral("http://old.example"), QStringLiteral("new"));
    loadOnPage(shape);
    const QString element = styleOf(shape);
    // Kept separately because the style text does not contain the identifier.
    const QString id = shape->getId();
    const QString stroke = strokeText(editor()->getCurrentStroke());
    const PaintAgentPtr fill = editor()->getCurrentFillPaint();
    const PaintAgentPtr brush = editor()->getCurrentBrushPaint();

    // No answers are queued in the log, so each of the eight dialogs opened from here on comes
    // back as cancelled.
    click(editor()->fillButton());
    click(editor()->brushButton());
    editor()->lineStylePopup()->moreAction()->trigger();
    editor()->arrowPopup()->moreAction()->trigger();
    click(editor()->hyperlinkButton());
    click(editor()->tooltipButton());
    click(editor()->idButton());
    click(editor()->backgroundButton());

    QStringList asked;
    for (const auto &dialog : std::as_const(log->dialogs))
        asked << dialog.first;
    // The order follows the clicks above. It proves that each dialog really was opened; otherwise
    // the unchanged state below would say nothing about cancelling.
    EXPECT_EQ(asked, QStringList({"choosePaint", "choosePaint", "chooseLineStyle", "customizeArrowheads",
                                  "editHyperlink", "editDescription", "askText", "editObjectXml"}));
    // The fifth dialog, at index 4, is the hyperlink one, and it was handed the link the shape
    // already had.
    EXPECT_EQ(log->dialogs.at(4).second, QStringLiteral("http://old.example"));
    EXPECT_EQ(styleOf(shape), element);
    EXPECT_EQ(shape->getId(), id);
    // Compares pointers: the page must still hold this very object, not an equal replacement.
    EXPECT_EQ(canvas().getPage()->getElements(), XComponentList({shape}));
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    EXPECT_FALSE(frame->isDocumentModified());
    EXPECT_EQ(strokeText(editor()->getCurrentStroke()), stroke);
    // Pointers again, so a newly made paint of the same colour would not pass.
    EXPECT_EQ(editor()->getCurrentFillPaint(), fill);
    EXPECT_EQ(editor()->getCurrentBrushPaint(), brush);
    EXPECT_EQ(editor()->getElement(), shape);
}

// Each edit starts from the element as it is: the second width is undone
// to the first, not to the width at the load.
TEST_F(GeneralStyleEditorTest, EachEditIsRecordedFromTheStateBeforeIt)
{
    const auto shape = makeRectangle(40, 40, 80, 50, nullptr);
    loadOnPage(shape);
    typeWidth(QStringLiteral("3 px"));
    typeWidth(QStringLiteral("5 px"));
    EXPECT_FLOAT_EQ(shape->getLineStyle()->getLineWidth(), 5.0f);
    // Two widths typed in a row stay two records; they are not merged into one.
    EXPECT_EQ(undoText(), QStringLiteral("Undo Line Style (2)"));
    undo();
    // Had the second record kept the state of the load, this would give the shape's original width
    // instead of 3.
    EXPECT_FLOAT_EQ(shape->getLineStyle()->getLineWidth(), 3.0f);
}

TEST_F(GeneralStyleEditorTest, AFillOnAGroupIsOneCompoundOverItsMembers)
{
    // Three different colours, so that undo has to restore each member's own paint; a single
    // remembered paint would not pass.
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue};
    auto group = std::make_shared<XCompound>();
    QList<std::shared_ptr<XShape>> members;
    for (int i = 0; i < 3; ++i) {
        members << makeRectangle(20 + 60 * i, 20, 40, 40, colorPaint(colors[i]));
        group->addChild(members.last());
    }
    loadOnPage(group);
    // One answer is queued for the whole group, so the chooser is asked once and not per member.
    log->paintChoices << paintChoice(1, colorPaint(Qt::yellow), 0.5f);
    click(editor()->fillButton());
    for (const auto &member : members) {
        EXPECT_EQ(paintText(member->getFillPaint()), QColor(Qt::yellow).name(QColor::HexArgb));
        // The opacity comes with the paint and must reach the members as well.
        EXPECT_FLOAT_EQ(member->getFillOpacity(), 0.5f);
    }
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    // The single record is a compound, which is why one undo below takes back all three members.
    EXPECT_TRUE(std::dynamic_pointer_cast<UndoAtomCompound>(undoManager().getUndoList().first()));
    EXPECT_EQ(undoText(), QStringLiteral("Undo Fill Paint (1)"));
    undo();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(paintText(members[i]->getFillPaint()), QColor(colors[i]).name(QColor::HexArgb));
        EXPECT_FLOAT_EQ(members[i]->getFillOpacity(), 1.0f);
    }
}

// The chooser's "Default" (0) and its "blank" (1 without a paint) differ
// for the outline; the Fill Edit tab follows the kind of the new fill.
TEST_F(GeneralStyleEditorTest, ChooserResultsGiveTheirPaints)
{
    const auto shape = makeRectangle(40, 40, 80, 50, colorPaint(Qt::green));
    // Starts away from 1, so that the reset of the opacity by "Default" can be seen.
    shape->setStrokeOpacity(0.5f);
    loadOnPage(shape);
    // Answers are taken in order: "Default" and "blank" for the outline, then "Default" for the
    // fill. The red and 0.3 that come with status 0 must not show up anywhere.
    log->paintChoices << paintChoice(0, colorPaint(Qt::red), 0.3f) << paintChoice(1, nullptr, 0.7f)
                      << paintChoice(0, colorPaint(Qt::red), 0.3f);
    click(editor()->brushButton());
    // For the outline "Default" means opaque black, both on the element and in the current style.
    EXPECT_EQ(paintText(shape->getStrokePaint()), QColor(Qt::black).name(QColor::HexArgb));
    EXPECT_FLOAT_EQ(shape->getStrokeOpacity(), 1.0f);
    EXPECT_EQ(paintText(editor()->getCurrentBrushPaint()), QColor(Qt::black).name(QColor::HexArgb));
    click(editor()->brushButton());
    // "Blank" leaves the outline without a paint, which is not the same as the black of "Default".
    EXPECT_EQ(shape->getStrokePaint(), nullptr);
    EXPECT_EQ(editor()->getCurrentBrushPaint(), nullptr);
    click(editor()->fillButton());
    // For the fill "Default" means no paint, unlike the outline, and the opacity goes back to 1.
    EXPECT_EQ(shape->getFillPaint(), nullptr);
    EXPECT_FLOAT_EQ(shape->getFillOpacity(), 1.0f);
    EXPECT_EQ(editor()->getCurrentFillPaint(), nullptr);

    const auto gradient = std::make_shared<LinearGradientPaintAgent>(0.0f, 0.0f, 100.0f, 0.0f,
                                                                     QList<QColor>{Qt::red, Qt::blue},
                                                                     QList<float>{0.0f, 1.0f}, 0);
    // A gradient and then a plain colour, to switch the transform editor on and off again.
    log->paintChoices << paintChoice(1, gradient, 1.0f) << paintChoice(1, colorPaint(Qt::red), 1.0f);
    click(editor()->fillButton());
    EXPECT_EQ(shape->getFillPaint(), gradient);
    EXPECT_TRUE(PaintTransformEditor::getInstance()->isEnabled());
    click(editor()->fillButton());
    // A plain colour has nothing to transform, so the editor is disabled again.
    EXPECT_FALSE(PaintTransformEditor::getInstance()->isEnabled());
    // The chooser opens on its last choice.
    ASSERT_EQ(log->paintCurrents.size(), 5);
    // The chooser was opened five times: twice for the outline and three times for the fill. The
    // last call, at index 4, was given the gradient picked by the fourth.
    EXPECT_EQ(log->paintCurrents.at(4), gradient);
}

TEST_F(GeneralStyleEditorTest, ALineStyleKeepsTheWidthAndTheOtherValues)
{
    const auto shape = makeRectangle(40, 40, 80, 50, nullptr);
    // Cap, join, miter limit and dash phase all differ from the defaults, so a value lost while
    // the stroke is rebuilt shows in the text.
    shape->setLineStyle(StrokeFactory::createStroke(
        BasicStrokeParam(2.0f, GenericStroke::CAP_ROUND, GenericStroke::JOIN_BEVEL, 4.0f, std::nullopt, 1.5f)));
    loadOnPage(shape);
    typeWidth(QStringLiteral("3 px"));
    // A preview from the menu carries just a dash pattern; the typed width of 3 and the element's
    // other values must survive it.
    editor()->lineStylePopup()->previewActions().at(2)->trigger();
    EXPECT_EQ(strokeText(shape->getLineStyle()), QStringLiteral("w3 c1 j2 m4 d[7,3,1,3] p1.5"));
    // The current style takes over the width and the dashes but keeps its own cap, join, miter
    // limit and phase, so the element's special values do not leak into new elements.
    EXPECT_EQ(strokeText(editor()->getCurrentStroke()), QStringLiteral("w3 c0 j0 m2 d[7,3,1,3] p0"));
    editor()->lineStylePopup()->previewActions().at(0)->trigger();
    // The first preview is the solid line: the dashes go, while the phase of 1.5 stays although
    // nothing uses it.
    EXPECT_EQ(strokeText(shape->getLineStyle()), QStringLiteral("w3 c1 j2 m4 d[] p1.5"));

    // "More...": the dialog's stroke, opened on the element's.
    log->lineStyles << BasicStrokeParam(6.0f, GenericStroke::CAP_SQUARE, GenericStroke::JOIN_ROUND, 3.0f,
                                        QList<float>{4, 2}, 0.0f);
    editor()->lineStylePopup()->moreAction()->trigger();
    // Unlike the menu, the dialog replaces the whole stroke, including the cap, join, miter limit
    // and phase.
    EXPECT_EQ(strokeText(shape->getLineStyle()), QStringLiteral("w6 c2 j1 m3 d[4,2] p0"));
    // Element and current style share one stroke object after the dialog, in contrast to the menu
    // case above.
    EXPECT_EQ(editor()->getCurrentStroke(), shape->getLineStyle());
    // Four records: the typed width, the dashes, the solid line and the dialog.
    EXPECT_EQ(undoText(), QStringLiteral("Undo Line Style (4)"));
}

// A stroke record the stroke refuses is told and changes nothing.
TEST_F(GeneralStyleEditorTest, AnInvalidLineStyleFromTheDialogChangesNothing)
{
    const auto shape = makeRectangle(40, 40, 80, 50, nullptr);
    loadOnPage(shape);
    const QString before = styleOf(shape);
    // A negative width is one the stroke does not accept. The dialog itself is accepted, so the
    // refusal comes after it.
    log->lineStyles << BasicStrokeParam(-1.0f);
    editor()->lineStylePopup()->moreAction()->trigger();
    EXPECT_EQ(styleOf(shape), before);
    // The current stroke is still the very default object, so the refused one did not reach the
    // current style either.
    EXPECT_EQ(editor()->getCurrentStroke(), XComponent::defaultLineStyle());
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    ASSERT_EQ(log->records.size(), 1);
    // The user gets one plain message, not a question that needs an answer.
    EXPECT_FALSE(log->records.first().question);
}

TEST_F(GeneralStyleEditorTest, ArrowheadsFromTheMenuAndTheDialog)
{
    const QList<QList<ArrowStyle>> sets = ArrowheadFactory::getPredefinedStyleSets();
    // The menu has one preview per predefined set, and the checks below rely on both using the
    // same index.
    ASSERT_EQ(editor()->arrowPopup()->previewActions().size(), sets.size());
    const auto line = makeRectangle(40, 40, 80, 50, nullptr);
    loadOnPage(line);
    editor()->arrowPopup()->previewActions().at(1)->trigger();
    // The set at index 1 has two arrowheads; the size is asserted because both are read by index
    // next.
    ASSERT_EQ(line->getArrowStyles().size(), 2);
    EXPECT_FLOAT_EQ(line->getArrowStyles().at(0).getPosition(), 0.0f);
    EXPECT_EQ(line->getArrowStyles().at(1).getArrowhead(), sets.at(1).at(1).getArrowhead());
    EXPECT_EQ(editor()->getCurrentArrowheads().size(), 2);

    // The dialog opens on the element's two arrowheads.
    log->arrowheadSets << sets.at(4);
    editor()->arrowPopup()->moreAction()->trigger();
    // The second part of the log entry is the number of arrowheads the dialog was opened with.
    EXPECT_EQ(log->dialogs.last(), qMakePair(QStringLiteral("customizeArrowheads"), QStringLiteral("2")));
    // The chosen set replaces the two arrowheads by its single one; it is not appended to them.
    ASSERT_EQ(line->getArrowStyles().size(), 1);
    EXPECT_EQ(line->getArrowStyles().first().getArrowhead(), sets.at(4).first().getArrowhead());

    // Removing them repaints where they were.
    const QRect withArrows = line->getRepaintBounds();
    // Collecting starts just before the removal, so painting caused by the earlier edits cannot
    // satisfy the check.
    startCollectingPaint();
    editor()->arrowPopup()->noneAction()->trigger();
    EXPECT_TRUE(line->getArrowStyles().isEmpty());
    EXPECT_TRUE(editor()->getCurrentArrowheads().isEmpty());
    // The bounds are in document coordinates and the painted region in those of the view, so they
    // are mapped and rounded outwards before comparing.
    EXPECT_TRUE(paintedRegion().contains(canvas().viewTransform().mapRect(QRectF(withArrows)).toAlignedRect()));
    // Three records: the menu set, the dialog set and the removal.
    EXPECT_EQ(undoText(), QStringLiteral("Undo Arrowhead (3)"));
}

TEST_F(GeneralStyleEditorTest, TheElementButtonsShowWhileAnElementIsLoaded)
{
    GeneralStyleEditor *e = editor();
    // These six also edit the current style, so they stay visible with no element loaded.
    const QList<QWidget *> always = {e->brushButton(), e->fillButton(), e->lineStyleButton(), e->arrowButton(),
                                     e->antiAliasingToggle(), e->lineSizeCombo()};
    // These five act on an element and make no sense without one. The background button is checked
    // apart from them, because it also depends on who loaded the element.
    const QList<QWidget *> loaded = {e->opacityButton(), e->hyperlinkButton(), e->tooltipButton(), e->idButton(),
                                     e->bindingToggle()};
    // Asks whether each control would be visible if the editor were, so the answer does not depend
    // on the editor itself being on screen.
    const auto shown = [e](const QList<QWidget *> &controls) {
        QList<bool> states;
        for (QWidget *control : controls)
            states << control->isVisibleTo(e);
        return states;
    };
    const QList<bool> yes = {true, true, true, true, true, true};
    EXPECT_EQ(shown(always), yes);
    EXPECT_EQ(shown(loaded), QList<bool>(5, false));
    EXPECT_FALSE(e->backgroundButton()->isVisibleTo(e));

    const auto shape = makeRectangle(40, 40, 80, 50, nullptr);
    // Anti-aliasing is turned off because its toggle works the other way round: it is checked
    // while the element is not anti-aliased.
    shape->setAntiAliasing(false);
    shape->setApplyTransformAll(true);
    loadOnPage(shape);
    EXPECT_EQ(shown(always), yes);
    EXPECT_EQ(shown(loaded), QList<bool>(5, true));
    EXPECT_TRUE(e->backgroundButton()->isVisibleTo(e));
    // Checked stands for anti-aliasing off, whereas the binding toggle next to it is checked when
    // the binding is on.
    EXPECT_TRUE(e->antiAliasingToggle()->isChecked());
    EXPECT_TRUE(e->bindingToggle()->isChecked());

    // Loaded by something that is no tool: no background edit.
    struct Listener : ObjectEditNotifier
    {
        void objectEdited(const XComponentPtr &, const std::optional<QRectF> &, const UndoAtomPtr &) override {}
        std::shared_ptr<UndoObserver> getUndoAtomReceptor() override { return nullptr; }
    } listener;
    // Loads the same shape again without a clear in between, so the background button has to
    // follow the change of notifier alone.
    e->load(shape, &listener);
    // Lets pending events run before the visibility is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(loaded), QList<bool>(5, true));
    EXPECT_FALSE(e->backgroundButton()->isVisibleTo(e));

    e->clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(always), yes);
    EXPECT_EQ(shown(loaded), QList<bool>(5, false));
    EXPECT_FALSE(e->backgroundButton()->isVisibleTo(e));
    // Unchecked although the shape had both toggles checked: they fall back to the current style,
    // not to the last element.
    EXPECT_FALSE(e->antiAliasingToggle()->isChecked());
    EXPECT_FALSE(e->bindingToggle()->isChecked());
    EXPECT_EQ(e->getElement(), nullptr);
    // The editor stays usable when empty, because its controls then set the current style.
    EXPECT_TRUE(e->isEnabled());
}

// Loading shows the element: its width in the box, nothing applied.
TEST_F(GeneralStyleEditorTest, LoadingShowsTheElementAndChangesNothing)
{
    const auto shape = makeRectangle(40, 40, 80, 50, nullptr);
    // A width that differs from the default, so the box cannot show the right text by accident.
    shape->setLineStyle(StrokeFactory::createStroke(BasicStrokeParam(2.5f)));
    const QString before = styleOf(shape);
    loadOnPage(shape);
    EXPECT_EQ(editor()->lineSizeCombo()->currentText(), QStringLiteral("2.5 px"));
    EXPECT_EQ(styleOf(shape), before);
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    // The element's width of 2.5 appears in the box but is not taken into the current style; just
    // an edit does that.
    EXPECT_EQ(editor()->getCurrentStroke(), XComponent::defaultLineStyle());

    // Loading a second shape over the first must refresh the box, not keep the 2.5.
    loadOnPage(makeRectangle(10, 10, 20, 20, nullptr));
    EXPECT_EQ(editor()->lineSizeCombo()->currentText(), QStringLiteral("1.0 px"));
}

TEST_F(GeneralStyleEditorTest, NewElementsGetTheCurrentStyle)
{
    // No element is loaded in this test, so the edits go to the current style alone.
    log->paintChoices << paintChoice(1, colorPaint(Qt::red), 0.5f) << paintChoice(1, colorPaint(Qt::blue), 0.25f);
    click(editor()->fillButton());
    click(editor()->brushButton());
    editor()->arrowPopup()->previewActions().at(0)->trigger();
    click(editor()->antiAliasingToggle());
    // Without an element there is nothing to undo, so changes of the current style leave no
    // record.
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());

    const auto shape = std::make_shared<XShape>();
    // Set beforehand to show that the binding is no part of the current style: it must still be on
    // afterwards.
    shape->setApplyTransformAll(true);
    editor()->applyCurrentStyle(shape);
    // One click on the toggle turned anti-aliasing off, hence "aa 0". The stroke is the untouched
    // default, and "arrows 1" is the single arrowhead of the first preview.
    EXPECT_EQ(styleOf(shape), QStringLiteral("fill #ffff0000@0.5 brush #ff0000ff@0.25 w1 c0 j0 m2 d[] p0 "
                                             "arrows 1 aa 0 bound 1 link '' tip ''"));

    // Arrowheads are given only when the style has some.
    editor()->clearCurrentArrowheads();
    const auto withArrows = std::make_shared<XShape>();
    // The element brings two arrowheads of its own. A current style without any must leave them
    // there instead of clearing them.
    withArrows->setArrowStyles(ArrowheadFactory::getPredefinedStyleSets().at(1));
    editor()->applyCurrentStyle(withArrows);
    EXPECT_EQ(withArrows->getArrowStyles().size(), 2);
}

// The "Create Pattern" commands make their pattern the current fill and
// the paint the chooser opens on.
TEST_F(GeneralStyleEditorTest, AFillPaintFromOutsideBecomesCurrent)
{
    const PaintAgentPtr pattern = colorPaint(Qt::cyan);
    editor()->setCurrentFillPaint(pattern);
    EXPECT_EQ(editor()->getCurrentFillPaint(), pattern);
    // No answer is queued, so the chooser is cancelled. The click serves to log the paint it was
    // opened on.
    click(editor()->fillButton());
    ASSERT_EQ(log->paintCurrents.size(), 1);
    EXPECT_EQ(log->paintCurrents.first(), pattern);
    const auto shape = std::make_shared<XShape>();
    editor()->applyCurrentStyle(shape);
    // The pattern is still the current fill after the cancelled chooser, and new elements share
    // the same paint object.
    EXPECT_EQ(shape->getFillPaint(), pattern);
}

TEST_F(GeneralStyleEditorTest, TheOpacityButtonOpensANewPanelEachTime)
{
    const auto shape = makeRectangle(40, 40, 80, 50, colorPaint(Qt::red));
    // The slider works in percent, so 0.3 has to appear as 30 below.
    shape->setFillOpacity(0.3f);
    loadOnPage(shape);
    click(editor()->opacityButton());
    // A guarded pointer turns null when its object is deleted, which lets the test see below that
    // the first panel is gone.
    QPointer<OpacityEditor> first = editor()->opacityPopup()->editor();
    ASSERT_TRUE(first);
    EXPECT_TRUE(editor()->opacityPopup()->isVisible());
    EXPECT_EQ(first->getElement(), shape);
    // The panel reports its edits to the tool that loaded the shape, just as the tab itself does.
    EXPECT_EQ(first->getNotifier(), tool.get());
    EXPECT_EQ(first->fillSlider()->value(), 30);
    // The popup is placed relative to the button, so the expected offset is mapped from the button
    // to the screen.
    EXPECT_EQ(editor()->opacityPopup()->pos(), editor()->opacityButton()->mapToGlobal(QPoint(-98, 30)));
    editor()->opacityPopup()->hide();

    click(editor()->opacityButton());
    // The first panel has been deleted by the second opening, so a pointer to it must not be kept
    // between openings.
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(editor()->opacityPopup()->editor(), nullptr);
    editor()->opacityPopup()->hide();
}

TEST_F(GeneralStyleEditorTest, ToggleActsOnClicksOnly)
{
    const auto shape = makeRectangle(40, 40, 80, 50, nullptr);
    loadOnPage(shape);
    // Loading set the toggles without an edit; so does a program's set.
    editor()->antiAliasingToggle()->setChecked(true);
    // The toggle now says "off" while the shape is still anti-aliased: setting it from code moves
    // the control but edits nothing.
    EXPECT_TRUE(shape->isAntiAliasing());
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    click(editor()->antiAliasingToggle());
    // The click unchecks the toggle, which means on. The shape was on already, so its value stays
    // the same.
    EXPECT_TRUE(shape->isAntiAliasing());
    click(editor()->antiAliasingToggle());
    // The second click checks the toggle again, and this time the shape really changes.
    EXPECT_FALSE(shape->isAntiAliasing());
    // Both clicks are recorded, even the first, which set the value the shape already had; the
    // setting from code is not counted.
    EXPECT_EQ(undoText(), QStringLiteral("Undo Anti-Aliasing (2)"));
}
