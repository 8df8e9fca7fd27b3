#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

// A slider with one handle per division of a table's extent: each handle
// stands at a position between 0 and 1, in order. Dragging a handle moves
// it; it never passes a neighbour, but pushes it along. Every change
// announces the complete list of positions under the slider's property
// name ("ChangeRow" or "ChangeCol").
class GridDistributor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MARGIN = 0;
    static constexpr int HANDLE_HALF_WIDTH = 2;
    static constexpr int HANDLE_HALF_HEIGHT = 4;
    static constexpr int BAR_HEIGHT = 3;

    // Two divisions at first: three equal parts.
    GridDistributor(const QString &propertyName, QWidget *parent);

    const QString &propertyName() const { return m_propertyName; }
    const QList<float> &positions() const { return m_positions; }
    // The handle of division i at the current size, for painting and hit
    // tests.
    QRect handleRect(qsizetype i) const;
    // The label that shows the dragged handle's position.
    QLabel *positionLabel() const { return m_label; }

    // n divisions become n + 1 spread evenly.
    void addDivision();
    // The last division goes; nothing without one.
    void removeLastDivision();

    QSize sizeHint() const override;

signals:
    void divisionsChanged(const QString &propertyName, const QList<float> &positions);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void changed();
    void showPosition(float position);

    QString m_propertyName;
    QList<float> m_positions;
    QLabel *m_label;
    qsizetype m_dragIndex = -1;
    float m_dragStart = 0.0f;
    int m_pressX = 0;
};
