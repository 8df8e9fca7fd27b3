/*
 * Builds small slide models for the GIF writer tests and supplies doubles that observe or break a
 * run. Boxes go into pages, pages into a presentation, and a single page can be rendered and
 * mapped to give the pixels to expect. The listener guards its percents and failure text with one
 * mutex, so a test can read them while reports still arrive.
 */
#include "GifWriterTestSupport.h"

#include "export/IndexedColorTable.h"
#include "export/SvgWriter.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

XComponentPtr makeBox(double x, double y, double w, double h, const QColor &fill)
{
    auto box = std::make_shared<XShape>();
    box->setShape(ShapeBuilder::rectangle(x, y, w, h));
    box->setFillPaint(std::make_shared<ColorPaintAgent>(fill));
    box->setStrokePaint(nullptr);
    return box;
}

SlideModelPtr makePage(const QSize &size, const QColor &background, float duration, const XComponentList &elements)
{
    auto page = std::make_shared<SlideModel>(size);
    page->setBackgroundColor(background);
    page->setPageDuration(duration);
    for (const XComponentPtr &element : elements)
        page->addElement(element);
    return page;
}

PresentationModelPtr makePresentation(const QList<SlideModelPtr> &pages, int repeatLimit)
{
    auto presentation = std::make_shared<PresentationModel>(nullptr);
    presentation->addPages(pages);
    presentation->setSlideshowRepeatLimit(repeatLimit);
    return presentation;
}

QImage mappedPageImage(SlideModel &page, float scale)
{
    // White under a translucent page colour, as the writer paints it.
    const bool transparent = page.getBackgroundColor().alpha() <= GifWriter::TRANSPARENT_ALPHA;
    QImage image = SvgWriter::renderPageImage(page, scale, scale, SvgWriter::TYPE_INT_ARGB, transparent);
    // Mapping makes pixels opaque, so the alpha has to be kept from before it; the loop below
    // reads it from here.
    const QImage transparentParts = image.copy();
    IndexedColorTable::instance().mapImage(image);
    // Keep what was transparent transparent.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(transparentParts.pixel(x, y)) <= GifWriter::TRANSPARENT_ALPHA)
                image.setPixel(x, y, 0);
    return image;
}

void RecordingListener::progressChanged(const ProgressMessage &message, int percent)
{
    const std::lock_guard lock(m_mutex);
    m_percents.append(percent);
    // A later failure replaces an earlier one, and other reports leave the text alone.
    if (message.isFailure())
        m_failure = message.content();
}

QList<int> RecordingListener::percents() const
{
    const std::lock_guard lock(m_mutex);
    return m_percents;
}

QString RecordingListener::failure() const
{
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

int RecordingListener::reportCount() const
{
    const std::lock_guard lock(m_mutex);
    return int(m_percents.size());
}

FullDevice::FullDevice(qint64 limit) : m_limit(limit)
{
    // QIODevice refuses writes until it is open, so the device opens itself and callers can write
    // at once.
    open(QIODevice::WriteOnly);
}

qint64 FullDevice::writeData(const char *, qint64 length)
{
    // A write that would cross the limit is refused whole: with limit 100 and 90 written, 20 more
    // bytes fail and the count stays 90.
    if (m_written + length > m_limit) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    m_written += length;
    return length;
}
