// The "Effect" tab: the offered items, adding through the kinds' dialogs,
// saved filters, images too large to filter, removing and the region.
#include "ConfigurerTestSupport.h"

#include "filter/ComplexFilterParam.h"
#include "filter/DiffuseLightingParam.h"
#include "filter/DistantLight.h"
#include "filter/FeImageParam.h"
#include "filter/GaussianBlurParam.h"
#include "filter/MorphologyParam.h"
#include "filter/OffsetParam.h"
#include "filter/SpecularLightingParam.h"
#include "filter/TurbulenceParam.h"
#include "filter/CompositeParam.h"
#include "filter/gui/ColorMatrixDialog.h"
#include "filter/gui/DiffuseLightingDialog.h"
#include "filter/gui/FeImageDialog.h"
#include "filter/gui/GaussianBlurDialog.h"
#include "filter/gui/TurbulenceDialog.h"
#include "gui/CanvasEditor.h"
#include "gui/configurer/FilterEffectEditor.h"
#include "gui/configurer/FilterEffectItems.h"
#include "util/ErrorReporter.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XImage.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomFilter.h"
#include "xundo/UndoManager.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "ModalDialogScript.h"
#include "ScriptedPrompter.h"

namespace {

// The order counts: it is the expected order of the list, and the tests read the items by these
// positions, such as 4 for feMorphology and 11 for feImage.
const char *const prototypeNames[] = {"feGaussianBlur",     "feColorMatrix",     "feComponentTransfer", "feConvolve",
                                      "feMorphology",       "feTurbulence",      "feSpecularLighting",  "feDiffuseLighting",
                                      "feOffset",           "feComposite",       "feBlend",             "feImage",
                                      "feDisplacement",     "feMerge"};

QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Writes to the same file name in the folder on every call, and opening for writing truncates, so
// a second call replaces the library. The file is closed when the function returns, which puts the
// content on disk before a reader opens the path.
QString writeLibrary(const QTemporaryDir &folder, const QByteArray &content)
{
    const QString path = folder.filePath(QStringLiteral("filters.xml"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

// Adds a scripted prompter and the shared filter editor to the document. A test that wants the
// real dialogs installs a null prompter itself, and restorer, constructed before the script is
// installed, outlives the log.
class FilterEffectEditorTest : public DocumentTest
{
protected:
    FilterEffectEditorTest() : log(ScriptedPrompter::installWith({}))
    {
        // The items become ready some time after the editor exists, so the fixture waits up to
        // five seconds. It has to be an EXPECT, as an ASSERT returns from its function and cannot
        // be used in a constructor.
        EXPECT_TRUE(QTest::qWaitFor([this] { return editor().itemsReady(); }, 5000));
    }

    FilterEffectEditor &editor() const { return *FilterEffectEditor::getInstance(); }

    // Chooses the item and presses "Add" on the element.
    void addItem(const XComponentPtr &element, const QString &name)
    {
        editor().load(element, tool.get());
        // The exact text is looked up in the list. If it is missing, the ASSERT ends this helper
        // and nothing is pressed, but the test itself runs on.
        const int index = comboTexts(editor().itemCombo()).indexOf(name);
        ASSERT_GE(index, 0) << name;
        editor().itemCombo()->setCurrentIndex(index);
        QTest::mouseClick(editor().addButton(), Qt::LeftButton);
    }

    // An image of pixels pixels shown at shown page pixels, on the page.
    std::shared_ptr<XImage> shownImage(QSize pixels, QSizeF shown)
    {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkGreen);
        auto element = ElementGraphics::writeTempPng(std::make_shared<const QImage>(image));
        // Scales each axis by shown size over pixel size and places the image at (10, 20). For
        // 1000 x 800 pixels shown at 400 x 300 the factors are 0.4 and 0.375.
        element->setTransform(QTransform(shown.width() / pixels.width(), 0, 0, shown.height() / pixels.height(),
                                         10, 20));
        add(element);
        return element;
    }

    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> log;
};

} // namespace

// Checks the shared editor as it stands before any element is loaded, then the parameters that
// each listed kind would start from.
TEST_F(FilterEffectEditorTest, WithoutALibraryOffersTheFourteenPrimitivesWithTheirDefaults)
{
    QStringList expected;
    for (const char *name : prototypeNames)
        expected << QString::fromLatin1(name);
    EXPECT_EQ(comboTexts(editor().itemCombo()), expected);
    EXPECT_EQ(editor().itemCombo()->currentIndex(), 0);
    EXPECT_EQ(editor().addButton()->text(), QStringLiteral("Add"));
    EXPECT_EQ(editor().removeButton()->text(), QStringLiteral(" Remove "));
    // No element is loaded yet, so there is nothing to add a filter to.
    EXPECT_FALSE(editor().isEnabled());

    // The items run parallel to the list entries, so the indexes below are positions in
    // prototypeNames.
    const QList<FilterEffectItem> &items = editor().items();
    ASSERT_EQ(items.size(), 14);
    const auto blur = std::dynamic_pointer_cast<GaussianBlurParam>(items[0].primitive);
    EXPECT_DOUBLE_EQ(blur->stdDeviationX(), 2.0);
    EXPECT_DOUBLE_EQ(blur->stdDeviationY(), 2.0);
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<MorphologyParam>(items[4].primitive)->radiusX(), 1.0f);
    const auto noise = std::dynamic_pointer_cast<TurbulenceParam>(items[5].primitive);
    EXPECT_DOUBLE_EQ(noise->getBaseFrequencyX(), 0.1);
    EXPECT_DOUBLE_EQ(noise->getBaseFrequencyY(), 0.1);
    const auto specular = std::dynamic_pointer_cast<SpecularLightingParam>(items[6].primitive);
    EXPECT_DOUBLE_EQ(specular->getSurfaceScale(), 1.0);
    EXPECT_DOUBLE_EQ(specular->getSpecularConstant(), 1.0);
    EXPECT_DOUBLE_EQ(specular->getSpecularExponent(), 1.0);
    EXPECT_TRUE(std::dynamic_pointer_cast<DistantLight>(specular->getLight()));
    const auto diffuse = std::dynamic_pointer_cast<DiffuseLightingParam>(items[7].primitive);
    EXPECT_DOUBLE_EQ(diffuse->getSurfaceScale(), 1.0);
    EXPECT_DOUBLE_EQ(diffuse->getDiffuseConstant(), 1.0);
    EXPECT_TRUE(std::dynamic_pointer_cast<DistantLight>(diffuse->getLight()));
    const auto offset = std::dynamic_pointer_cast<OffsetParam>(items[8].primitive);
    EXPECT_DOUBLE_EQ(offset->getDx(), 1.0);
    EXPECT_DOUBLE_EQ(offset->getDy(), 1.0);
    EXPECT_EQ(std::dynamic_pointer_cast<FeImageParam>(items[11].primitive)->getHref(), QString());
}

// Uses an editor of its own on a temporary library, since the shared editor offers no saved
// filters.
TEST_F(FilterEffectEditorTest, SavedFiltersComeFirstAndAreSetAndADamagedLibraryIsOneWarning)
{
    QTemporaryDir folder;
    // The first filter has a description and the second only an identifier, which covers both
    // sources of the name shown. The file order is the reverse of the list order, so the sorting
    // shows as well.
    const QString library = writeLibrary(
        folder, "<zdq><filter id=\"soft\" desc=\"Soft shadow\"><feGaussianBlur stdDeviation=\"3\"/></filter>"
                "<filter id=\"Moved\"><feOffset dx=\"2\" dy=\"2\"/></filter></zdq>");
    FilterEffectEditor own(nullptr, library);
    ASSERT_TRUE(QTest::qWaitFor([&] { return own.itemsReady(); }, 5000));
    const QStringList texts = comboTexts(own.itemCombo());
    // Two saved filters plus the fourteen primitives.
    ASSERT_EQ(texts.size(), 16);
    EXPECT_EQ(texts.mid(0, 3), (QStringList{QStringLiteral("Moved"), QStringLiteral("Soft shadow"),
                                            QStringLiteral("feGaussianBlur")}));
    EXPECT_EQ(own.addButton()->text(), QStringLiteral("Set"));
    // Row 2 is the first primitive after the two saved filters. A primitive is added to the filter
    // while a saved filter is set as a whole, and the button text has to follow the selection both
    // ways.
    own.itemCombo()->setCurrentIndex(2);
    EXPECT_EQ(own.addButton()->text(), QStringLiteral("Add"));
    // Leaves "Soft shadow" selected, which is the filter the click further down sets.
    own.itemCombo()->setCurrentIndex(1);
    EXPECT_EQ(own.addButton()->text(), QStringLiteral("Set"));

    // Setting a saved filter is one record, undone as one.
    const auto shape = makeRectangle(20, 20, 60, 40, colorPaint(Qt::red));
    add(shape);
    own.load(shape, tool.get());
    QTest::mouseClick(own.addButton(), Qt::LeftButton);
    ASSERT_TRUE(shape->getFilter());
    EXPECT_EQ(shape->getFilter()->getDisplayName(), QStringLiteral("Soft shadow"));
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    undoManager().undo();
    EXPECT_FALSE(shape->getFilter());

    // Drops reports from before, so that the count below belongs to the damaged library.
    ErrorReporter::clear();
    // The text breaks off inside the second tag, so the blur dialog's library is replaced by one
    // that cannot be parsed to its end.
    const QString damaged = writeLibrary(folder, "<zdq><filter id=\"a\"><feOffset");
    const QList<FilterEffectItem> items = FilterEffectItems::build(damaged);
    // Not even the filter begun before the break is offered; the primitives remain, starting at
    // the first place.
    EXPECT_EQ(items.size(), 14);
    EXPECT_EQ(items.first().name, QStringLiteral("feGaussianBlur"));
    EXPECT_EQ(ErrorReporter::getText().count(QStringLiteral("filter library")), 1) << ErrorReporter::getText();
    // The reporter is shared, so its text would otherwise reach the tests that follow.
    ErrorReporter::clear();
}

TEST_F(FilterEffectEditorTest, AddingThroughTheDialogIsOneRecordAndCancellingChangesNothing)
{
    const auto shape = makeRectangle(20, 20, 60, 40, colorPaint(Qt::red));
    add(shape);
    // One code is used up per dialog: the first is cancelled with -1 and the second confirmed with
    // 0.
    log->filterDialogCodes = {-1, 0};
    // Runs for both dialogs, so the cancelled one was edited too and its 5.0 has to be discarded.
    // The unchecked cast holds because this test adds nothing but feGaussianBlur.
    log->onFilterDialog = [](FilterDialog &dialog) {
        EXPECT_TRUE(dialog.getSourceObject());
        static_cast<GaussianBlurDialog &>(dialog).dxSpinner()->setValue(5.0);
    };
    addItem(shape, QStringLiteral("feGaussianBlur"));
    EXPECT_FALSE(shape->getFilter());
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());

