/*
 * Plays a mouse drag on a slider by asking its style where the handle and groove are and sending
 * events to those points. pressHandle has to come first: it stores the position that moveTo shifts
 * and release reuses. clickGrooveNearEnd stands apart and leaves that position alone.
 */
#include "SliderDrag.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <cstdlib>

namespace {

// QSlider's own initStyleOption is protected, so the option is filled from the public getters.
QStyleOptionSlider sliderOption(const QSlider &slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    // QSlider's rule for horizontal sliders; a vertical one is turned by other conditions.
    option.upsideDown = slider.invertedAppearance() != (slider.layoutDirection() == Qt::RightToLeft);
    return option;
}

QRect subControl(const QSlider &slider, QStyle::SubControl control)
{
    const QStyleOptionSlider option = sliderOption(slider);
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, control, &slider);
}

} // namespace

QPoint SliderDrag::handleCentre() const
{
    return subControl(m_slider, QStyle::SC_SliderHandle).center();
}

void SliderDrag::pressHandle()
{
    m_position = handleCentre();
    QTest::mousePress(&m_slider, Qt::LeftButton, Qt::NoModifier, m_position);
}

bool SliderDrag::moveTo(int value)
{
    const QRect groove = subControl(m_slider, QStyle::SC_SliderGroove);
    const int handle = subControl(m_slider, QStyle::SC_SliderHandle).width();
    // The handle's left edge can travel the groove less its own width.
    const int span = groove.width() - handle;
    const int range = m_slider.maximum() - m_slider.minimum();
    for (int attempt = 0; attempt < 8 && m_slider.value() != value; ++attempt) {
        // Scales the missing value to pixels: with span 200 and range 100, going from 20 to 50
        // gives 60. A result cut down to 0 becomes one pixel towards the value, and the next round
        // corrects from what the slider then shows.
        int step = span > 0 && range > 0 ? (value - m_slider.value()) * span / range : 0;
        if (step == 0)
            step = value > m_slider.value() ? 1 : -1;
        m_position.rx() += step;
        QTest::mouseMove(&m_slider, m_position);
    }
    return m_slider.value() == value;
}

void SliderDrag::release()
{
    QTest::mouseRelease(&m_slider, Qt::LeftButton, Qt::NoModifier, m_position);
}

void SliderDrag::clickGrooveNearEnd(int inset)
{
    const QRect groove = subControl(m_slider, QStyle::SC_SliderGroove);
    QTest::mouseClick(&m_slider, Qt::LeftButton, Qt::NoModifier, QPoint(groove.right() - inset, groove.center().y()));
}
