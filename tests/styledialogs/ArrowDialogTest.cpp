// The marker dialog: the position sentence, markers built from the controls,
// the list, the colour and line style entries, and the prompt service.
#include "gui/ApplicationOwner.h"
#include "gui/MessageBoxPrompter.h"
#include "gui/dialog/CustomizeArrowDialog.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ArrowheadFactory.h"

#include "ModalDialogScript.h"
#include "ScriptedPrompter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Picks the entry as the user does, which the dialog hears as an activation.
void choose(QComboBox *combo, const QString &entry)
{
    // findText answers -1 for an unknown entry. The ASSERT then leaves this helper alone, so the
    // calling test runs on with the combo unchanged.
    const int index = combo->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    combo->setCurrentIndex(index);
    // setCurrentIndex does not send activated, which Qt keeps for user action, so it is sent by
    // hand after the index is in place.
    emit combo->activated(index);
}

// The same by row number, for the marker list. The row is not checked, so the caller has to pass
// one that exists.
void chooseRow(QComboBox *combo, int row)
{
    combo->setCurrentIndex(row);
    emit combo->activated(row);
}

// Marker styles to choose from: a 6 x 4 box anchored at (1, 0.5) and a
// vertical bar of width 0.
QList<ArrowStyle> testStyles()
{
    // Spans -3 to 3 across and -2 to 2 down, so scaling to the spinners' 12 x 8 is a plain factor
    // of 2 on both axes.
    const GeneralPath box = ShapeBuilder::rectangle(-3, -2, 6, 4);
    // Height 6 but width 0: no factor can stretch it to the asked width, which makes it the edge
    // case for scaling.
    GeneralPath bar;
    bar.moveTo(0, -3);
    bar.lineTo(0, 3);
    // Both styles carry 1.0 as their first number, while a built marker is expected at 0.5. The
    // position must therefore come from the slider and not from the style.
    return {
        ArrowStyle(1.0f, 0.0f, std::make_shared<const Arrowhead>(box, QPointF(1, 0.5), Arrowhead::PAINT_OWN,
                                                                 QColor(Qt::white), Arrowhead::PAINT_OUTLINE,
                                                                 QColor())),
        ArrowStyle(1.0f, 0.0f, std::make_shared<const Arrowhead>(bar, QPointF(0, 0), Arrowhead::PAINT_NONE,
                                                                 QColor(), Arrowhead::PAINT_OUTLINE, QColor())),
    };
}

QString sentence(const CustomizeArrowDialog &dialog)
{
    return dialog.positionLabel()->text();
}

TEST(ArrowDialogTest, OpensWithNoMarkersAtTheMiddleForward)
{
    const CustomizeArrowDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Customize marker"));
    EXPECT_TRUE(dialog.isModal());
    // A dialog that was never confirmed counts as cancelled, so a caller needs no separate state
    // for "not opened yet".
    EXPECT_TRUE(dialog.isCancelled());
    EXPECT_EQ(sentence(dialog), QStringLiteral("Place marker at 50% length along a curve, oriented forward"));
    EXPECT_EQ(dialog.widthSpinner()->value(), 12);
    EXPECT_EQ(dialog.heightSpinner()->value(), 8);
    EXPECT_EQ(dialog.widthSpinner()->maximum(), 1000);
    EXPECT_EQ(dialog.markerList()->count(), 0);
    EXPECT_TRUE(dialog.previewLabel()->pixmap().isNull());
    EXPECT_TRUE(dialog.getMarkers().isEmpty());
    // Without a style list of its own the dialog offers the factory's predefined styles.
    EXPECT_EQ(dialog.styleCombo()->count(), ArrowheadFactory::getPredefinedArrowStyles().size());
    EXPECT_EQ(dialog.styleCombo()->currentIndex(), 0);
    EXPECT_EQ(CustomizeArrowDialog::getCellWidth(), 50);
    EXPECT_EQ(CustomizeArrowDialog::getCellHeight(), 20);
    QStringList orientations;
    for (int i = 0; i < dialog.orientCombo()->count(); ++i)
        orientations << dialog.orientCombo()->itemText(i);
    // The tests pick these entries by their exact text, and the numbers are degrees.
    EXPECT_EQ(orientations, QStringList({"forward", "backward", "0", "90", "180", "270"}));
    // -1 is the source code of the "auto" entry, for fill and outline alike.
    EXPECT_EQ(dialog.getFillSource(), -1);
    EXPECT_EQ(dialog.getOutlineSource(), -1);
    // Using the parent's stroke and having no stroke of its own go together; the line style entry
    // switches both.
    EXPECT_TRUE(dialog.isUseParentStroke());
    EXPECT_EQ(dialog.getMarkerStroke(), nullptr);
}