    addItem(shape, QStringLiteral("feGaussianBlur"));
    ASSERT_EQ(log->dialogs.size(), 2);
    EXPECT_EQ(log->dialogs[1].second, QStringLiteral("Gaussian Blur Filter"));
    ASSERT_TRUE(shape->getFilter());
    ASSERT_EQ(shape->getFilter()->getPrimitives().size(), 1);
    const auto blur = std::dynamic_pointer_cast<GaussianBlurParam>(shape->getFilter()->getPrimitives().first());
    ASSERT_TRUE(blur);
    EXPECT_DOUBLE_EQ(blur->stdDeviationX(), 5.0);
    // Only the x spinner was touched, so y keeps the default of 2.0.
    EXPECT_DOUBLE_EQ(blur->stdDeviationY(), 2.0);
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    // A vector element gets a plain filter record, unlike a resampled image, whose record is a
    // compound.
    EXPECT_TRUE(std::dynamic_pointer_cast<UndoAtomFilter>(undoManager().getUndoList().first()));
    undoManager().undo();
    EXPECT_FALSE(shape->getFilter());
}

// Two images of equal pixel size are told apart by the size they are shown at: 400 x 300 is within
// the limit of 648 x 486 and 900 x 700 is beyond it.
TEST_F(FilterEffectEditorTest, AnImageShownSmallerIsResampledFirstAndOneLargerIsRefused)
{
    const auto small = shownImage(QSize(1000, 800), QSizeF(400, 300));
    // Kept to check that undo restores the scaling exactly.
    const QTransform transform = small->getTransform();
    log->filterDialogCodes = {0};
    addItem(small, QStringLiteral("feGaussianBlur"));
    // The image now has one pixel for each page pixel it covers, instead of 1000 x 800 scaled
    // down.
    EXPECT_EQ(small->getPixelSize(), QSize(400, 300));
    // The transform types are ordered, with none and translation lowest, so this says that no
    // scaling is left. The position may stay in the transform.
    EXPECT_TRUE(small->getTransform().type() <= QTransform::TxTranslate);
    EXPECT_NEAR(small->getBounds2D().width(), 400, 1.0);
    ASSERT_TRUE(small->getFilter());
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    const auto compound = std::dynamic_pointer_cast<UndoAtomCompound>(undoManager().getUndoList().first());
    ASSERT_TRUE(compound);
    EXPECT_EQ(compound->getPresentationName(), QStringLiteral("Filter"));
    // The parts form a single record, so one undo gives back the pixels, the transform and the
    // missing filter together.
    EXPECT_EQ(compound->getAtoms().size(), 3);
    undoManager().undo();
    EXPECT_EQ(small->getPixelSize(), QSize(1000, 800));
    EXPECT_EQ(small->getTransform(), transform);
    EXPECT_FALSE(small->getFilter());

    const auto large = shownImage(QSize(1000, 800), QSizeF(900, 700));
    // The undone record may still be in the list, so the refusal is measured against the present
    // size rather than zero.
    const int records = undoManager().getUndoList().size();
    log->filterDialogCodes = {0};
    addItem(large, QStringLiteral("feGaussianBlur"));
    ASSERT_FALSE(log->records.isEmpty());
    EXPECT_EQ(log->records.last().text,
              QStringLiteral("The image is too big to filter (width x height>648x486)."));
    // The queued code is still there, which shows that the refusal came before any dialog was
    // opened.
    EXPECT_EQ(log->filterDialogCodes.size(), 1);
    EXPECT_FALSE(large->getFilter());
    EXPECT_EQ(large->getPixelSize(), QSize(1000, 800));
    EXPECT_EQ(undoManager().getUndoList().size(), records);
}

