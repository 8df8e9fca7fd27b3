#pragma once

#include <QString>

// The texts of the zoom box: the factor that a chosen or typed entry asks
// for, and the text that shows a zoom.
class ZoomText
{
public:
    static constexpr float MINIMUM_ZOOM = 0.1f;
    static constexpr float MAXIMUM_ZOOM = 20.0f;

    ZoomText() = delete;

    // A "%" after the first character: the number before it, its fraction
    // dropped, divided by 100 ("150%" 1.5, "37.9%" 0.37). Otherwise the whole
    // text is the factor ("1.5"). A number is read in the default locale's
    // format (so that "2,000%", as the box shows it, reads back) or else by
    // the numeric rules of the file format; a text that reads as neither, or
    // as a number that is not finite, asks for 1.0. The factor is clamped to
    // MINIMUM_ZOOM..MAXIMUM_ZOOM.
    static float factorOf(const QString &text);
    // zoom x 100 in the default locale's format without fraction digits
    // (half to even, grouped), then "%": 12 gives "1,200%".
    static QString percentText(double zoom);
};