TEST(ArrowDialogTest, TheSliderWritesThePositionSentence)
{
    CustomizeArrowDialog dialog;
    // The rows share one dialog and run in order, each starting from what the last one left. At 0
    // the orientation is forced to backward and at 100 to forward; between the ends it stays as
    // chosen. So "90" is lost when the slider goes to 0 but kept when it goes to 75.
    const struct
    {
        int value;
        const char *orientBefore; // chosen before the slider moves, or null
        const char *orientation;
        const char *sentence;
    } cases[] = {
        {0, nullptr, "backward", "Place marker at the start of a curve, oriented backward"},
        {100, nullptr, "forward", "Place marker at the end of a curve, oriented forward"},
        {40, "forward", "forward", "Place marker at 40% length along a curve, oriented forward"},
        {0, "90", "backward", "Place marker at the start of a curve, oriented backward"},
        {75, "90", "90", "Place marker at 75% length along a curve, oriented 90"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sentence);
        // The orientation has to be chosen before the slider moves, or the row at 0 could not show
        // that the end overrides "90".
        if (c.orientBefore != nullptr)
            choose(dialog.orientCombo(), QString::fromLatin1(c.orientBefore));
        dialog.positionSlider()->setValue(c.value);
        EXPECT_EQ(dialog.orientCombo()->currentText(), QString::fromLatin1(c.orientation));
        EXPECT_EQ(sentence(dialog), QString::fromLatin1(c.sentence));
    }
    // Choosing an orientation writes it too.
    choose(dialog.orientCombo(), QStringLiteral("270"));
    // The slider still stands at 75 from the last row, so just the orientation part of the
    // sentence changes.
    EXPECT_EQ(sentence(dialog), QStringLiteral("Place marker at 75% length along a curve, oriented 270"));
}

TEST(ArrowDialogTest, AMarkerIsTheStyleScaledToTheSpinners)
{
    CustomizeArrowDialog dialog(nullptr, testStyles());
    const std::optional<ArrowStyle> marker = dialog.buildMarker();
    ASSERT_TRUE(marker);
    const Arrowhead &head = *marker->getArrowhead();
    // The spinners open at 12 x 8 and the box is 6 x 4, so both factors are 2 and the corner (-3,
    // -2) moves to (-6, -4).
    EXPECT_EQ(head.getShape().getBounds2D(), QRectF(-6, -4, 12, 8));
    // The anchor is scaled with the shape, (1, 0.5) times 2, so the marker keeps its place
    // relative to the curve.
    EXPECT_EQ(head.getAnchor(), QPointF(2, 1));
    // Auto sources keep the style's own.
    EXPECT_EQ(head.getFillMode(), Arrowhead::PAINT_OWN);
    EXPECT_EQ(head.getFillPaint(), QColor(Qt::white));
    EXPECT_EQ(head.getDrawMode(), Arrowhead::PAINT_OUTLINE);
    // With no stroke set in the dialog the head takes the outline's stroke and holds a null one.
    EXPECT_TRUE(head.isUseOutlineStroke());
    EXPECT_EQ(head.getStroke(), nullptr);
    // Slider 50 of 100 gives 0.5, and "forward" is a rotation of 0.
    EXPECT_FLOAT_EQ(marker->getPosition(), 0.5f);
    EXPECT_FLOAT_EQ(marker->getRotation(), 0.0f);

    // A shape of width 0 keeps that axis.
    dialog.styleCombo()->setCurrentIndex(1);
    const std::optional<ArrowStyle> bar = dialog.buildMarker();
    ASSERT_TRUE(bar);
    // The height goes from 6 to 8, so -3 becomes -4. The width stays 0, where a factor of 12 / 0
    // would have no meaning.
    EXPECT_EQ(bar->getArrowhead()->getShape().getBounds2D(), QRectF(0, -4, 0, 8));

    // Without a style there is none.
    dialog.styleCombo()->setCurrentIndex(-1);
    // Index -1 deselects the style, and buildMarker answers an empty optional.
    EXPECT_FALSE(dialog.buildMarker());
}