// Starts with an element without a filter, where the button tells a message, and then removes its
// single primitive through the menu.
TEST_F(FilterEffectEditorTest, RemovingTheOnlyPrimitiveLeavesNoFilter)
{
    const auto shape = makeRectangle(20, 20, 60, 40, colorPaint(Qt::red));
    add(shape);
    editor().load(shape, tool.get());
    QTest::mouseClick(editor().removeButton(), Qt::LeftButton);
    ASSERT_FALSE(log->records.isEmpty());
    EXPECT_EQ(log->records.last().text, QStringLiteral("The object has no more filter."));

    // The result name is set because the menu text is made of the kind and this name.
    auto offset = std::make_shared<OffsetParam>(2.0, 2.0);
    offset->setResult(QStringLiteral("r1"));
    // Added directly on the element, which leaves no record, so the one counted below is the
    // removal.
    shape->addFilterPrimitive(offset);
    QTest::mouseClick(editor().removeButton(), Qt::LeftButton);
    QMenu *menu = editor().removeMenu();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("offset(r1)"));
    // The action carries the primitive itself, so entries with equal texts could still be told
    // apart.
    EXPECT_EQ(menu->actions().first()->property("filterParam").value<FilterParamPtr>(), offset);
    menu->actions().first()->trigger();
    // The filter goes with its last primitive instead of staying behind empty, and the element's
    // flag is cleared with it.
    EXPECT_FALSE(shape->getFilter());
    EXPECT_FALSE(shape->hasFilterFlag());
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    undoManager().undo();
    ASSERT_TRUE(shape->getFilter());
    // Undo restores the same primitive object, not a copy of it.
    EXPECT_EQ(shape->getFilter()->getPrimitives().first(), offset);
    menu->close();
}

