#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class GifByteWriter;
class GifPalette;

// One image of a GIF file as palette indices: one byte per pixel, row-major,
// width x height bytes, placed at (0, 0), with its delay in hundredths of a
// second, its disposal method and its interlace flag. Width and height are
// -1 until the pixels are known. The kinds differ in where the indices come
// from (trackColors).
class GifFrame
{
public:
    // Disposal methods: leave the frame in place, or restore its area to the
    // background (transparent) before the next frame is drawn.
    static constexpr int DISPOSE_NONE = 1;
    static constexpr int DISPOSE_BACKGROUND = 2;
    // The GIF's 16-bit sizes and delays.
    static constexpr int MAX_SIDE = 65535;
    static constexpr int MAX_DELAY = 65535;

    GifFrame(const GifFrame &) = delete;
    GifFrame &operator=(const GifFrame &) = delete;
    virtual ~GifFrame() = default;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::vector<std::uint8_t> &getIndexPixels() const { return m_indexPixels; }
    int getX() const { return 0; }
    int getY() const { return 0; }

    int getDelay() const { return m_delay; }
    // Kept within 0 ... 65535.
    void setDelay(int hundredths);
    int getDisposal() const { return m_disposal; }
    // Kept within the three bits of the field.
    void setDisposal(int disposal);
    bool isInterlaced() const { return m_interlaced; }
    void setInterlaced(bool interlaced) { m_interlaced = interlaced; }

    // The kind's name, for messages.
    virtual QString kindName() const = 0;
    // Runs the frame's pixels through the palette (see GifPalette::trackFrame).
    virtual void trackColors(GifPalette &palette) = 0;

    // Writes the frame: a graphic control extension when a transparent index
    // is given (>= 0) or `force` is set, the image descriptor and the
    // compressed image data with the initial code size of `depth`.
    void write(GifByteWriter &out, int transparentIndex, int depth, bool force) const;

    // The parts of write(). The control extension carries the delay, the
    // disposal and the transparent index (0xFF and no flag for -1).
    void writeControlExtension(GifByteWriter &out, int transparentIndex) const;
    void writeDescriptor(GifByteWriter &out) const;
    // The image data: initial code size, LZW sub-blocks, the empty block;
    // rows interlaced or not as told (the frame's flag in write()). Reads
    // only the index pixels, which never change once the frame is made.
    QByteArray compressImageData(int depth, bool interlaced) const;

protected:
    GifFrame() = default;

    // Takes the size of the pixels and allocates a zeroed index array.
    // Raises for a side beyond the GIF's 65535 pixels.
    void setSize(int width, int height);
    std::vector<std::uint8_t> &indexPixels() { return m_indexPixels; }

private:
    int m_width = -1;
    int m_height = -1;
    std::vector<std::uint8_t> m_indexPixels;
    int m_delay = 0;
    int m_disposal = DISPOSE_NONE;
    bool m_interlaced = false;
};