TEST(ArrowDialogTest, AddLoadChangeAndRemoveMarkers)
{
    CustomizeArrowDialog dialog(nullptr, testStyles());
    dialog.positionSlider()->setValue(25);
    choose(dialog.orientCombo(), QStringLiteral("backward"));
    QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
    ASSERT_EQ(dialog.getMarkers().size(), 1);
    EXPECT_FLOAT_EQ(dialog.getMarkers().first().getPosition(), 0.25f);
    // Rotations are held in radians: "backward" is 180 degrees, that is pi.
    EXPECT_FLOAT_EQ(dialog.getMarkers().first().getRotation(), std::numbers::pi_v<float>);
    EXPECT_EQ(dialog.markerList()->count(), 1);
    // A new marker's row becomes the current one, and that is the row which change and remove act
    // on.
    EXPECT_EQ(dialog.markerList()->currentIndex(), 0);
    EXPECT_FALSE(dialog.previewLabel()->pixmap().isNull());
    // The preview is as high as one list cell, getCellHeight() being 20.
    EXPECT_EQ(dialog.previewLabel()->pixmap().height(), 20);

    // A second at 80% forward, then loading the first back.
    dialog.positionSlider()->setValue(80);
    choose(dialog.orientCombo(), QStringLiteral("forward"));
    // A width other than 12 lets the load below prove that the size is read back from the marker.
    dialog.widthSpinner()->setValue(30);
    dialog.addButton()->click();
    ASSERT_EQ(dialog.getMarkers().size(), 2);
    EXPECT_EQ(dialog.markerList()->currentIndex(), 1);
    // Activating a row loads its marker into the controls; the list itself does not change.
    chooseRow(dialog.markerList(), 0);
    EXPECT_EQ(dialog.positionSlider()->value(), 25);
    EXPECT_EQ(dialog.widthSpinner()->value(), 12);
    EXPECT_EQ(dialog.heightSpinner()->value(), 8);
    // The angle is written back from radians with one decimal. "180.0" matches neither "180" nor
    // "backward", so the combo shows it as edited text with no current entry.
    EXPECT_EQ(dialog.orientCombo()->currentText(), QStringLiteral("180.0"));
    EXPECT_EQ(dialog.orientCombo()->currentIndex(), -1);
    EXPECT_EQ(sentence(dialog), QStringLiteral("Place marker at 25% length along a curve, oriented 180.0"));

    // The loaded angle is taken as it stands: change after moving the
    // slider to 60 replaces the row.
    dialog.positionSlider()->setValue(60);
    // 60 lies between the slider's ends, so no orientation is forced and the text "180.0" is read
    // back as pi.
    dialog.changeButton()->click();
    ASSERT_EQ(dialog.getMarkers().size(), 2);
    EXPECT_FLOAT_EQ(dialog.getMarkers().at(0).getPosition(), 0.6f);
    EXPECT_FLOAT_EQ(dialog.getMarkers().at(0).getRotation(), std::numbers::pi_v<float>);
    // The other row is untouched: change replaces the current row and neither adds nor reorders.
    EXPECT_FLOAT_EQ(dialog.getMarkers().at(1).getPosition(), 0.8f);
    EXPECT_EQ(dialog.markerList()->currentIndex(), 0);

    // A typed angle in degrees; text that is no number leaves the list.
    dialog.orientCombo()->setEditText(QStringLiteral("45"));
    dialog.addButton()->click();
    ASSERT_EQ(dialog.getMarkers().size(), 3);
    // 45 degrees is pi / 4, and the new marker goes to the end of the list, at row 2.
    EXPECT_FLOAT_EQ(dialog.getMarkers().at(2).getRotation(), std::numbers::pi_v<float> / 4);
    // "nan" is the subtle one: Qt's number parsing accepts it, so a successful conversion alone
    // does not make a usable angle.
    for (const char *text : {"sideways", "", "nan"}) {
        dialog.orientCombo()->setEditText(QString::fromLatin1(text));
        dialog.addButton()->click();
        // Row 2 is current since it was added last. The size shows that add was refused, the
        // rotation of row 2 that change was refused too.
        dialog.changeButton()->click();
        EXPECT_EQ(dialog.getMarkers().size(), 3) << text;
        EXPECT_FLOAT_EQ(dialog.getMarkers().at(2).getRotation(), std::numbers::pi_v<float> / 4) << text;
    }

    dialog.removeButton()->click();
    EXPECT_EQ(dialog.getMarkers().size(), 2);
    EXPECT_EQ(dialog.markerList()->count(), 2);
    dialog.removeAllButton()->click();
    EXPECT_TRUE(dialog.getMarkers().isEmpty());
    EXPECT_EQ(dialog.markerList()->count(), 0);
    // An empty list has nothing to draw, so the preview goes back to a null pixmap.
    EXPECT_TRUE(dialog.previewLabel()->pixmap().isNull());
    // Nothing selected: change and remove do nothing.
    dialog.changeButton()->click();
    dialog.removeButton()->click();
    EXPECT_TRUE(dialog.getMarkers().isEmpty());
}