// Tries the region dialog without a filter, then with answers to refuse, then with a valid answer
// under two locales.
TEST_F(FilterEffectEditorTest, TheRegionIsEditedInPlainNumbersAndBadAnswersChangeNothing)
{
    const auto shape = makeRectangle(20, 20, 60, 40, colorPaint(Qt::red));
    add(shape);
    editor().load(shape, tool.get());
    QTest::mouseClick(editor().editRegionButton(), Qt::LeftButton);
    EXPECT_EQ(log->records.last().text, QStringLiteral("The object has no filter defined."));
    shape->addFilterPrimitive(std::make_shared<OffsetParam>(2.0, 2.0));

    // In order: no number, three values instead of four, not a number, zero width, negative
    // height, five values, and a value beyond the range of a double.
    const char *const refused[] = {"abc", "0.1,0.1,0.8", "nan,0,1,1", "0,0,0,1", "0,0,1,-1", "0,0,1,1,1", "1e999,0,1,1"};
    for (const char *answer : refused) {
        SCOPED_TRACE(answer);
        const FilterDefinitionPtr before = shape->getFilter();
        // Assigning instead of appending drops an answer that a round before may have left unused.
        log->textAnswers = {QString::fromLatin1(answer)};
        QTest::mouseClick(editor().editRegionButton(), Qt::LeftButton);
        // The pointers are compared, so a refused answer may not even swap the definition for an
        // equal one.
        EXPECT_EQ(shape->getFilter(), before);
        EXPECT_TRUE(undoManager().getUndoList().isEmpty());
    }

    // German writes decimals with a comma, which here separates the values. Under both locales the
    // region has to be shown and read with a point.
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        // A new filter has the default region again, so the dialog opens with the same text in
        // both rounds. Neither this nor the next call leaves a record.
        shape->setFilter(nullptr);
        shape->addFilterPrimitive(std::make_shared<OffsetParam>(2.0, 2.0));
        log->dialogs.clear();
        // The blanks around the values are part of the check: they must be accepted.
        log->textAnswers = {QStringLiteral(" 0.1, 0.1,0.8 ,0.8")};
        QTest::mouseClick(editor().editRegionButton(), Qt::LeftButton);
        ASSERT_EQ(log->dialogs.size(), 1);
        EXPECT_EQ(log->dialogs.first().second, QStringLiteral("-0.1,-0.1,1.2,1.2"));
        EXPECT_EQ(log->records.last().text,
                  QStringLiteral("Filter region: x/(object w), y/(object h), w/(object w), h/(object h)"));
        EXPECT_EQ(shape->getFilter()->getFilterRegionRect(), QRectF(0.1, 0.1, 0.8, 0.8));
        EXPECT_TRUE(shape->getFilter()->isObjectBoundingBoxUnits());
    }
    // The default locale belongs to the whole process and would carry over into later tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // One record for each locale; the refused answers added none.
    EXPECT_EQ(undoManager().getUndoList().size(), 2);
    undoManager().undo();
    // Undoes the German round alone, which returns to the default region its new filter started
    // with.
    EXPECT_EQ(shape->getFilter()->getFilterRegionRect(), QRectF(-0.1, -0.1, 1.2, 1.2));
}

