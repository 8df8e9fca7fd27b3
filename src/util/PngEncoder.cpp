/*
 * Converts an image to 8-bit samples, cuts its rows into bands, and filters and compresses each
 * band independently. The compressed pieces are then concatenated in image order, between one zlib
 * header and one checksum combined from the bands' own, and wrapped into PNG chunks. Workers share
 * the pixels read-only and write only to their own band, so the assembly has to wait until they
 * have all finished. A failure in one band makes the whole result empty.
 */
#include "util/PngEncoder.h"

#include <QIODevice>
#include <QList>
#include <QtConcurrent/QtConcurrentMap>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Half the work of zlib's default level for files about a tenth larger.
constexpr int COMPRESSION_LEVEL = 3;

void appendBigEndian(QByteArray &out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void appendChunk(QByteArray &out, const char type[4], const QByteArray &data)
{
    // The length counts the data alone, while the checksum below also covers the four type bytes;
    // an empty chunk is therefore 12 bytes long.
    appendBigEndian(out, quint32(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto *typed = reinterpret_cast<const Bytef *>(out.constData() + start);
    appendBigEndian(out, quint32(crc32(0L, typed, uInt(data.size() + 4))));
}

// The filter byte and the filtered row: "sub" or "up", whichever leaves the
// smaller sum of magnitudes (a cheap form of the usual heuristic).
void filterRow(const uchar *row, const uchar *above, int bytes, int pixelBytes, uchar *out)
{
    long subCost = 0;
    long upCost = 0;
    for (int i = 0; i < bytes; ++i) {
        const uchar left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        // The difference wraps to a byte and is weighed as a signed value: 10 after 11 is stored
        // as 255 but counts as -1, a cost of 1.
        subCost += std::abs(int(static_cast<signed char>(uchar(row[i] - left))));
        if (above)
            upCost += std::abs(int(static_cast<signed char>(uchar(row[i] - above[i]))));
    }
    // The image's first row has no row above and takes "sub", as does a tie.
    const bool up = above && upCost < subCost;
    out[0] = up ? 2 : 1;
    for (int i = 0; i < bytes; ++i) {
        // The reference comes from the unfiltered row, and "sub" compares the same channel of the
        // pixel to the left; the first pixel has none and is stored unchanged.
        const uchar reference = up ? above[i] : (i >= pixelBytes ? row[i - pixelBytes] : 0);
        out[i + 1] = uchar(row[i] - reference);
    }
}

// One unit of work: the rows from first up to but not including end, and the results that
// compressBand fills in. ok stays false unless compression ran to completion; adler and length
// describe the filtered bytes, not the compressed ones.
struct Band
{
    int first = 0;
    int end = 0;
    bool last = false;
    QByteArray deflated;
    uLong adler = 1;
    uLong length = 0;
    bool ok = false;
};

// Filters and compresses the band's rows into raw deflate data that ends on
// a byte boundary (the last band ends the stream).
void compressBand(const QImage &pixels, int pixelBytes, Band &band)
{
    const int rowBytes = pixels.width() * pixelBytes;
    // Each row takes one byte more than its pixels, for the filter type.
    QByteArray filtered(qsizetype(band.end - band.first) * (rowBytes + 1), Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(filtered.data());
    for (int y = band.first; y < band.end; ++y) {
        // The row above is read from the whole image, so a band's first row may refer to the
        // previous band's last row without waiting for that band.
        const uchar *above = y > 0 ? pixels.constScanLine(y - 1) : nullptr;
        filterRow(pixels.constScanLine(y), above, rowBytes, pixelBytes, out);
        out += rowBytes + 1;
    }
    z_stream stream{};
    // Negative window bits select raw deflate without a header or checksum, since encode() writes
    // these once for all bands.
    if (deflateInit2(&stream, COMPRESSION_LEVEL, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    // The spare bytes give the sync flush room beyond the bound, as the check below needs some
    // output space left over.
    band.deflated.resize(qsizetype(deflateBound(&stream, uLong(filtered.size()))) + 16);
    stream.next_in = reinterpret_cast<Bytef *>(filtered.data());
    stream.avail_in = uInt(filtered.size());
    stream.next_out = reinterpret_cast<Bytef *>(band.deflated.data());
    stream.avail_out = uInt(band.deflated.size());
    // A sync flush ends on a byte boundary without marking the final block, which lets the next
    // band's data follow directly.
    const int result = deflate(&stream, band.last ? Z_FINISH : Z_SYNC_FLUSH);
    // A full output buffer could mean that the flush is incomplete, so a band other than the last
    // must also leave space unused.
    band.ok = band.last ? result == Z_STREAM_END
                        : (result == Z_OK && stream.avail_in == 0 && stream.avail_out > 0);
    band.deflated.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    band.adler = adler32(1L, reinterpret_cast<const Bytef *>(filtered.constData()), uInt(filtered.size()));
    band.length = uLong(filtered.size());
}

} // namespace

QByteArray PngEncoder::encode(const QImage &image)
{
    if (image.isNull())
        return {};
    const bool alpha = image.hasAlphaChannel();
    // Both formats fix the order of the bytes in memory, red first, whatever the machine's byte
    // order.
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (pixels.isNull())
        return {};
    const int pixelBytes = alpha ? 4 : 3;

    QList<Band> bands;
    for (int first = 0; first < pixels.height(); first += BAND_ROWS) {
        Band band;
        band.first = first;
        // A remainder shorter than two bands is taken whole, so no tiny band is left over: 300
        // rows give bands of 128 and 172, and 255 rows give a single one.
        band.end = pixels.height() - first < 2 * BAND_ROWS ? pixels.height() : first + BAND_ROWS;
        band.last = band.end == pixels.height();
        bands.append(band);
        if (band.last)
            break;
    }
    // A single band runs on the calling thread; otherwise blockingMap returns only when every band
    // is done, so the results can be read below.
    if (bands.size() == 1)
        compressBand(pixels, pixelBytes, bands.first());
    else
        QtConcurrent::blockingMap(bands, [&](Band &band) { compressBand(pixels, pixelBytes, band); });

    QByteArray stream;
    // The zlib header: deflate with a 32K window, a fast level.
    stream.append(char(0x78));
    // The two header bytes read as one big-endian number must be a multiple of 31: 0x785E is
    // 30814, or 31 times 994.
    stream.append(char(0x5e));
    uLong adler = 1;
    for (const Band &band : std::as_const(bands)) {
        if (!band.ok)
            return {};
        stream.append(band.deflated);
        // Joins the checksums without rereading the data; this needs the bands in order and the
        // uncompressed length of the one being added.
        adler = adler32_combine(adler, band.adler, z_off_t(band.length));
    }
    appendBigEndian(stream, quint32(adler));

    QByteArray header;
    appendBigEndian(header, quint32(pixels.width()));
    appendBigEndian(header, quint32(pixels.height()));
    header.append(char(8));               // bits per sample
    header.append(char(alpha ? 6 : 2));   // RGBA or RGB
    header.append(3, char(0));            // deflate, adaptive filters, no interlace
    QByteArray resolution;
    appendBigEndian(resolution, quint32(std::max(0, image.dotsPerMeterX())));
    appendBigEndian(resolution, quint32(std::max(0, image.dotsPerMeterY())));
    resolution.append(char(1));           // per metre

    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    appendChunk(file, "IHDR", header);
    // Resolution is written only when both axes have one, and it has to come before the image
    // data.
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
        appendChunk(file, "pHYs", resolution);
    // Chunks stay far below the format's 2^31 - 1 bytes.
    constexpr qsizetype chunkBytes = qsizetype(1) << 30;
    // Readers join the IDAT chunks back into one stream, so a cut may fall anywhere in it.
    for (qsizetype at = 0; at < stream.size(); at += chunkBytes)
        appendChunk(file, "IDAT", stream.mid(at, chunkBytes));
    appendChunk(file, "IEND", QByteArray());
    return file;
}

bool PngEncoder::write(QIODevice *device, const QImage &image)
{
    const QByteArray file = encode(image);
    // A partial write counts as failure, though the bytes already written stay in the device.
    return device && !file.isEmpty() && device->write(file) == file.size();
}
