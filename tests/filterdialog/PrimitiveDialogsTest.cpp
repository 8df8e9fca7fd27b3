// The blur, offset and morphology dialogs and the table that makes the dialogs.
#include "FilterDialogTestSupport.h"

#include "filter/GaussianBlurParam.h"
#include "filter/MorphologyParam.h"
#include "filter/OffsetParam.h"
#include "filter/gui/FilterDialogFactory.h"
#include "filter/gui/FilterPreviewRenderer.h"
#include "filter/gui/GaussianBlurDialog.h"
#include "filter/gui/MorphologyDialog.h"
#include "filter/gui/OffsetDialog.h"
#include "filter/gui/PreviewLabel.h"

#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Types text into the spinner as a user would and ends the edit.
void typeInto(QAbstractSpinBox *spinner, const QString &text)
{
    spinner->setFocus();
    // QAbstractSpinBox offers no access to its editor, so the inner line edit is looked up as a
    // child and receives the keys directly.
    QLineEdit *line = spinner->findChild<QLineEdit *>();
    line->selectAll();
    // Emptying the line first means that the typed text alone is interpreted, including a leading
    // minus sign.
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, text);
    // Return ends the edit. Only then is an out-of-range text expected to have become a value
    // within the range.
    QTest::keyClick(line, Qt::Key_Return);
}

// QAbstractSpinBox has no value(), so the two concrete classes are told apart here. Callers must
// pass a QDoubleSpinBox or a QSpinBox; an int converts to double exactly.
double spinnerValue(QAbstractSpinBox *spinner)
{
    if (auto *real = qobject_cast<QDoubleSpinBox *>(spinner))
        return real->value();
    return qobject_cast<QSpinBox *>(spinner)->value();
}

} // namespace

TEST(FilterDialogFactory, OpensTheDialogOfAKindByElementNameOrKindKey)
{
    SlowTestGenerator::installed();
    // A null title marks a name for which no dialog may open. Most kinds appear twice, once under
    // the element name and once under the kind key, and both must lead to the same title.
    const struct
    {
        const char *name;
        const char *title;
    } cases[] = {
        {"feGaussianBlur", "Gaussian Blur Filter"}, {"filterByGaussianBlur", "Gaussian Blur Filter"},
        {"feOffset", "Offset Filter"},               {"offset", "Offset Filter"},
        {"feMorphology", "Morphology Filter"},       {"filterByMorphology", "Morphology Filter"},
        {"feTurbulence", "Turbulence Filter"},       {"filterByTurbulence", "Turbulence Filter"},
        {"feDisplacementMap", "Displacement Map Filter"},
        {"filterByDisplacementMap", "Displacement Map Filter"},
        {"feBlend", "Blend Filter"},                 {"blend", "Blend Filter"},
        {"feComposite", "Composite Filter"},         {"filterByComposite", "Composite Filter"},
        {"feMerge", "Merge Filter"},                 {"merge", "Merge Filter"},
        {"feImage", "Image Filter"},                 {"convertToImage", "Image Filter"},
        {"feColorMatrix", "Color Matrix Filter"},    {"filterByColorMatrix", "Color Matrix Filter"},
        {"feConvolveMatrix", "Convolve Matrix Filter"},
        {"filterByConvolveMatrix", "Convolve Matrix Filter"},
        {"feComponentTransfer", "Component Transfer Filter"},
        {"filterByComponentTransfer", "Component Transfer Filter"},
        {"feDiffuseLighting", "Diffuse Lighting Effect"},
        {"filterByDiffuseLighting", "Diffuse Lighting Effect"},
        {"feSpecularLighting", "Specular Lighting Effect"},
        {"filterBySpecularLighting", "Specular Lighting Effect"},
        // Flood has no dialog (never the composite's); kinds whose dialogs
        // are not there, and names of no kind.
        {"feFlood", nullptr},                        {"flood", nullptr},
        {"feSlowTest", nullptr},
        {"feNothing", nullptr},                      {"", nullptr},
    };
    QWidget owner;
    for (const auto &c : cases) {
        // The loop's checks do not print the name themselves; the trace adds it to their failure
        // messages.
        SCOPED_TRACE(c.name);
        const auto dialog = FilterDialogFactory::openDialog(&owner, QString::fromLatin1(c.name));
        // hasDialog must agree with what openDialog does for the same name, for the unknown and
        // empty names as well.
        EXPECT_EQ(FilterDialogFactory::hasDialog(QString::fromLatin1(c.name)), c.title != nullptr);
        if (!c.title) {
            EXPECT_FALSE(dialog);
            continue;
        }
        // An assertion rather than an expectation, because the lines below dereference the dialog.
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(dialog->parentWidget(), &owner);
        // -1 stands until the dialog is answered; the tests that press OK read 0.
        EXPECT_EQ(dialog->getResult(), -1);
    }
}

