/*
 * Writes a book as PostScript in two passes. The first analyses the pages, because the paint
 * device takes the language level and the page list before painting starts. The second paints each
 * page directly, or as one image when it is translucent. A printable therefore has to paint the
 * same content each time it is asked for a page.
 */
#include "export/PsBookWriter.h"

#include "export/PsDocumentSetup.h"
#include "export/PsPageAnalyzer.h"
#include "export/PsPaintDevice.h"
#include "export/PsRasterPatch.h"

#include <QPainter>

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

QImage pageRaster(Printable &printable, const PageFormat &format, int index)
{
    return PsRasterPatch::render(QRectF(QPointF(0, 0), format.getSize()), PsBookWriter::RASTER_DPI,
                                 QColor(Qt::white), [&](QPainter &graphics) {
                                     graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
                                     printable.print(graphics, format, index);
                                 });
}

} // namespace

bool PsBookWriter::write(QIODevice &device, const PrintBook &book, const QString &title, QString *error)
{
    if (book.isEmpty())
        return fail(error, QStringLiteral("The book holds no page."));
    PsDocumentSetup setup;
    setup.title = title;
    QList<PsPageProfile> profiles;
    for (qsizetype i = 0; i < book.size(); ++i) {
        const PrintBook::Entry &entry = book.at(i);
        const QSizeF size = entry.format.getSize();
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // sizes.
        if (!(size.width() > 0.0) || !(size.height() > 0.0))
            return fail(error, QStringLiteral("Page %1 has no size.").arg(i + 1));
        PsPageProfile profile;
        // An entry without a printable keeps the default profile but is still listed, so that
        // profiles and pages share the book's indices.
        if (entry.printable)
            profile = PsPageAnalyzer::analyze(*entry.printable, entry.format, int(i));
        profiles.append(profile);
        // A translucent page ends up as an image, so its own paints don't call for level 3. One
        // other page that does raises the whole document.
        if (profile.needsLevel3 && !profile.translucent)
            setup.languageLevel = 3;
        const bool landscape = entry.format.getOrientation() != PageFormat::PORTRAIT;
        setup.pages.append({size, landscape, PsDocumentSetup::mediaName(size)});
        if (i == 0)
            setup.landscape = landscape;
    }

    PsPaintDevice output(&device, setup);
    QPainter graphics;
    if (!graphics.begin(&output))
        return fail(error, QStringLiteral("The PostScript output could not be started."));
    for (qsizetype i = 0; i < book.size(); ++i) {
        // begin() starts the first page, so only later ones need newPage(). It comes before the
        // printable check, so an entry without one still gives a blank page.
        if (i > 0)
            output.newPage();
        const PrintBook::Entry &entry = book.at(i);
        if (!entry.printable)
            continue;
        // Keeps one page's painter state from reaching the next.
        graphics.save();
        if (profiles.at(i).translucent) {
            const QImage raster = pageRaster(*entry.printable, entry.format, int(i));
            if (raster.isNull()) {
                graphics.restore();
                graphics.end();
                return fail(error, QStringLiteral("Not enough memory for the raster of page %1.").arg(i + 1));
            }
            graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
            graphics.drawImage(QRectF(QPointF(0, 0), entry.format.getSize()), raster);
        } else {
            entry.printable->print(graphics, entry.format, int(i));
        }
        graphics.restore();
        if (output.hasFailed())
            break;
    }
    graphics.end();
    // Asked again after end(), so that a failure while finishing the output counts too.
    if (output.hasFailed())
        return fail(error, output.errorString());
    return true;
}
