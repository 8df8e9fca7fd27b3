#pragma once

#include "stroke/GenericStroke.h"

#include <QWidget>

// The dash sample of the line style dialog: a line across the middle in the
// stroke, each length of one pass of its dashes written at its start, dashes
// above the line and gaps below.
class DashSample : public QWidget
{
    Q_OBJECT

public:
    explicit DashSample(QWidget *parent = nullptr);

    // Shows the stroke (none: an empty sample).
    void setStroke(const GenericStrokePtr &stroke);

    QSize sizeHint() const override { return QSize(41, 40); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GenericStrokePtr m_stroke;
};
