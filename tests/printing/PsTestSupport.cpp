/*
 * Holds what the PostScript tests share: building a book from painting functions, rendering it
 * ourselves, and measuring that picture against Ghostscript's. expectRendersAsOurs ties the parts
 * together, pairing pages by index and leaving both pictures in the temporary folder. That folder
 * lives as long as the process, so file names must differ between tests that should not overwrite
 * each other.
 */
#include "PsTestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

PaintingPrintable::PaintingPrintable(Painting painting) : m_painting(std::move(painting))
{
}

void PaintingPrintable::print(QPainter &graphics, const PageFormat &format, int pageIndex)
{
    Q_UNUSED(pageIndex)
    ++m_printCount;
    // A painting may leave clips, pens and transforms behind; this pair keeps them from the
    // caller. A painting must balance its own save calls, since restore undoes just the latest.
    graphics.save();
    m_painting(graphics, format);
    graphics.restore();
}

std::unique_ptr<QPrinter> PdfBackend::createPrinter() const
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_file);
    return printer;
}

PageFormat pageFormat(double width, double height, PageFormat::Orientation orientation)
{
    return PageFormat(QSizeF(width, height), QRectF(0, 0, width, height), orientation);
}

PrintBook bookOf(const QList<PaintingPrintable::Painting> &pages, const PageFormat &format)
{
    PrintBook book;
    for (const PaintingPrintable::Painting &painting : pages)
        book.append(std::make_shared<PaintingPrintable>(painting), format);
    return book;
}

QImage renderOurs(const PrintBook &book, int index)
{
    const PrintBook::Entry &entry = book.at(index);
    // Fractional page sizes are rounded to whole pixels. Painting here also counts as a print in
    // PaintingPrintable's counter.
    const QSize size = entry.format.getSize().toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter graphics(&image);
    entry.printable->print(graphics, entry.format, index);
    graphics.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

QString testFilePath(const QString &name)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/stellarc-ps-XXXXXX"));
    // STELLARC_KEEP_TEST_FILES keeps the files for a look at a failure.
    static const bool kept = [] {
        // Being set is enough, even to an empty value.
        const bool keep = qEnvironmentVariableIsSet("STELLARC_KEEP_TEST_FILES");
        folder.setAutoRemove(!keep);
        if (keep)
            qInfo("PostScript test files in %s", qUtf8Printable(folder.path()));
        return keep;
    }();
    Q_UNUSED(kept)
    return folder.filePath(name);
}

QList<QByteArray> pageSections(const QByteArray &file)
{
    QList<QByteArray> sections;
    // The leading newline accepts the marker only at the start of a line, and "at" points to that
    // newline, hence the + 1 below. A file without pages gives an empty list.
    qsizetype at = file.indexOf("\n%%Page: ");
    while (at >= 0) {
        const qsizetype next = file.indexOf("\n%%Page: ", at + 1);
        const qsizetype end = next >= 0 ? next : file.indexOf("\n%%Trailer", at);
        sections.append(file.mid(at + 1, (end >= 0 ? end : file.size()) - at - 1));
        at = next;
    }
    return sections;
}

PageMatch matchPage(const QImage &ours, const QImage &theirs, const QString &name)
{
    PageMatch match;
    match.ink = testsupport::compareInk(ours, theirs);
    const QString oursPath = testFilePath(name + QStringLiteral("-ours.png"));
    const QString theirsPath = testFilePath(name + QStringLiteral("-gs.png"));
    ours.save(oursPath);
    theirs.save(theirsPath);
    // -1 stands for no count from the comparison. expectRendersAsOurs demands at least 0, so a
    // failed comparison cannot pass as few differences.
    match.differingPixels =
        testsupport::differingPixelsByCompare(oursPath, theirsPath, QStringLiteral("10%")).value_or(-1);
    return match;
}

testsupport::GhostscriptRun expectRendersAsOurs(const QString &file, const PrintBook &book, const QString &name)
{
    const testsupport::GhostscriptRun run = testsupport::renderWithGhostscript(file, testFilePath(name));
    EXPECT_TRUE(run.started) << "gs is not installed";
    EXPECT_TRUE(run.accepted()) << run.output.toStdString();
    EXPECT_EQ(run.pages.size(), book.size());
    // A wrong page count has already been reported above; the smaller count keeps the indexes
    // valid, so the remaining pages are still compared.
    for (qsizetype i = 0; i < std::min(run.pages.size(), book.size()); ++i) {
        SCOPED_TRACE(QStringLiteral("%1, page %2").arg(name).arg(i + 1).toStdString());
        const QImage ours = renderOurs(book, int(i));
        const PageMatch match = matchPage(ours, run.pages.at(i), QStringLiteral("%1-%2").arg(name).arg(i + 1));
        EXPECT_GE(match.ink.overlap, MIN_INK_OVERLAP);
        EXPECT_LE(match.ink.meanColorDifference, MAX_MEAN_DIFFERENCE);
        EXPECT_GE(match.differingPixels, 0);
        // Edges, which the two rasterisers cover differently, make most of it.
        EXPECT_LE(match.differingPixels, 0.05 * ours.width() * ours.height());
    }
    return run;
}
