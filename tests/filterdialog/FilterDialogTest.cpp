// The filter dialog framework on real dialogs, offscreen: the preview
// object, the in/out panel, OK, Cancel and closing, and previews that never
// hold up the dialog.
#include "FilterDialogTestSupport.h"

#include "filter/GaussianBlurParam.h"
#include "filter/OffsetParam.h"
#include "filter/gui/FilterPreviewRenderer.h"
#include "filter/gui/GaussianBlurDialog.h"
#include "filter/gui/InOutPanel.h"
#include "filter/gui/PreviewLabel.h"
#include "filter/gui/RIcon.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XImage.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The texts come in index order, so a position in the result is also the index to pass to
// setCurrentIndex().
QStringList entries(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

void clickOk(FilterDialog &dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
}

// The offset gets the fixed result name "r1". The blur is given none, so tests have to ask the
// primitive for its name.
std::shared_ptr<XShape> rectangleWithOffsetAndBlur()
{
    auto shape = filledRectangle(10, 10, 40, 20);
    auto offset = std::make_shared<OffsetParam>(3.0, 3.0);
    offset->setResult(QStringLiteral("r1"));
    shape->addFilterPrimitive(offset);
    shape->addFilterPrimitive(std::make_shared<GaussianBlurParam>(1.5));
    return shape;
}

} // namespace

// In the first two rows the scale is 80 divided by the longer side: 80 / 4 = 20 and 80 / 40 = 2.
// At 1600 the quotient is 0.05 and at 2000 it is 0.04, and for both the object is expected at its
// own size.
TEST(FilterDialog, PreviewObjectIsScaledToFitUnlessThatShrinksItTooMuch)
{
    // Hit bounds w x h (the outline's half pixel on each side included).
    struct Case
    {
        int w, h;
        double scale;
    } cases[] = {{4, 4, 20.0}, {40, 20, 2.0}, {1600, 1000, 0.05}, {2000, 1000, 1.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w);
        GaussianBlurDialog dialog(nullptr);
        // The rectangle is one smaller than the wanted bounds and starts on a half: for w = 40 it
        // runs from 5.5 to 44.5, and half a pixel on each side makes that 5 to 45.
        const auto shape = filledRectangle(5.5, 5.5, c.w - 1, c.h - 1);
        ASSERT_EQ(shape->getHitBounds().size(), QSize(c.w, c.h));
        dialog.setSourceObject(shape);
        // The third row holds the plain quotient 0.05 and is turned into 1.0 here, which puts the
        // limit itself on the unscaled side. The fourth row already states the final scale.
        const double scale = c.scale <= 0.05 ? 1.0 : c.scale;
        EXPECT_DOUBLE_EQ(dialog.getPreviewScale(), scale);
        EXPECT_NE(dialog.getPreviewObject(), shape);
        // The outline's pixel is not part of this width: for w = 40 it is 39 * 2 = 78, not 80.
        EXPECT_NEAR(dialog.getPreviewObject()->getTransformedShape().getTightBounds().width(), (c.w - 1) * scale,
                    1e-6);
        // Scaling has to happen on the copy; the element that was handed in keeps its width.
        EXPECT_NEAR(shape->getTransformedShape().getTightBounds().width(), c.w - 1, 1e-9);
        // The dialog is destroyed at the end of each pass, so its renderings are waited for first.
        ASSERT_TRUE(previewsSettle(dialog));
    }
}

