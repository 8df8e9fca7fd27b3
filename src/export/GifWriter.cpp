/*
 * Renders pages to images of a fixed colour table, optionally blanks pixels that repeat the
 * previous page, and hands the frames to an encoder whose output is committed last. run() works on
 * what setTask stored and turns exceptions into a progress report; writePresentation collects a
 * FrameSpec per page and picks the in-memory or the two-pass route. Both routes get their images
 * from renderFrame, which calls renderPage and then maskUnchanged. The unmasked rendering travels
 * from one page to the next in base, so frames must be rendered in order. KEY_ARGB and m_keyColor
 * are the same colour and mark transparent pixels.
 */
#include "export/GifWriter.h"

#include "export/GifEncoder.h"
#include "export/GifFrame.h"
#include "export/GifStreamEncoder.h"
#include "export/GuiThreadCall.h"
#include "export/IndexedColorTable.h"
#include "fileIO/MyProgressListener.h"
#include "page/SlideModel.h"
#include "util/MathUtil.h"
#include "util/StellarcException.h"

#include <QPainter>
#include <QSaveFile>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Scales closer to 1 than this are painted without a painter transform.
constexpr float SCALE_TOLERANCE = 0.01f;

bool hasTransparentBackground(const SlideModel &page)
{
    // An invalid QColor still reports an alpha of 255, so validity has to be tested first.
    const QColor &color = page.getBackgroundColor();
    return !color.isValid() || color.alpha() <= GifWriter::TRANSPARENT_ALPHA;
}

// True when paintPage fills the page with opaque colour: every alpha but
// the almost opaque ones, whose colour is painted over what lies under it.
bool hasOpaqueFill(const SlideModel &page)
{
    const QColor &color = page.getBackgroundColor();
    const int alpha = color.isValid() ? color.alpha() : 0;
    return alpha <= GifWriter::OPAQUE_ALPHA || alpha == 255;
}

// floor(length x scale + 0.5), saturating, at least 1.
int frameSide(int length, float scale)
{
    // 1001 at scale 0.5 gives 500.5 and becomes 501; 10 at 0.01 would round to 0 and is raised to
    // 1, as an image without width is null.
    return std::max(1, MathUtil::roundToInt(double(length) * double(scale)));
}

// Reads the rows as QRgb, so the image must have a 32-bit format; stops at the first match.
bool holdsColor(const QImage &image, QRgb color)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::find(line, line + image.width(), color) != line + image.width())
            return true;
    }
    return false;
}

// Rethrows the error to sort it by type. bad_alloc derives from std::exception, so it must be
// caught first to get its own text.
QString failureText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const StellarcException &failure) {
        return failure.message();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Not enough memory to write the GIF file.");
    } catch (const std::exception &failure) {
        return QString::fromLocal8Bit(failure.what());
    } catch (...) {
        return QStringLiteral("The GIF file could not be written.");
    }
}

} // namespace

GifWriter::GifWriter(bool optimize) : m_optimize(optimize), m_keyColor(QColor::fromRgba(KEY_ARGB))
{
}

// Only stores the values, so it must be done before run() starts on another thread. run() drops
// the presentation and the file at its end; running again without a new setTask just reports 100.
void GifWriter::setTask(const PresentationModelPtr &presentation, const QString &file, int defaultDelay,
                        bool noAntialias, float scale)
{
    m_presentation = presentation;
    m_file = file;
    m_defaultDelay = defaultDelay;
    m_noAntialias = noAntialias;
    m_scale = scale;
}

void GifWriter::fireProgress(int percent, const ProgressMessage &message)
{
    if (MyProgressListener *listener = progressListener())
        listener->progressChanged(message, percent);
}

void GifWriter::run()
{
    try {
        if (m_presentation)
            writePresentation(m_scale, m_noAntialias, m_defaultDelay, m_file, *m_presentation);
        else
            fireProgress(100);
    } catch (...) {
        const QString reason = failureText(std::current_exception());
        qWarning().noquote() << "GIF export failed:" << reason;
        fireProgress(100, ProgressMessage::failure(reason));
    }
    // Reached after success and failure alike. The listener goes last, since the reports above
    // still need it.
    m_presentation.reset();
    m_file.clear();
    setProgressListener(nullptr);
}

