#pragma once

#include <QImage>
#include <QString>

// What ImageMagick makes of an image file written by the program.
struct MagickView {
    bool read = false;
    // identify's %m (PNG, TIFF, BMP3 / BMP, JPEG), %[channels] (srgb, srgba)
    // and %Q (the JPEG quality it estimates).
    QString format;
    QString channels;
    int quality = 0;
    // The pixels as convert decodes them, as straight ARGB.
    QImage pixels;
};

MagickView viewWithImageMagick(const QString &file);
