#pragma once

#include <QPageSize>
#include <QRectF>
#include <QString>

#include <optional>

// The attributes of a print request, as the print path derives them from a
// book and the print dialog gives them back: the medium, the orientation
// (absent: portrait), the printable area in inches, the job's name and the
// print quality. A plain value.
struct PrintAttributes {
    enum class Orientation { Portrait, Landscape, ReverseLandscape, ReversePortrait };
    enum class Quality { Draft, Normal, High };

    std::optional<QPageSize> media;
    std::optional<Orientation> orientation;
    std::optional<QRectF> printableArea;
    QString jobName;
    std::optional<Quality> quality;

    bool operator==(const PrintAttributes &other) const = default;
};