// The vertical scale comes before the horizontal one, here and in renderPage; swapped floats would
// compile unnoticed. The output is opened only after rendering, so a page that can't be rendered
// leaves the target untouched.
void GifWriter::writePage(bool noAntialias, float sy, float sx, const QString &file, SlideModel &page)
{
    fireProgress(25);
    GifEncoder encoder;
    encoder.setComment(COMMENT);
    const QImage image = renderPage(page, sy, sx, noAntialias);
    fireProgress(50);
    encoder.addFrame(image);
    const bool transparent = hasTransparentBackground(page);
    if (transparent) {
        encoder.setTransparentColor(m_keyColor);
        encoder.getFrameAt(0)->setDisposal(GifFrame::DISPOSE_BACKGROUND);
    }
    const std::unique_ptr<QIODevice> output = openOutput(file);
    encoder.encode(*output);
    commitOutput(*output);
    fireProgress(100);
}

void GifWriter::writePresentation(float scale, bool noAntialias, int defaultDelay, const QString &file,
                                  const PresentationModel &presentation)
{
    const int loopCount = std::max(presentation.getSlideshowRepeatLimit(), 0);
    const std::vector<FrameSpec> frames = frameSpecs(presentation, defaultDelay);
    if (frames.empty()) {
        fireProgress(100);
        return;
    }
    // With the default limit, ten pages of 1024 x 800 at scale 1 sum to exactly 8,192,000 and stay
    // in memory; an eleventh sends them through two passes.
    double area = 0;
    for (const FrameSpec &frame : frames)
        area += double(qint64(frame.page->getWidth()) * qint64(frame.page->getHeight())) * double(scale);
    if (area > m_twoPassArea)
        writeTwoPass(frames, scale, noAntialias, loopCount, file);
    else
        writeInMemory(frames, scale, noAntialias, loopCount, file);
}

std::vector<GifWriter::FrameSpec> GifWriter::frameSpecs(const PresentationModel &presentation,
                                                        int defaultDelay) const
{
    std::vector<FrameSpec> frames;
    for (const SlideModelPtr &page : presentation.getPages()) {
        // Null pages are left out, so frame numbers count entries of this list, not pages of the
        // presentation.
        if (!page)
            continue;
        // GIF delays are hundredths of a second: a duration of 1.5 gives 150, while 0.004 rounds
        // to 0 and takes the default, or FALLBACK_DELAY when that is below 1.
        int delay = MathUtil::roundToInt(page->getPageDuration() * 100.0f);
        if (delay <= 0)
            delay = defaultDelay < 1 ? FALLBACK_DELAY : defaultDelay;
        frames.push_back({page, hasTransparentBackground(*page), std::min(delay, GifFrame::MAX_DELAY),
                          GifFrame::DISPOSE_NONE});
    }
    // A transparent frame must not show the frame before it: that one is
    // cleared to the background once shown, as is a transparent frame
    // itself.
    for (std::size_t n = 0; n < frames.size(); ++n) {
        // For an opaque, a transparent and an opaque page in turn, the first two are disposed to
        // the background and the third is not.
        const bool nextTransparent = n + 1 < frames.size() && frames[n + 1].transparentBackground;
        if (frames[n].transparentBackground || nextTransparent)
            frames[n].disposal = GifFrame::DISPOSE_BACKGROUND;
    }
    return frames;
}

QImage GifWriter::renderFrame(const std::vector<FrameSpec> &frames, std::size_t n, float scale, bool noAntialias,
                              bool optimize, QImage &base, bool &masked)
{
    masked = false;
    QImage image = renderPage(*frames[n].page, scale, scale, noAntialias);
    if (optimize) {
        // A deep copy taken before masking: the next page must be compared with how this page
        // looks, not with an image whose unchanged pixels already hold the key colour. base is
        // renewed even when this frame itself is not masked.
        QImage rendering = image.copy();
        // The key colour would mean both "the previous page shows" and
        // "transparent" on a page with a transparent background.
        if (n > 0 && !frames[n].transparentBackground && !frames[n - 1].transparentBackground)
            masked = maskUnchanged(image, base);
        base = std::move(rendering);
    }
    return image;
}

// A page's contents may cover its whole background, leaving no key pixel; the frame then gets -1
// in spite of its transparent background.
int GifWriter::transparentIndexFor(const GifEncoder &encoder, const QImage &image, bool transparent) const
{
    if (!transparent)
        return -1;
    const int index = encoder.getColorIndex(m_keyColor);
    return index >= 0 && holdsColor(image, KEY_ARGB) ? index : -1;
}

