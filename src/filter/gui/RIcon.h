#pragma once

#include <QImage>

class QPainter;
class QWidget;

// An icon of one image, as large as the image. Painted centred on its
// component, an in-memory image (every preview rendering) shifted by the
// factor the previews were laid out with.
class RIcon
{
public:
    // Where the image came from: rendered in memory, or read from a file.
    enum class Source { Buffered, File };

    explicit RIcon(const QImage &image, Source source = Source::Buffered);

    int iconWidth() const { return m_image.width(); }
    int iconHeight() const { return m_image.height(); }
    const QImage &image() const { return m_image; }

    // Draws the image centred on component; x and y are ignored. The
    // translation is (component size - k * image size) / 2 with k = 0.883
    // for an in-memory image and 1 otherwise, at unit scale.
    void paint(const QWidget &component, QPainter &graphics, int x, int y) const;

    // The factor of in-memory images.
    static constexpr double bufferedFactor = 0.883;

private:
    QImage m_image;
    Source m_source;
};