TEST(FilterDialog, ListsOfferTheFixedNamesThenTheNamedPrimitivesAndStartOnDefault)
{
    GaussianBlurDialog dialog(nullptr);
    dialog.show();
    const auto shape = rectangleWithOffsetAndBlur();
    // The pointer is kept to show at the end that the dialog neither replaced the element's filter
    // nor added its own primitive to it.
    const FilterDefinitionPtr before = shape->getFilter();
    dialog.setSourceObject(shape);
    InOutPanel &panel = *dialog.getInOutPanel();
    // The order matters for the index calls below: 2 is SourceAlpha and 3 is offset(r1). The last
    // entry is put together from the blur's own generated result name.
    const QStringList expected{QStringLiteral("Default"), QStringLiteral("SourceGraphic"),
                               QStringLiteral("SourceAlpha"), QStringLiteral("offset(r1)"),
                               QStringLiteral("filterByGaussianBlur(") +
                                   shape->getFilter()->getPrimitives().at(1)->getResult() + u')'};
    EXPECT_EQ(entries(panel.inList()), expected);
    EXPECT_EQ(entries(panel.in2List()), expected);
    EXPECT_EQ(panel.inList()->currentIndex(), 0);
    EXPECT_EQ(panel.in2List()->currentIndex(), 0);
    // The blur takes one input, so the second list is filled like the first but stays hidden.
    EXPECT_FALSE(panel.in2List()->isVisible());

    // One input: "Default" gives none for both.
    FilterParamPtr primitive = dialog.getFilterPrimitive();
    EXPECT_TRUE(primitive->getIn().isEmpty());
    EXPECT_TRUE(primitive->getIn2().isEmpty());

    // The entry reads "offset(r1)", but the primitive receives the bare result name "r1".
    panel.inList()->setCurrentIndex(3);
    EXPECT_EQ(dialog.getFilterPrimitive()->getIn(), QStringLiteral("r1"));
    panel.inList()->setCurrentIndex(2);
    EXPECT_EQ(dialog.getFilterPrimitive()->getIn(), QStringLiteral("SourceAlpha"));

    // The result name as typed; an empty field keeps the generated name.
    EXPECT_TRUE(panel.getResultName().startsWith(QStringLiteral("fr_")));
    // The prefix "fr_" is followed by seven characters, which makes ten.
    EXPECT_EQ(panel.getResultName().size(), 10);
    panel.resultField()->setText(QStringLiteral("mine"));
    EXPECT_EQ(dialog.getFilterPrimitive()->getResult(), QStringLiteral("mine"));
    panel.resultField()->clear();
    // The name is read back after "mine" was typed and cleared, so an empty field must lead to a
    // generated name, not to an empty result.
    const QString generated = dialog.getFilterPrimitive()->getResult();
    EXPECT_TRUE(generated.startsWith(QStringLiteral("fr_")));
    EXPECT_EQ(generated.size(), 10);

    ASSERT_TRUE(previewsSettle(dialog));
    EXPECT_EQ(shape->getFilter(), before);
    EXPECT_EQ(before->getPrimitives().size(), 2);
}

TEST(FilterDialog, TwoInputKindsTakeSourceGraphicForADefaultSecondInput)
{
    SlowTestDialog dialog(nullptr);
    dialog.show();
    const auto shape = filledRectangle(0, 0, 20, 20);
    dialog.setSourceObject(shape);
    InOutPanel &panel = *dialog.getInOutPanel();
    // Without a filter: the three fixed names.
    EXPECT_EQ(entries(panel.in2List()).size(), 3);
    EXPECT_TRUE(panel.in2List()->isVisible());
    FilterParamPtr primitive = dialog.getFilterPrimitive();
    EXPECT_TRUE(primitive->getIn().isEmpty());
    // The first input may stay empty for "Default", but a kind with two inputs gets its second one
    // by name.
    EXPECT_EQ(primitive->getIn2(), QStringLiteral("SourceGraphic"));
    panel.in2List()->setCurrentIndex(2);
    EXPECT_EQ(dialog.getFilterPrimitive()->getIn2(), QStringLiteral("SourceAlpha"));
    ASSERT_TRUE(previewsSettle(dialog));
}