void GifWriter::writeInMemory(const std::vector<FrameSpec> &frames, float scale, bool noAntialias, int loopCount,
                              const QString &file)
{
    const auto count = int(frames.size());
    GifEncoder encoder;
    encoder.setComment(COMMENT);
    std::vector<int> transparentIndices(frames.size(), -1);
    QImage base;
    float previous = 0.0f;
    for (int n = 1; n <= count; ++n) {
        // With 4 frames g is 24, 49, 74 and 99, and the halfway reports are 12, 36, 61 and 86. 100
        // is left for the committed file.
        const float g = float(qint64(n) * 100) / float(count) - 1.0f;
        fireProgress(int(previous + g) / 2);
        const FrameSpec &spec = frames[std::size_t(n - 1)];
        bool masked = false;
        const QImage image = renderFrame(frames, std::size_t(n - 1), scale, noAntialias, m_optimize, base, masked);
        encoder.addFrame(image);
        GifFrame *frame = encoder.getFrameAt(n - 1);
        frame->setDelay(spec.delay);
        frame->setDisposal(spec.disposal);
        transparentIndices[std::size_t(n - 1)] =
            transparentIndexFor(encoder, image, spec.transparentBackground || masked);
        fireProgress(MathUtil::roundToInt(g));
        previous = g;
    }
    encoder.setLoopCount(loopCount);
    const std::unique_ptr<QIODevice> output = openOutput(file);
    encoder.encode(*output, transparentIndices);
    commitOutput(*output);
    fireProgress(100);
}

void GifWriter::writeTwoPass(const std::vector<FrameSpec> &frames, float scale, bool noAntialias, int loopCount,
                             const QString &file)
{
    const auto count = int(frames.size());
    // Declared before the encoder, which keeps a pointer to the stream: locals are destroyed in
    // reverse order, so the stream outlives the encoder when a page raises, too.
    const std::unique_ptr<QIODevice> output = openOutput(file);
    GifStreamEncoder encoder(*output, loopCount, count);
    encoder.setComment(COMMENT);

    // First pass: the colours. Marking can only add the key colour, so one
    // marked frame is enough for the palette.
    QImage base;
    bool replaced = false;
    int reported = 0;
    for (int n = 1; n <= count; ++n) {
        bool masked = false;
        const QImage image = renderFrame(frames, std::size_t(n - 1), scale, noAntialias, m_optimize && !replaced,
                                         base, masked);
        // From here on the pass skips the copy and the comparison. Masking that one frame hid no
        // colour from the scan, as each pixel turned equals one of the frame scanned just before.
        replaced = replaced || masked;
        encoder.scanImage(image);
        // The first pass covers the reports up to 50: 12, 25, 37 and 50 for 4 frames.
        reported = int(qint64(50) * n / count);
        fireProgress(reported);
    }
    encoder.writeHeader();

    // Second pass: the frames, rendered exactly as in the first.
    base = QImage();
    float previous = float(reported);
    for (int n = 1; n <= count; ++n) {
        const FrameSpec &spec = frames[std::size_t(n - 1)];
        bool masked = false;
        const QImage image = renderFrame(frames, std::size_t(n - 1), scale, noAntialias, m_optimize, base, masked);
        const int transparentIndex = transparentIndexFor(encoder, image, spec.transparentBackground || masked);
        // With 4 frames w is 61.5, 74, 86.5 and 99. The last page is painted before 99 is
        // reported; what follows only writes.
        const float w = float(qint64(n) * 50) / float(count) - 1.0f + 50.0f;
        fireProgress(int(w + previous) / 2);
        encoder.writeFrame(image, transparentIndex, spec.delay, spec.disposal);
        fireProgress(int(w));
        previous = w;
    }
    encoder.finish();
    commitOutput(*output);
    fireProgress(100);
}

