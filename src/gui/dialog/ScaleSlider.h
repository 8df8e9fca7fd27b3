#pragma once

#include <QSlider>

// A horizontal slider with minor ticks and, every major step, a longer tick
// labelled with its value below the track.
class ScaleSlider : public QSlider
{
    Q_OBJECT

public:
    ScaleSlider(int minimum, int maximum, int majorStep, int minorStep, QWidget *parent = nullptr);

    int majorStep() const { return m_majorStep; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_majorStep;
};