TEST(FilterDialogs, SpinnersHoldTheirValuesToTheirRanges)
{
    // The three dialogs outlive the loop because the primitives read at the end depend on what was
    // typed into them.
    GaussianBlurDialog blur(nullptr);
    OffsetDialog offset(nullptr);
    MorphologyDialog morphology(nullptr);
    // The order matters for the blur's dx: "0" is first raised to 0.1, then "7.5" replaces it, and
    // 7.5 is what the built primitive must hold. "99" must end at the bound 50, not at the 9 that
    // a refused second digit would leave.
    const struct
    {
        FilterDialog *dialog;
        QAbstractSpinBox *spinner;
        const char *typed;
        double expected;
    } cases[] = {
        {&blur, blur.dxSpinner(), "0", 0.1},
        {&blur, blur.dySpinner(), "99", 50.0},
        {&blur, blur.dxSpinner(), "7.5", 7.5},
        {&offset, offset.dxSpinner(), "-6000", -5000.0},
        {&offset, offset.dySpinner(), "4999", 4999.0},
        {&morphology, morphology.xRadiusSpinner(), "31", 30.0},
        {&morphology, morphology.yRadiusSpinner(), "0", 1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        c.dialog->show();
        // Several dialogs are open at once, and a widget gets keyboard focus only in the active
        // window, so the dialog is activated before typing.
        QApplication::setActiveWindow(c.dialog);
        typeInto(c.spinner, QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(spinnerValue(c.spinner), c.expected);
        EXPECT_EQ(c.spinner->size(), QSize(60, 22));
    }
    // What OK builds follows the widgets.
    const auto built = std::dynamic_pointer_cast<GaussianBlurParam>(blur.getFilterPrimitive());
    // 7.5 is the last text typed for dx, and 50 is the held value of the typed 99. The primitive
    // therefore takes the corrected values, not the raw text, and no OK click is needed to read
    // them.
    EXPECT_DOUBLE_EQ(built->stdDeviationX(), 7.5);
    EXPECT_DOUBLE_EQ(built->stdDeviationY(), 50.0);
    const auto moved = std::dynamic_pointer_cast<OffsetParam>(offset.getFilterPrimitive());
    // The typed -6000 reaches the primitive as the lower bound -5000, while 4999 lies within the
    // range and passes unchanged.
    EXPECT_DOUBLE_EQ(moved->getDx(), -5000.0);
    EXPECT_DOUBLE_EQ(moved->getDy(), 4999.0);
}

TEST(FilterDialogs, EachStartsFromItsKindsDefaults)
{
    GaussianBlurDialog blur(nullptr);
    OffsetDialog offset(nullptr);
    MorphologyDialog morphology(nullptr);
    // The casts give the braced list one element type. Pointers to three different classes would
    // not let the compiler deduce it.
    for (FilterDialog *dialog : {static_cast<FilterDialog *>(&blur), static_cast<FilterDialog *>(&offset),
                                 static_cast<FilterDialog *>(&morphology)}) {
        dialog->show();
        // The source is set before OK, so the defaults are also checked for a dialog that has
        // something to preview.
        dialog->setSourceObject(filledRectangle(0, 0, 30, 30));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        EXPECT_EQ(dialog->getResult(), 0);
    }
    const auto b = std::dynamic_pointer_cast<GaussianBlurParam>(blur.getFilterPrimitive());
    EXPECT_DOUBLE_EQ(b->stdDeviationX(), 2.0);
    EXPECT_DOUBLE_EQ(b->stdDeviationY(), 2.0);
    const auto o = std::dynamic_pointer_cast<OffsetParam>(offset.getFilterPrimitive());
    EXPECT_DOUBLE_EQ(o->getDx(), 4.0);
    EXPECT_DOUBLE_EQ(o->getDy(), 4.0);
    const auto m = std::dynamic_pointer_cast<MorphologyParam>(morphology.getFilterPrimitive());
    EXPECT_TRUE(m->isDilate());
    EXPECT_FLOAT_EQ(m->radiusX(), 2.0f);
    EXPECT_FLOAT_EQ(m->radiusY(), 2.0f);
    // Setting the source objects starts previews, so the test waits for them to settle before the
    // dialogs go out of scope.
    for (FilterDialog *dialog : {static_cast<FilterDialog *>(&blur), static_cast<FilterDialog *>(&offset),
                                 static_cast<FilterDialog *>(&morphology)})
        ASSERT_TRUE(previewsSettle(*dialog));
}

TEST(FilterDialogs, ChoosingErodeBuildsAnErosionAndRendersItsPreview)
{
    MorphologyDialog dialog(nullptr);
    dialog.show();
    EXPECT_TRUE(dialog.dilationButton()->isChecked());
    EXPECT_FALSE(dialog.erodeButton()->isChecked());
    const QGroupBox *radius = dialog.findChild<QGroupBox *>();
    ASSERT_TRUE(radius);
    EXPECT_EQ(radius->title(), QStringLiteral("radius"));
    // pixelSize() is -1 for a font sized in points, so this also requires the title font to be set
    // in pixels.
    EXPECT_EQ(radius->font().pixelSize(), 11);

    dialog.setSourceObject(filledRectangle(0, 0, 30, 30));
    ASSERT_TRUE(previewsSettle(dialog));
    // Kept as a value, so it still shows the dilation after the dialog has rendered the erosion.
    const QImage dilated = dialog.getPreviewImage();
    ASSERT_FALSE(dilated.isNull());

    // The spy is attached only after the first preview has settled. It thus counts what the click
    // on erode causes, which must be a single rendering.
    QSignalSpy rendered(dialog.outputRenderer(), &FilterPreviewRenderer::rendered);
    QTest::mouseClick(dialog.erodeButton(), Qt::LeftButton);
    const auto eroded = std::dynamic_pointer_cast<MorphologyParam>(dialog.currentPrimitive());
    ASSERT_TRUE(eroded);
    // Code 0 is the erosion. The same code is expected again from the answer after OK, so closing
    // the dialog must not fall back to the dilation it started with.
    EXPECT_EQ(eroded->operatorCode(), 0);
    ASSERT_TRUE(previewsSettle(dialog));
    EXPECT_EQ(rendered.count(), 1);
    EXPECT_NE(dialog.getPreviewImage(), dilated);

    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    EXPECT_EQ(std::dynamic_pointer_cast<MorphologyParam>(dialog.getFilterPrimitive())->operatorCode(), 0);
}