TEST(ArrowDialogTest, SetMarkersLoadsTheFirstAndEmptyIsIgnored)
{
    CustomizeArrowDialog dialog;
    dialog.setMarkers({});
    EXPECT_EQ(dialog.markerList()->count(), 0);
    const QList<QList<ArrowStyle>> sets = ArrowheadFactory::getPredefinedStyleSets();
    dialog.setMarkers(sets.at(1)); // both ends: start turned back, end
    EXPECT_EQ(dialog.getMarkers().size(), 2);
    // Setting a list selects its first marker, whereas adding selects the new, last one.
    EXPECT_EQ(dialog.markerList()->currentIndex(), 0);
    EXPECT_EQ(dialog.positionSlider()->value(), 0);
    // The text comes from the loaded marker's rotation; it is not the "backward" that moving the
    // slider to 0 would write.
    EXPECT_EQ(dialog.orientCombo()->currentText(), QStringLiteral("180.0"));
    EXPECT_FALSE(dialog.previewLabel()->pixmap().isNull());
}

TEST(ArrowDialogTest, RemovingTheOnlyMarkerAndOkGivesNone)
{
    CustomizeArrowDialog dialog;
    dialog.setMarkers(ArrowheadFactory::getPredefinedStyleSets().at(0));
    dialog.open();
    dialog.removeButton()->click();
    dialog.okButton()->click();
    // An empty list can be confirmed. The flag tells "no markers wanted" from "cancelled", which
    // the list alone cannot.
    EXPECT_FALSE(dialog.isCancelled());
    EXPECT_TRUE(dialog.getMarkers().isEmpty());
    dialog.open();
    dialog.close();
    // Closing after a reopen sets the flag again, although the last round ended with OK.
    EXPECT_TRUE(dialog.isCancelled());
}

