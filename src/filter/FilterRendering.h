#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

// What rendering an element through its filter gave.
struct FilterRendering {
    enum class Status {
        // image holds the rendering, its pixel (0, 0) at page pixel origin.
        Rendered,
        // The region has no area (or no finite one): the element shows
        // nothing, as with SVG's empty bounding box.
        Nothing,
        // The evaluation was refused or stopped (size limits, budget,
        // deadline, cancel, a failing primitive): the element is painted
        // without its filter; problem says why.
        Refused,
        // A primitive reported invalid parameters: the element is not
        // painted; problem says which.
        Invalid,
    };

    Status status = Status::Nothing;
    // ARGB32_Premultiplied, sRGB; null unless Rendered.
    QImage image;
    QPoint origin;
    QString problem;

    bool isRendered() const { return status == Status::Rendered; }

    static FilterRendering rendered(const QImage &image, const QPoint &origin)
    {
        return {Status::Rendered, image, origin, QString()};
    }
    static FilterRendering failed(Status status, const QString &problem)
    {
        return {status, QImage(), QPoint(), problem};
    }
};