TEST(FilterDialog, CancelAndClosingAnswerMinusOneAfterChangesAndOkKeepsTheStartValues)
{
    // The first pass presses Cancel and the second closes the window; both have to end the same
    // way.
    for (const bool close : {false, true}) {
        GaussianBlurDialog dialog(nullptr);
        dialog.show();
        dialog.setSourceObject(filledRectangle(0, 0, 20, 20));
        dialog.dxSpinner()->setValue(3.0);
        dialog.dySpinner()->setValue(4.0);
        dialog.dxSpinner()->setValue(7.5);
        if (close)
            dialog.close();
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
        EXPECT_EQ(dialog.getResult(), -1);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(previewsSettle(dialog));
    }

    GaussianBlurDialog dialog(nullptr);
    dialog.show();
    dialog.setSourceObject(filledRectangle(0, 0, 20, 20));
    // The result is -1 even before an answer, so the 0 below can only come from OK.
    EXPECT_EQ(dialog.getResult(), -1);
    clickOk(dialog);
    EXPECT_EQ(dialog.getResult(), 0);
    EXPECT_FALSE(dialog.isVisible());
    // The primitive can still be fetched after OK has hidden the dialog. With no spinner touched,
    // both deviations are the start value 2.0.
    const auto blur = std::dynamic_pointer_cast<GaussianBlurParam>(dialog.getFilterPrimitive());
    ASSERT_TRUE(blur);
    EXPECT_DOUBLE_EQ(blur->stdDeviationX(), 2.0);
    EXPECT_DOUBLE_EQ(blur->stdDeviationY(), 2.0);
}

TEST(FilterDialog, PreviewsShowTheRenderingsOrSayTheyAreNotAvailable)
{
    SlowTestGenerator &slow = SlowTestGenerator::installed();
    // The generator is shared by all tests in the process, so the delay is set here and not taken
    // from whatever ran before.
    slow.delayMs = 0;
    SlowTestDialog dialog(nullptr);
    dialog.show();
    dialog.setSourceObject(filledRectangle(0, 0, 20, 20));
    ASSERT_TRUE(previewsSettle(dialog));
    ASSERT_TRUE(dialog.getInputPreviewLabel()->icon());
    ASSERT_TRUE(dialog.getOutputPreviewLabel()->icon());
    // The region is 1.2 times the preview object's bounds.
    EXPECT_GT(dialog.getPreviewImage().width(), 80);
    EXPECT_TRUE(dialog.getOutputPreviewLabel()->toolTip().isEmpty());

    // The flag has to be up before the spinner changes, because that change starts the evaluation
    // that reads it. It comes down only after the previews have settled, or the evaluation could
    // miss it.
    slow.invalid = true;
    // The value must differ from the start value 1.0, as a spin box sends no signal when it is set
    // to what it already holds.
    dialog.spinner()->setValue(2.0);
    ASSERT_TRUE(previewsSettle(dialog));
    slow.invalid = false;
    EXPECT_FALSE(dialog.getOutputPreviewLabel()->icon());
    EXPECT_EQ(dialog.getOutputPreviewLabel()->toolTip(), QStringLiteral("Preview not available"));
    EXPECT_TRUE(dialog.getInputPreviewLabel()->icon());
}

TEST(FilterDialog, SlowPreviewsNeitherBlockTheDialogNorPileUp)
{
    SlowTestGenerator &slow = SlowTestGenerator::installed();
    // Five seconds is longer than each single wait below, so a wait is met by stopping a rendering
    // and not by its running out.
    slow.delayMs = 5000;
    // The counters add up over the life of the shared generator and are cleared to count this test
    // alone. The running count needs no reset, since each evaluation takes itself off again.
    slow.started = 0;
    slow.stopped = 0;
    slow.maxRunning = 0;
    // The dialog is on the heap so that it can be destroyed in the middle of the test.
    auto dialog = std::make_unique<SlowTestDialog>(nullptr);
    dialog->show();
    QElapsedTimer clock;
    clock.start();
    dialog->setSourceObject(filledRectangle(0, 0, 20, 20));
    // The first rendering is under way in the primitive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.running.load() == 1; }, 3000));
    // The values 10 to 14 are set in one go without a return to the event loop, while the first
    // evaluation is still waiting out its delay.
    for (int i = 0; i < 5; ++i)
        dialog->spinner()->setValue(10.0 + i);
    EXPECT_LT(clock.elapsed(), 1000);

    // The event loop still answers while a rendering runs.
    bool fired = false;
    QTimer::singleShot(50, [&] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 1000));
    EXPECT_LT(clock.elapsed(), 1000);
    // The latest change renders, alone; the first rendering was stopped,
    // the three between never started.
    EXPECT_TRUE(QTest::qWaitFor([&] { return slow.lastValue.load() == 14.0 && slow.running.load() == 1; }, 3000))
        << slow.started.load() << " started, " << slow.stopped.load() << " stopped";
    // Two evaluations entered the generator: the one for the start value and the one for 14.
    EXPECT_EQ(slow.started.load(), 2);
    EXPECT_EQ(slow.stopped.load(), 1);
    // The peak of one shows that the second evaluation did not begin until the first had left the
    // generator.
    EXPECT_EQ(slow.maxRunning.load(), 1);
    EXPECT_TRUE(dialog->outputRenderer()->isBusy());

    clock.restart();
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_EQ(dialog->getResult(), -1);
    // The dialog goes away right after Cancel, without a wait for its rendering. The generator
    // outlives it, so the counters can still be watched.
    dialog.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return slow.running.load() == 0; }, 3000));
    // An evaluation counts itself as stopped before it leaves the running count, so once that
    // count is 0 this number is final.
    EXPECT_EQ(slow.stopped.load(), 2);
    // The delay is put back because later tests use the same generator.
    slow.delayMs = 0;
}

