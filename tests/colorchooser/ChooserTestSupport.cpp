/*
 * Drags a slider with synthetic mouse events: the style is asked where the handle lies, the left
 * button goes down at its centre, and the pointer moves right in steps until it is past the
 * widget, where the button is released.
 */
#include "ChooserTestSupport.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace chooser_test {

namespace {

// The handle's place, found as the slider's own painting finds it.
QRect handleRect(const QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_None;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = false;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

} // namespace

void dragToEnd(QSlider *slider)
{
    const QRect handle = handleRect(slider);
    QPoint at = handle.center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
    // With a width of 100 and the handle's centre at x = 8 the moves go to 18, 28 and on to 118,
    // so the last one is at least 10 pixels beyond the right edge.
    while (at.x() < slider->width() + 10) {
        at.rx() += 10;
        QTest::mouseMove(slider, at);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace chooser_test
