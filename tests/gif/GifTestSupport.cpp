/*
 * Takes GIF files apart for the tests in two independent ways: a small block reader that works on
 * the bytes, and ImageMagick, run as a separate process. walkGif() moves one Reader forward
 * through the bytes and stops at the first thing it can't accept, leaving the reason in the
 * result. The ImageMagick helpers all go through run(), which records a test failure itself when a
 * command goes wrong. Files live in one temporary folder shared by the whole test program.
 */
#include "GifTestSupport.h"

#include "export/GifEncoder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A forward-only cursor over the bytes. It keeps a reference, so the array has to outlive the
// reader.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }
    bool has(qsizetype count) const { return m_pos + count <= m_bytes.size(); }
    // At the end this gives -1 and does not move, so a caller may read several fields and check
    // only the last.
    int byte() { return has(1) ? std::uint8_t(m_bytes[m_pos++]) : -1; }
    // Low byte first, as GIF stores its numbers: the bytes 2C 01 give 0x012C, which is 300.
    int shortValue()
    {
        const int low = byte();
        const int high = byte();
        return low < 0 || high < 0 ? -1 : low | (high << 8);
    }
    QByteArray take(qsizetype count)
    {
        const QByteArray part = m_bytes.mid(m_pos, count);
        m_pos += count;
        return part;
    }

private:
    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
};

// Reads sub-blocks up to the empty one; false when the file ends first.
bool readSubBlocks(Reader &in, QList<int> *lengths, QByteArray *data)
{
    for (;;) {
        // Each sub-block is a length byte and that many bytes of data. The bytes 02 AA BB 00 add 2
        // to the lengths and AA BB to the data; the closing 00 is not recorded.
        const int length = in.byte();
        if (length < 0)
            return false;
        if (length == 0)
            return true;
        if (!in.has(length))
            return false;
        if (lengths)
            lengths->append(length);
        const QByteArray part = in.take(length);
        if (data)
            data->append(part);
    }
}

QString run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started, so a missing
    // ImageMagick ends here as well as a run of more than two minutes. The failure is not fatal:
    // the test goes on with an empty result, and *output stays as it was.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    // Binary output has to be taken through the output argument, since the returned string has
    // been decoded as text.
    const QByteArray out = process.readAllStandardOutput();
    if (output)
        *output = out;
    return QString::fromLocal8Bit(out);
}

QTemporaryDir &testFolder()
{
    // Created on first use and removed with its contents when statics are destroyed at program
    // exit.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/stellarc-gif-XXXXXX"));
    return folder;
}

} // namespace

// Gives 0 when there are no images or no data blocks.
int GifBlocks::longestImageBlock() const
{
    int longest = 0;
    for (const Image &image : images)
        for (const int length : image.blockLengths)
            longest = std::max(longest, length);
    return longest;
}