QImage GifWriter::renderPage(SlideModel &page, float sy, float sx, bool noAntialias)
{
    const int width = frameSide(page.getWidth(), sx);
    const int height = frameSide(page.getHeight(), sy);
    if (width > GifFrame::MAX_SIDE || height > GifFrame::MAX_SIDE)
        throw StellarcException(QStringLiteral("The page is too large for a GIF: %1 x %2 pixels (at most %3 a side).")
                                    .arg(width)
                                    .arg(height)
                                    .arg(GifFrame::MAX_SIDE));
    // Multiplied as qint64, since two sides the format allows can overflow an int: 60000 x 60000
    // is 3,600,000,000. 8192 x 8192 is exactly the limit and passes.
    if (qint64(width) * qint64(height) > MAX_FRAME_PIXELS)
        throw StellarcException(
            QStringLiteral("The page is too large to export: %1 x %2 pixels (at most 64 megapixels a frame).")
                .arg(width)
                .arg(height));
    QImage image;
    // The lambda can capture by reference because the call returns only after it has run. A failed
    // allocation just leaves the image null there and is raised below, on the caller's thread.
    GuiThreadCall::run([&] {
        // Painted premultiplied, which is quicker; the image starts opaque
        // black as an indexed image does (unless the page's fill covers it
        // opaquely), so every pixel stays opaque and reads the same as
        // straight ARGB.
        image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return;
        const bool scaled = std::fabs(sx - 1.0f) > SCALE_TOLERANCE || std::fabs(sy - 1.0f) > SCALE_TOLERANCE;
        // A new QImage has undefined pixels, so the fill may be skipped only if the background
        // covers them all. The size test is needed besides the scale: 1000 pixels at 1.005 count
        // as unscaled but give 1005 columns.
        if (scaled || image.size() != page.getDimension() || !hasOpaqueFill(page))
            image.fill(Qt::black);
        QPainter graphics(&image);
        if (scaled)
            graphics.scale(sx, sy);
        graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
        paintPage(graphics, page, noAntialias);
        graphics.end();
    });
    if (image.isNull())
        throw StellarcException(
            QStringLiteral("Not enough memory for a GIF frame of %1 x %2 pixels.").arg(width).arg(height));
    // Done on the caller's thread, which keeps the GUI thread free for painting. Masking and the
    // search for the key colour compare exact values and rely on this step.
    IndexedColorTable::instance().mapImage(image);
    return image;
}

void GifWriter::paintPage(QPainter &graphics, SlideModel &page, bool noAntialias)
{
    const QTransform transform = graphics.transform();
    const QRectF area(0, 0, page.getWidth(), page.getHeight());
    const QColor &color = page.getBackgroundColor();
    const int alpha = color.isValid() ? color.alpha() : 0;
    // The key colour is filled in unblended because only exact matches become transparent later.
    // An alpha of 128 is blended over white and ends opaque; 250 to 254 blends with what is
    // already there, black in renderPage.
    if (alpha <= TRANSPARENT_ALPHA) {
        graphics.fillRect(area, m_keyColor);
    } else if (alpha > OPAQUE_ALPHA) {
        graphics.fillRect(area, color);
    } else {
        graphics.fillRect(area, Qt::white);
        graphics.fillRect(area, color);
    }
    graphics.setRenderHint(QPainter::Antialiasing, !noAntialias);
    page.paintContents(graphics);
    // Undoes whatever painting the contents did to the transform, so the caller gets its painter
    // back with the scale it set.
    graphics.setTransform(transform);
}

// If the previous row is red, red, blue and the new one red, green, blue, the new one becomes key,
// green, key. Pixels outside the common area keep their colour, and a null image on either side
// changes nothing.
bool GifWriter::maskUnchanged(QImage &image, const QImage &previous) const
{
    if (image.isNull() || previous.isNull())
        return false;
    if (image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32);
    const QImage before = previous.convertToFormat(QImage::Format_ARGB32);
    const int width = std::min(image.width(), before.width());
    const int height = std::min(image.height(), before.height());
    bool replaced = false;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const auto *old = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (line[x] == old[x]) {
                line[x] = KEY_ARGB;
                replaced = true;
            }
        }
    }
    return replaced;
}

// QSaveFile collects the bytes in a temporary file. When an exception destroys it before commit(),
// an existing file of that name stays as it was.
std::unique_ptr<QIODevice> GifWriter::openOutput(const QString &file)
{
    auto output = std::make_unique<QSaveFile>(file);
    if (!output->open(QIODevice::WriteOnly))
        throw StellarcException(QStringLiteral("Can't write the file %1: %2").arg(file, output->errorString()));
    return output;
}

void GifWriter::commitOutput(QIODevice &output)
{
    // A QSaveFile has to end with commit() and does not allow close(); another device supplied by
    // an override of openOutput is simply closed.
    if (auto *file = qobject_cast<QSaveFile *>(&output)) {
        if (!file->commit())
            throw StellarcException(
                QStringLiteral("Can't write the file %1: %2").arg(file->fileName(), file->errorString()));
        return;
    }
    output.close();
}
