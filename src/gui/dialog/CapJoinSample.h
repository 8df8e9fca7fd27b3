#pragma once

#include "stroke/GenericStroke.h"

#include <QFrame>
#include <QPainterPath>
#include <QString>

// The cap and join sample of the line style dialog: an open polyline with a
// corner, drawn in dark grey with the stroke and again as its thin centre
// line in blue, labelled with the names of the join and the cap.
class CapJoinSample : public QFrame
{
    Q_OBJECT

public:
    explicit CapJoinSample(QWidget *parent = nullptr);

    // The polyline (30, 20) -> (-30, 80) -> (40, 80), about an origin at
    // (width / 2, -4).
    static QPainterPath samplePath();

    // Shows the stroke (none: only the centre line) and the names.
    void setSample(const GenericStrokePtr &stroke, const QString &joinName, const QString &capName);

    QSize sizeHint() const override { return QSize(100, 100); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GenericStrokePtr m_stroke;
    QString m_joinName;
    QString m_capName;
};