// Repeats the blur test without the script, so that the real dialog, its modal loop and its OK
// button are part of the path.
TEST_F(FilterEffectEditorTest, TheProgramsPrompterRunsTheRealDialogModally)
{
    // Without an installed prompter the program's own one is used, which shows real dialogs.
    Prompter::install(nullptr);
    const auto shape = makeRectangle(20, 20, 60, 40, colorPaint(Qt::red));
    add(shape);
    // Has to be arranged before addItem: the click on "Add" does not return until the modal dialog
    // is closed, so the callback is what closes it.
    testsupport::whenModalShows(QStringLiteral("blur dialog"), [](QWidget &modal) {
        auto *dialog = qobject_cast<GaussianBlurDialog *>(&modal);
        // A modal of another kind is left untouched.
        if (!dialog)
            return false;
        dialog->dxSpinner()->setValue(5.0);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        return true;
    });
    addItem(shape, QStringLiteral("feGaussianBlur"));
    ASSERT_TRUE(shape->getFilter());
    const auto blur = std::dynamic_pointer_cast<GaussianBlurParam>(shape->getFilter()->getPrimitives().first());
    ASSERT_TRUE(blur);
    EXPECT_DOUBLE_EQ(blur->stdDeviationX(), 5.0);
    EXPECT_DOUBLE_EQ(blur->stdDeviationY(), 2.0);
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<UndoAtomFilter>(undoManager().getUndoList().first()));
    undoManager().undo();
    EXPECT_FALSE(shape->getFilter());
}