GifBlocks walkGif(const QByteArray &bytes)
{
    GifBlocks gif;
    Reader in(bytes);
    gif.signature = in.take(6);
    gif.screenWidth = in.shortValue();
    gif.screenHeight = in.shortValue();
    gif.packed = in.byte();
    gif.background = in.byte();
    gif.aspect = in.byte();
    // The aspect byte is the last of the 13 header bytes. If it could be read, so could the ones
    // before it, and one check covers them all.
    if (gif.aspect < 0) {
        gif.error = QStringLiteral("short header");
        return gif;
    }
    if (gif.packed & 0x80) {
        // The low three bits hold the exponent less one: 0 gives 2 entries and 7 gives 256.
        gif.tableEntries = 1 << ((gif.packed & 0x07) + 1);
        for (int i = 0; i < gif.tableEntries; ++i) {
            // Separate initialisers are evaluated from left to right. Calls placed directly in the
            // arguments of qRgb() could run in any order and swap the channels.
            const int r = in.byte(), g = in.byte(), b = in.byte();
            gif.table.append(qRgb(r, g, b));
        }
    }
    // A control extension applies to the image that follows it. It waits here, and a second one
    // before the same image replaces the first, although both are counted.
    std::optional<GifBlocks::Control> pending;
    while (!in.atEnd()) {
        const int introducer = in.byte();
        if (introducer == 0x3B) {
            gif.trailer = true;
            if (!in.atEnd())
                gif.error = QStringLiteral("bytes after the trailer");
            return gif;
        }
        if (introducer == 0x21) {
            const int label = in.byte();
            if (label == 0xF9) {
                if (in.byte() != 4) {
                    gif.error = QStringLiteral("control extension size");
                    return gif;
                }
                GifBlocks::Control control;
                const int packed = in.byte();
                // Disposal sits in bits 2 to 4 and the transparency flag in bit 0, so 0x09 means
                // disposal 2 with transparency.
                control.disposal = (packed >> 2) & 0x07;
                control.transparent = packed & 1;
                control.delay = in.shortValue();
                control.index = in.byte();
                if (in.byte() != 0) {
                    gif.error = QStringLiteral("control extension end");
                    return gif;
                }
                pending = control;
                ++gif.controlExtensions;
            } else if (label == 0xFF) {
                const int size = in.byte();
                const QByteArray name = in.take(size);
                QByteArray data;
                if (!readSubBlocks(in, nullptr, &data)) {
                    gif.error = QStringLiteral("application block");
                    return gif;
                }
                ++gif.applicationBlocks;
                // The data is a 1 followed by the count, low byte first: 01 04 00 gives a repeat
                // of 4. Without such a block, repeat stays unset, which differs from a stored 0.
                if (name == "NETSCAPE2.0" && data.size() == 3 && data[0] == 1)
                    gif.repeat = std::uint8_t(data[1]) | (std::uint8_t(data[2]) << 8);
            } else if (label == 0xFE) {
                if (!readSubBlocks(in, &gif.commentBlockLengths, &gif.comment)) {
                    gif.error = QStringLiteral("comment");
                    return gif;
                }
            } else if (!readSubBlocks(in, nullptr, nullptr)) {
                gif.error = QStringLiteral("extension");
                return gif;
            }
            continue;
        }
        if (introducer == 0x2C) {
            GifBlocks::Image image;
            image.control = pending;
            // Cleared so that a later image without its own control extension does not inherit
            // this one.
            pending.reset();
            image.left = in.shortValue();
            image.top = in.shortValue();
            image.width = in.shortValue();
            image.height = in.shortValue();
            const int packed = in.byte();
            image.interlaced = packed & 0x40;
            image.localTable = packed & 0x80;
            image.codeSize = in.byte();
            if (!readSubBlocks(in, &image.blockLengths, nullptr)) {
                gif.error = QStringLiteral("image data");
                return gif;
            }
            gif.images.append(image);
            continue;
        }
        gif.error = QStringLiteral("unknown block 0x%1").arg(introducer, 2, 16, QLatin1Char('0'));
        return gif;
    }
    // The bytes ran out between two blocks, before any trailer was met.
    gif.error = QStringLiteral("no trailer");
    return gif;
}

QByteArray encodeToBytes(GifEncoder &encoder)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    encoder.encode(buffer);
    return buffer.data();
}

QByteArray encodeToBytes(GifEncoder &encoder, const std::vector<int> &transparentIndices)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    encoder.encode(buffer, transparentIndices);
    return buffer.data();
}

QString testFilePath(const QString &name)
{
    return testFolder().filePath(name);
}

QString identify(const QString &path, const QString &format)
{
    return run(QStringLiteral("identify"), {QStringLiteral("-format"), format, path});
}

QString identifyVerbose(const QString &path)
{
    return run(QStringLiteral("identify"), {QStringLiteral("-verbose"), path});
}

QByteArray magickPixels(const QString &path, const QString &map, int frame)
{
    // The [n] suffix selects one frame, counted from 0, and "-" sends the raw pixels to standard
    // output. At depth 8 each channel takes one byte, so "rgba" gives four bytes a pixel.
    QByteArray pixels;
    run(QStringLiteral("convert"), {path + QStringLiteral("[%1]").arg(frame), QStringLiteral("-depth"), QStringLiteral("8"),
                                    map + QStringLiteral(":-")},
        &pixels);
    return pixels;
}

QList<QImage> coalescedFrames(const QString &path)
{
    // A fresh folder for each call keeps the frames of an earlier, longer file from being counted
    // by the loop below. The images are loaded before the folder is removed on return.
    QTemporaryDir folder(testFolder().filePath(QStringLiteral("coalesce-XXXXXX")));
    run(QStringLiteral("convert"), {path, QStringLiteral("-coalesce"), folder.filePath(QStringLiteral("f%d.png"))});
    QList<QImage> frames;
    for (int i = 0;; ++i) {
        const QString file = folder.filePath(QStringLiteral("f%1.png").arg(i));
        if (!QFile::exists(file))
            break;
        frames.append(QImage(file).convertToFormat(QImage::Format_ARGB32));
    }
    return frames;
}

QByteArray rgbBytes(const QImage &image)
{
    // One 32-bit format lets each scan line be read as QRgb values, whatever format the image came
    // in.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    bytes.reserve(qsizetype(argb.width()) * argb.height() * 3);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            bytes.append(char(qRed(line[x])));
            bytes.append(char(qGreen(line[x])));
            bytes.append(char(qBlue(line[x])));
        }
    }
    return bytes;
}
