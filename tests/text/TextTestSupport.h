#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace texttest {

// A white ARGB canvas.
inline QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The bounding box of every pixel that is not pure white.
inline QRect inkBounds(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) < 255)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Counts the pixels that are neither pure black nor pure white.
inline int greyPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (grey > 0 && grey < 255)
                ++count;
        }
    }
    return count;
}

// Ten sentences of one paragraph, a few hundred pixels wide each.
inline QString paragraph()
{
    return QStringLiteral(
        "The quick brown fox jumps over the lazy dog near the quiet river bank. "
        "Every morning the baker opens his shop before the sun rises over the hills. "
        "Children walk to school along the narrow street lined with old chestnut trees. "
        "A gentle wind carries the smell of fresh bread across the market square. "
        "The old clock on the town hall strikes nine as the first customers arrive. "
        "Somewhere a dog barks, and a cat watches the pigeons from a sunny window sill. "
        "By noon the square is full of voices, bicycles and the clatter of plates. "
        "In the afternoon clouds gather slowly above the distant blue mountains. "
        "When evening comes the lamps are lit one by one along the harbour wall. "
        "At night the town sleeps, and only the river keeps on talking to itself.");
}

} // namespace texttest