// Confirms the dialog as it opens. Unlike the colour matrix, an unedited turbulence still adds its
// primitive.
TEST_F(FilterEffectEditorTest, TheTurbulenceDialogAddsItsCompoundAsOnePrimitive)
{
    Prompter::install(nullptr);
    const auto shape = makeRectangle(20, 20, 60, 40, colorPaint(Qt::red));
    add(shape);
    testsupport::whenModalShows(QStringLiteral("turbulence dialog"), [](QWidget &modal) {
        auto *dialog = qobject_cast<TurbulenceDialog *>(&modal);
        if (!dialog)
            return false;
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        return true;
    });
    addItem(shape, QStringLiteral("feTurbulence"));
    ASSERT_TRUE(shape->getFilter());
    // The filter counts the compound as one primitive, though two are nested inside it; that is
    // why a single undo removes both.
    ASSERT_EQ(shape->getFilter()->getPrimitives().size(), 1);
    const auto compound = std::dynamic_pointer_cast<ComplexFilterParam>(shape->getFilter()->getPrimitives().first());
    ASSERT_TRUE(compound);
    EXPECT_EQ(compound->getDesc(), QStringLiteral("Turbulence"));
    ASSERT_EQ(compound->getPrimitives().size(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<TurbulenceParam>(compound->getPrimitives().first()));
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<UndoAtomFilter>(undoManager().getUndoList().first()));
    undoManager().undo();
    EXPECT_FALSE(shape->getFilter());
}

// The same path as for turbulence, with a compound whose second part combines the lighting with
// another input.
TEST_F(FilterEffectEditorTest, TheDiffuseLightingDialogAddsItsCompoundAsOnePrimitive)
{
    Prompter::install(nullptr);
    const auto shape = makeRectangle(20, 20, 60, 40, colorPaint(Qt::red));
    add(shape);
    testsupport::whenModalShows(QStringLiteral("diffuse lighting dialog"), [](QWidget &modal) {
        auto *dialog = qobject_cast<DiffuseLightingDialog *>(&modal);
        if (!dialog)
            return false;
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        return true;
    });
    addItem(shape, QStringLiteral("feDiffuseLighting"));
    ASSERT_TRUE(shape->getFilter());
    ASSERT_EQ(shape->getFilter()->getPrimitives().size(), 1);
    const auto compound = std::dynamic_pointer_cast<ComplexFilterParam>(shape->getFilter()->getPrimitives().first());
    ASSERT_TRUE(compound);
    EXPECT_EQ(compound->getDesc(), QStringLiteral("Diffuse Lighting"));
    // The lighting has to come first and the composite last, as the parts are kept in order.
    ASSERT_EQ(compound->getPrimitives().size(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<DiffuseLightingParam>(compound->getPrimitives().first()));
    EXPECT_TRUE(std::dynamic_pointer_cast<CompositeParam>(compound->getPrimitives().last()));
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<UndoAtomFilter>(undoManager().getUndoList().first()));
    undoManager().undo();
    EXPECT_FALSE(shape->getFilter());
}

// Confirming with OK alone is not enough here: without an edit there is neither a filter nor a
// record.
TEST_F(FilterEffectEditorTest, AColourMatrixConfirmedUneditedAddsNothing)
{
    Prompter::install(nullptr);
    const auto shape = makeRectangle(20, 20, 60, 40, colorPaint(Qt::red));
    add(shape);
    testsupport::whenModalShows(QStringLiteral("colour matrix dialog"), [](QWidget &modal) {
        auto *dialog = qobject_cast<ColorMatrixDialog *>(&modal);
        if (!dialog)
            return false;
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        return true;
    });
    addItem(shape, QStringLiteral("feColorMatrix"));
    EXPECT_FALSE(shape->getFilter());
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
}

