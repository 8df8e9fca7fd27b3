#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// The colour stops of a gradient on a slider: each stop is a square in its
// colour at its fraction along the track, and dragging a stop moves it;
// dragged past a neighbour it takes the neighbour's place, so that the
// order of the colours follows their positions. Starts with white at 0 and
// black at 1. Every change by the mouse is signalled.
class GradientDistributor : public QWidget
{
    Q_OBJECT

public:
    // The stops' track runs from MARGIN to the width less MARGIN.
    static constexpr int MARGIN = 6;
    static constexpr int STOP_HALF_SIZE = 4;
    static constexpr int TRACK_HEIGHT = 3;
    static QColor trackColor();

    explicit GradientDistributor(QWidget *parent = nullptr);

    // Appends the colour, then spreads all stops evenly: stop i of n at
    // i / (n - 1) (a single stop at 0).
    void addColor(const QColor &color);
    // The last stop goes; the others stay where they are. Nothing when
    // there is none.
    void removeLastColor();
    QList<QColor> getColors() const { return colors; }
    QList<float> getFractions() const { return fractions; }
    // The square of stop i.
    QRect stopRect(int index) const;
    int getDraggedIndex() const { return draggedIndex; }

    QSize sizeHint() const override;

signals:
    // A stop was dragged.
    void gradientChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QColor> colors;
    QList<float> fractions;
    int draggedIndex = -1;
    float pressFraction = 0.0f;
    int pressX = 0;
};