// In the answers below status 1 stands for OK, 0 for "Default" and -1 for cancelled. The opacity,
// from 0 to 1, travels beside the colour and becomes its alpha in the dialog.
Prompter::ColorChoice colorChoice(int status, const QColor &color, float opacity)
{
    Prompter::ColorChoice choice;
    choice.status = status;
    choice.color = color;
    choice.opacity = opacity;
    return choice;
}

class ArrowDialogPromptTest : public ::testing::Test
{
protected:
    // Declared before the log, so it is constructed before installWith puts the scripted prompter
    // in place, and is destroyed after the log.
    PrompterRestorer restorer;
    // Tests queue the answers here before they use the dialog, and afterwards read from it what
    // was asked or told.
    std::shared_ptr<ScriptedPrompter::Log> log = ScriptedPrompter::installWith({});
};

TEST_F(ArrowDialogPromptTest, TheColourEntriesSetTheSources)
{
    CustomizeArrowDialog dialog(nullptr, testStyles());
    // Four answers, used up in order by the four "solidColor" choices: OK with half opaque blue,
    // cancelled, default, and OK without a valid colour. The middle two carry red, so taking their
    // colour by mistake would show.
    log->colorChoices << colorChoice(1, QColor(0, 0, 255), 0.5f) << colorChoice(-1, QColor(Qt::red), 1.0f)
                      << colorChoice(0, QColor(Qt::red), 1.0f) << colorChoice(1, QColor(), 1.0f);
    choose(dialog.fillCombo(), QStringLiteral("solidColor"));
    EXPECT_EQ(dialog.getFillSource(), 2);
    // Opacity 0.5 times 255 is 127.5, which is cut to 127 and not rounded up.
    EXPECT_EQ(dialog.getFillColor(), QColor(0, 0, 255, 127));
    EXPECT_EQ(dialog.fillSwatch()->palette().color(QPalette::Window), QColor(0, 0, 255, 127));
    const std::optional<ArrowStyle> marker = dialog.buildMarker();
    ASSERT_TRUE(marker);
    // The dialog's colour now replaces the style's own white, still under the own paint mode.
    EXPECT_EQ(marker->getArrowhead()->getFillMode(), Arrowhead::PAINT_OWN);
    EXPECT_EQ(marker->getArrowhead()->getFillPaint(), QColor(0, 0, 255, 127));

    // Cancelled: as it was.
    choose(dialog.fillCombo(), QStringLiteral("solidColor"));
    EXPECT_EQ(dialog.getFillSource(), 2);
    EXPECT_EQ(dialog.getFillColor(), QColor(0, 0, 255, 127));
    // "Default": auto.
    choose(dialog.fillCombo(), QStringLiteral("solidColor"));
    // "Default" also moves the combo off "solidColor", so entry and source stay in step.
    EXPECT_EQ(dialog.getFillSource(), -1);
    EXPECT_EQ(dialog.fillCombo()->currentText(), QStringLiteral("auto"));
    // OK without a paint: own paint of no colour.
    choose(dialog.outlineCombo(), QStringLiteral("solidColor"));
    EXPECT_EQ(dialog.getOutlineSource(), 2);
    EXPECT_FALSE(dialog.getOutlineColor().isValid());
    // One colour dialog was asked for per "solidColor" choice, three for the fill and one for the
    // outline.
    EXPECT_EQ(log->dialogs.size(), 4);

    // Both combos use the same codes, with 2 for the solid colour above.
    const struct
    {
        const char *entry;
        int source;
    } plain[] = {{"parentFill", 1}, {"parentStroke", 0}, {"none", 3}, {"auto", -1}};
    for (const auto &c : plain) {
        choose(dialog.fillCombo(), QString::fromLatin1(c.entry));
        EXPECT_EQ(dialog.getFillSource(), c.source) << c.entry;
        choose(dialog.outlineCombo(), QString::fromLatin1(c.entry));
        EXPECT_EQ(dialog.getOutlineSource(), c.source) << c.entry;
    }
    // Still four: these entries take effect without asking.
    EXPECT_EQ(log->dialogs.size(), 4);
}