TEST(FilterDialog, AnImageElementIsPreviewedThroughARasterisedCopy)
{
    QImage pixels(30, 20, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::blue);
    const std::shared_ptr<XImage> image = ElementGraphics::writeTempPng(std::make_shared<const QImage>(pixels));
    image->addFilterPrimitive(std::make_shared<OffsetParam>(2.0, 2.0));
    const FilterDefinitionPtr before = image->getFilter();
    const auto imageData = image->getImageData();

    GaussianBlurDialog dialog(nullptr);
    dialog.setSourceObject(image);
    const auto preview = std::dynamic_pointer_cast<XImage>(dialog.getPreviewObject());
    ASSERT_TRUE(preview);
    EXPECT_NE(preview, image);
    EXPECT_EQ(preview->getFilter(), nullptr);
    // The longer side goes to 80, a factor of 80 / 30. The height becomes 20 * 80 / 30 = 53.3 and
    // takes up 54 whole pixels.
    EXPECT_EQ(preview->getPixelSize(), QSize(80, 54));
    // The lists leave the element's own filter out.
    EXPECT_EQ(dialog.getInOutPanel()->inList()->count(), 3);
    ASSERT_TRUE(previewsSettle(dialog));
    EXPECT_EQ(image->getFilter(), before);
    // Rasterising for the preview must leave the element with the very same image data, not an
    // equal copy.
    EXPECT_EQ(image->getImageData(), imageData);
}

TEST(FilterDialog, IconsPaintCentredWithTheFactorOfInMemoryImages)
{
    QImage picture(50, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    // Plain centring in 100 x 100 gives (100 - 50) / 2 = 25 and (100 - 40) / 2 = 30, as for File.
    // A Buffered picture starts 3 further right and 2 further down, yet is painted at its full
    // size.
    struct Case
    {
        RIcon::Source source;
        QPoint topLeft;
    } cases[] = {{RIcon::Source::Buffered, QPoint(28, 32)}, {RIcon::Source::File, QPoint(25, 30)}};
    for (const Case &c : cases) {
        const RIcon icon(picture, c.source);
        EXPECT_EQ(icon.iconWidth(), 50);
        EXPECT_EQ(icon.iconHeight(), 40);
        QWidget component;
        component.resize(100, 100);
        QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        // The position 70, 70 has no effect on the expected corners: the icon is placed by the
        // component's size.
        icon.paint(component, painter, 70, 70);
        painter.end();
        // The rectangle starts out null, and uniting it with the first non-white pixel gives just
        // that pixel. It then grows to the bounds of all that was painted.
        QRect painted;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (canvas.pixel(x, y) != qRgb(255, 255, 255))
                    painted |= QRect(x, y, 1, 1);
        EXPECT_EQ(painted.topLeft(), c.topLeft);
        EXPECT_EQ(painted.size(), QSize(50, 40));
    }
}