// Builds a ring in which the source's filter holds a copy whose own filter shows the source. If
// all links of it owned their target, the shared pointers would keep one another alive, so the
// test ends by checking that the elements are gone.
TEST_F(FilterEffectEditorTest, AnImageOfACopyThatShowsTheSourceKeepsTheCopyAndFreesAllWithTheDocument)
{
    Prompter::install(nullptr);
    // Weak pointers outlive the block below without keeping the elements alive themselves.
    std::weak_ptr<XComponent> source;
    std::weak_ptr<XComponent> element;
    std::weak_ptr<XComponent> copy;
    {
        // The strong pointers live in this inner block and are gone before the document is closed.
        const auto shape = makeRectangle(20, 20, 60, 40, colorPaint(Qt::red));
        const auto shower = makeRectangle(150, 20, 40, 40, colorPaint(Qt::blue));
        shower->setId(QStringLiteral("shower"));
        add(shape);
        add(shower);
        auto showsSource = std::make_shared<FeImageParam>(QStringLiteral("#") + shape->getId());
        // Binds the element directly, besides the reference by identifier given to the
        // constructor.
        showsSource->setElement(shape);
        shower->addFilterPrimitive(showsSource);
        testsupport::whenModalShows(QStringLiteral("image dialog"), [](QWidget &modal) {
            auto *dialog = qobject_cast<FeImageDialog *>(&modal);
            if (!dialog)
                return false;
            // Picks the element that shows the source, so its copy brings that reference along.
            dialog->elementList()->setCurrentIndex(dialog->elementList()->findText(QStringLiteral("shower")));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
            return true;
        });
        addItem(shape, QStringLiteral("feImage"));
        ASSERT_TRUE(shape->getFilter());
        ASSERT_EQ(shape->getFilter()->getPrimitives().size(), 1);
        const auto image = std::dynamic_pointer_cast<FeImageParam>(shape->getFilter()->getPrimitives().first());
        ASSERT_TRUE(image);
        // Only the primitive holds the copy, and it still shows it.
        ASSERT_TRUE(image->getElement());
        // The primitive has to hold the copy made by the dialog, not the element on the page.
        EXPECT_NE(image->getElement(), shower);
        // The copy shows the source again, which the evaluation cuts short:
        // the rendering ends.
        EXPECT_TRUE(shape->getFilter()->renderFilteredObject(*shape).isRendered());
        ASSERT_EQ(undoManager().getUndoList().size(), 1);
        source = shape;
        element = shower;
        copy = image->getElement();
        // The editor is shared and still has the element loaded, which could keep it alive past
        // the document.
        editor().clear();
    }
    // The fixture's own closing steps are taken early, while the weak pointers can still be
    // checked. The destructor goes through them once more; resetting the empty window pointer then
    // does nothing.
    tool->deactivate();
    CanvasEditor::getInstance()->setWorkingCanvasFrame(nullptr);
    top.reset();
    // Widgets that were only marked for deletion are destroyed now, along with the references they
    // hold.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // All three must be gone, the copy included, although its only owner was part of the ring.
    EXPECT_TRUE(source.expired());
    EXPECT_TRUE(element.expired());
    EXPECT_TRUE(copy.expired());
}

// Calls the rebinding directly on a loop of two elements on the page, with a third reference to an
// element that is not on it.
TEST_F(FilterEffectEditorTest, AFilterThatClosesALoopOfImageReferencesIsBoundWeaklyWhereThePageHoldsTheElement)
{
    const auto first = makeRectangle(20, 20, 60, 40, colorPaint(Qt::red));
    const auto second = makeRectangle(120, 20, 60, 40, colorPaint(Qt::blue));
    add(first);
    add(second);
    // second shows first; a new primitive of first shows second: a loop.
    auto showsFirst = std::make_shared<FeImageParam>(QStringLiteral("#first"));
    // The link is made by this call; the elements were not given the identifiers named in the
    // references.
    showsFirst->setElement(first);
    second->addFilterPrimitive(showsFirst);
    auto showsSecond = std::make_shared<FeImageParam>(QStringLiteral("#second"));
    showsSecond->setElement(second);
    // Makes sure the link owns its element at first, since otherwise the check after rebinding
    // would prove nothing.
    ASSERT_TRUE(showsSecond->getStrongElement());
    // And one showing a copy that only its primitive holds.
    auto showsCopy = std::make_shared<FeImageParam>(QStringLiteral("#copy"));
    // This element is never added to the page and no variable keeps it, so a weak link would let
    // it be destroyed at once.
    showsCopy->setElement(makeRectangle(0, 0, 5, 5, colorPaint(Qt::green)));
    first->addFilterPrimitive(showsSecond);
    first->addFilterPrimitive(showsCopy);

    FilterEffectEditor::rebindImages(first);
    // The owning link is gone but the element is still reached, because the page keeps it alive.
    EXPECT_FALSE(showsSecond->getStrongElement());
    EXPECT_EQ(showsSecond->getElement(), second);
    // One weak link is enough to open the loop, so the other direction stays as it was.
    EXPECT_EQ(showsFirst->getStrongElement(), first);
    // Rebinding works per image: the copy belongs to the same filter and still keeps its strong
    // link.
    EXPECT_TRUE(showsCopy->getStrongElement());
}
