/*
 * Converts between 8-bit sRGB and float linear pixels, mostly by table. toLinear looks up
 * premultiplied channels directly, and toSrgb divides by alpha, quantizes and premultiplies again.
 * Both work row by row through parallelRows, report size and memory failures to the context, and
 * return null rather than a partly filled image when the run stops early.
 */
#include "filter/ColorSpace.h"

#include "filter/ByteQuantizer.h"
#include "filter/FilterBuffer.h"
#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <vector>

namespace {

// Constant tables, made once on first use and shared by every thread.
struct Tables {
    std::array<float, 256> linear{};
    std::array<float, 256> alpha{};
    // premultiplied[a * 256 + c]: the linear premultiplied value of the
    // premultiplied 8-bit channel c at alpha a (c above a is taken as a).
    std::vector<float> premultiplied;
    ByteQuantizer toSrgbByte{[](double v) { return 255.0 * ColorSpace::linearToSrgb(v); }};
    ByteQuantizer toAlphaByte{[](double v) { return 255.0 * v; }};

    Tables()
        : premultiplied(256 * 256, 0.0f)
    {
        for (int v = 0; v < 256; ++v) {
            linear[v] = float(ColorSpace::srgbToLinear(v / 255.0));
            alpha[v] = float(v / 255.0);
        }
        // Needs the linear and alpha tables filled above. Row 0 keeps its zeros, which makes alpha
        // 0 transparent black and avoids a division by zero.
        for (int a = 1; a < 256; ++a) {
            for (int c = 0; c < 256; ++c) {
                // Without the clamp, c above a would give a straight value over 255 and read past
                // the end of linear. Example: c = 64, a = 128 gives (32640 + 128) / 256 = 128.
                const int clamped = std::min(c, a);
                // floor(c * 255 / a + 0.5) in integers.
                const int straight = (2 * clamped * 255 + a) / (2 * a);
                premultiplied[a * 256 + c] = linear[straight] * alpha[a];
            }
        }
    }
};

const Tables &tables()
{
    // Initialisation of a local static is thread-safe, and the tables are const afterwards, so
    // threads read them without a lock.
    static const Tables instance;
    return instance;
}

// floor(x / 255 + 0.5) for 0 <= x <= 255 * 255.
inline unsigned divide255Rounded(unsigned x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// An ARGB32_Premultiplied image on a FilterBuffer, freed with the last copy
// of the image: a large one then sits on huge pages, which saves thousands of
// page faults on the first write.
QImage newImage(int width, int height)
{
    // Widened before multiplying, so that the byte count does not overflow int.
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    auto *buffer = new (std::nothrow) FilterBuffer(FilterBuffer::allocate(bytesPerLine * height));
    if (!buffer || buffer->isNull()) {
        delete buffer;
        return {};
    }
    QImage image(reinterpret_cast<uchar *>(buffer->data()), width, height, bytesPerLine,
                 QImage::Format_ARGB32_Premultiplied, [](void *info) { delete static_cast<FilterBuffer *>(info); },
                 buffer);
    // A null image has not taken over the buffer, so its cleanup function will not free it.
    if (image.isNull())
        delete buffer;
    return image;
}

} // namespace

double ColorSpace::srgbToLinear(double v)
{
    // The linear and power pieces meet near 0.04045 / 12.92 = 0.0031308, the limit used in
    // linearToSrgb.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double ColorSpace::linearToSrgb(double v)
{
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

float ColorSpace::linearFromByte(quint8 v)
{
    return tables().linear[v];
}

quint8 ColorSpace::byteFromLinear(float v)
{
    return tables().toSrgbByte.quantize(v);
}

FilterPixel ColorSpace::linearPremultiplied(const QColor &color)
{
    if (!color.isValid())
        return {};
    // Colours of other specs become RGB first. The clamps matter because extended RGB channels can
    // lie outside 0..1. Red at alpha 0.5 gives (0.5, 0, 0, 0.5).
    const QColor rgb = color.toRgb();
    const double a = std::clamp(rgb.alphaF(), 0.0f, 1.0f);
    auto channel = [a](float v) { return float(srgbToLinear(std::clamp(double(v), 0.0, 1.0)) * a); };
    return {channel(rgb.redF()), channel(rgb.greenF()), channel(rgb.blueF()), float(a)};
}

FilterImagePtr ColorSpace::toLinear(const QImage &image, const QPoint &origin, FilterContext &context)
{
    if (image.isNull())
        return {};
    // Checked before the format conversion, so an image that is too large costs no copy.
    if (!FilterImage::fitsLimits(QRect(origin, image.size()))) {
        context.fail(FilterContext::Failure::SizeLimit);
        return {};
    }
    const QImage source = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull()) {
        context.fail(FilterContext::Failure::OutOfMemory);
        return {};
    }
    FilterImageBuilder builder(QRect(origin, source.size()), context);
    if (!builder.isValid())
        return {};

    const Tables &t = tables();
    const int width = source.width();
    const bool done = parallelRows(source.height(), context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            // constScanLine does not detach, so the threads read the same shared pixels.
            const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            float *out = builder.row(y);
            for (int x = 0; x < width; ++x, out += 4) {
                const QRgb p = in[x];
                const unsigned a = qAlpha(p);
                // Selects the 256 entries for this alpha; the channel byte then indexes straight
                // into them.
                const float *row = t.premultiplied.data() + a * 256;
                out[0] = row[qRed(p)];
                out[1] = row[qGreen(p)];
                out[2] = row[qBlue(p)];
                out[3] = t.alpha[a];
            }
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}

QImage ColorSpace::toSrgb(const FilterImage &image, FilterContext &context)
{
    QImage result = newImage(image.width(), image.height());
    if (result.isNull()) {
        context.fail(FilterContext::Failure::OutOfMemory);
        return {};
    }
    const Tables &t = tables();
    const int width = image.width();
    // Fetched once before the threads start, since the non-const bits() may detach the image.
    uchar *bits = result.bits();
    const qsizetype bytesPerLine = result.bytesPerLine();
    const bool done = parallelRows(image.height(), context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const float *in = image.row(y);
            QRgb *out = reinterpret_cast<QRgb *>(bits + y * bytesPerLine);
            for (int x = 0; x < width; ++x, in += 4) {
                // Alpha is quantized first because the premultiplication below must use the stored
                // 8-bit value.
                const unsigned a = t.toAlphaByte.quantize(in[3]);
                if (a == 0) {
                    out[x] = 0;
                    continue;
                }
                // a >= 1 means in[3] >= 0.5 / 255: the division is safe.
                const float straight = 1.0f / in[3];
                // quantize clamps to 255, so the product divided by 255 cannot exceed a. Example:
                // in[0] = 0.25 at alpha 0.5 has a = 128 and straight value 0.5, which is byte 188;
                // 188 * 128 / 255 rounds to 94.
                const unsigned r = divide255Rounded(t.toSrgbByte.quantize(in[0] * straight) * a);
                const unsigned g = divide255Rounded(t.toSrgbByte.quantize(in[1] * straight) * a);
                const unsigned b = divide255Rounded(t.toSrgbByte.quantize(in[2] * straight) * a);
                out[x] = qRgba(int(r), int(g), int(b), int(a));
            }
        }
    });
    return done ? result : QImage();
}
