/*
 * Puts an image inline into the page text: an operator line that sets up the decoding, then the
 * samples through PsDataEncoder. For a masked image a first pass over the pixels looks for a free
 * colour, and a second one writes it in place of the pixels to be left out. Both passes convert
 * the image band by band to the same unpremultiplied format and test alpha against the same limit,
 * so that the chosen key cannot also turn up in a painted pixel.
 */
#include "export/PsImageWriter.h"

#include "export/PsDataEncoder.h"
#include "export/PsOutput.h"

#include <QByteArray>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The rows converted at a time, so that a large image is never copied whole.
constexpr int BAND_ROWS = 64;
// Pixels of less alpha are masked.
constexpr int MASK_ALPHA = 128;

// A colour none of the painted pixels has, for the masked ones; none when
// the image uses every colour.
std::optional<QRgb> unusedColor(const QImage &image)
{
    // One bit for each of the 2^24 colours, 2 MiB together; colour 0x000041 (65) is bit 1 of word
    // 1.
    std::vector<quint64> used((1u << 24) / 64, 0);
    for (int top = 0; top < image.height(); top += BAND_ROWS) {
        const int rows = std::min(BAND_ROWS, image.height() - top);
        const QImage band = image.copy(0, top, image.width(), rows).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < rows; ++y) {
            const auto *pixels = reinterpret_cast<const QRgb *>(band.constScanLine(y));
            for (int x = 0; x < band.width(); ++x) {
                if (qAlpha(pixels[x]) >= MASK_ALPHA) {
                    const quint32 rgb = pixels[x] & 0xFFFFFFu;
                    used[rgb / 64] |= quint64(1) << (rgb % 64);
                }
            }
        }
    }
    // Magenta first, a colour photographs and drawings seldom hold.
    const quint32 preferred = 0xFF00FFu;
    if (!(used[preferred / 64] & (quint64(1) << (preferred % 64))))
        return qRgb(255, 0, 255);
    for (std::size_t word = 0; word < used.size(); ++word) {
        if (used[word] != ~quint64(0)) {
            for (int bit = 0; bit < 64; ++bit) {
                if (!(used[word] & (quint64(1) << bit)))
                    return QRgb(0xFF000000u | quint32(word * 64 + std::size_t(bit)));
            }
        }
    }
    return std::nullopt;
}

void writeSamples(PsDataEncoder &data, const QImage &image, std::optional<QRgb> key)
{
    const int width = image.width();
    QByteArray row(qsizetype(width) * 3, Qt::Uninitialized);
    for (int top = 0; top < image.height(); top += BAND_ROWS) {
        const int rows = std::min(BAND_ROWS, image.height() - top);
        const QImage band = image.copy(0, top, width, rows).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < rows; ++y) {
            const auto *pixels = reinterpret_cast<const QRgb *>(band.constScanLine(y));
            char *at = row.data();
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = key && qAlpha(pixels[x]) < MASK_ALPHA ? *key : pixels[x];
                *at++ = char(qRed(pixel));
                *at++ = char(qGreen(pixel));
                *at++ = char(qBlue(pixel));
            }
            data.add(row.constData(), at - row.constData());
        }
    }
}

} // namespace

void PsImageWriter::write(PsOutput &output, const QImage &image, bool smooth, bool masked)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    // Without a free colour the image falls back to type 1 and is painted whole.
    const std::optional<QRgb> key = masked ? unusedColor(image) : std::nullopt;
    const int width = image.width();
    const int height = image.height();
    // The braces make the interpreter read the whole procedure before exec runs it, so the file
    // then stands right at the encoded data. Unbraced, image would take the text after it, "Fa
    // flushfile", for samples.
    output << "/DeviceRGB setcolorspace\n{/Fa currentfile/ASCII85Decode filter def\n<</ImageType ";
    if (key) {
        output << "4/MaskColor[";
        // MaskColor takes a lowest and a highest value per component; the same value twice masks
        // this one colour alone.
        for (const int component : {qRed(*key), qGreen(*key), qBlue(*key)})
            output.integer(component).integer(component);
        output << ']';
    } else {
        output << '1';
    }
    output << "/Width ";
    output.integer(width) << "/Height ";
    output.integer(height) << "/BitsPerComponent 8/Decode[0 1 0 1 0 1]/ImageMatrix[";
    output.integer(width) << "0 0 ";
    output.integer(height) << "0 0]";
    if (smooth)
        output << "/Interpolate true";
    output << "/DataSource Fa/FlateDecode filter>> image Fa flushfile}exec\n";
    PsDataEncoder data(output);
    writeSamples(data, image, key);
    data.finish();
}