TEST_F(ArrowDialogPromptTest, TheLineStyleEntryGivesTheMarkerItsOwnStroke)
{
    CustomizeArrowDialog dialog(nullptr, testStyles());
    // Three answers in turn: a stroke of width 2, cancelled, and a width of -1, which the record
    // can hold but a stroke cannot be made from.
    log->lineStyles << BasicStrokeParam(2.0f) << std::nullopt << BasicStrokeParam(-1.0f);
    choose(dialog.lineStyleCombo(), QStringLiteral("customize"));
    ASSERT_NE(dialog.getMarkerStroke(), nullptr);
    EXPECT_FLOAT_EQ(dialog.getMarkerStroke()->getLineWidth(), 2.0f);
    EXPECT_FALSE(dialog.isUseParentStroke());
    const std::optional<ArrowStyle> marker = dialog.buildMarker();
    ASSERT_TRUE(marker);
    // This compares pointers: the marker shares the dialog's stroke object and does not hold an
    // equal copy.
    EXPECT_EQ(marker->getArrowhead()->getStroke(), dialog.getMarkerStroke());
    EXPECT_FALSE(marker->getArrowhead()->isUseOutlineStroke());

    // Cancelled, or a record the stroke refuses (told): kept.
    const GenericStrokePtr kept = dialog.getMarkerStroke();
    choose(dialog.lineStyleCombo(), QStringLiteral("customize"));
    choose(dialog.lineStyleCombo(), QStringLiteral("customize"));
    // The same object as before, so neither choice built a new stroke.
    EXPECT_EQ(dialog.getMarkerStroke(), kept);
    EXPECT_EQ(dialog.lineStyleCombo()->currentText(), QStringLiteral("customize"));
    // Only the refused width is reported, as a plain message and not a question; the cancelled
    // choice is silent.
    ASSERT_EQ(log->records.size(), 1);
    EXPECT_FALSE(log->records.first().question);

    choose(dialog.lineStyleCombo(), QStringLiteral("auto"));
    EXPECT_EQ(dialog.getMarkerStroke(), nullptr);
    EXPECT_TRUE(dialog.isUseParentStroke());
}

// The prompt service makes a dialog per use, loaded with the current
// markers.
TEST(ArrowDialogServiceTest, ThePromptServiceAnswersTheEditedMarkers)
{
    MessageBoxPrompter prompter;
    const QList<ArrowStyle> current = ArrowheadFactory::getPredefinedStyleSets().at(1);
    int opened = -1;
    // Arranged before the call, because customizeArrowheads does not return until the dialog has
    // closed.
    testsupport::whenModalShows(QStringLiteral("marker dialog"), [&](QWidget &modal) {
        auto *dialog = qobject_cast<CustomizeArrowDialog *>(&modal);
        if (dialog == nullptr)
            return false;
        // Read before the removal, so it shows that both current markers were loaded.
        opened = dialog->markerList()->count();
        // Loading selected the first marker, so this removes the one at the start and leaves the
        // one at 1.0, the end.
        dialog->removeButton()->click();
        dialog->okButton()->click();
        return true;
    });
    const std::optional<QList<ArrowStyle>> chosen = prompter.customizeArrowheads(nullptr, current);
    EXPECT_EQ(opened, 2);
    ASSERT_TRUE(chosen);
    ASSERT_EQ(chosen->size(), 1);
    EXPECT_FLOAT_EQ(chosen->first().getPosition(), 1.0f);

    testsupport::whenModalShows(QStringLiteral("marker dialog"), [&](QWidget &modal) {
        auto *dialog = qobject_cast<CustomizeArrowDialog *>(&modal);
        if (dialog == nullptr)
            return false;
        dialog->cancelButton()->click();
        return true;
    });
    // Cancelling answers an empty optional and not the current list, so a caller can tell it from
    // an unchanged OK.
    EXPECT_FALSE(prompter.customizeArrowheads(nullptr, current));
}

} // namespace
