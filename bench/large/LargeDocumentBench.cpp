/*
 * Times reading, painting and saving of large generated documents, and measures the memory a read
 * document keeps. Input texts are written to a temporary folder on first request and shared by
 * later cases, so generating them stays outside the timed loops. Each case reads its document
 * through one helper that reports a failure to the benchmark state, then stops if it got no
 * presentation. The cases are registered by a static initialiser at the end, which also fixes
 * their sizes and iteration counts.
 */
#include "LargeDocumentInput.h"

#include "BenchApplication.h"

#include "export/SvgWriter.h"
#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/DocumentFileReader.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "util/PngEncoder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <map>

namespace {

// The input files, written once per run into one temporary folder.
class InputFiles
{
public:
    static QString rectangles(int count)
    {
        InputFiles &files = instance();
        // The path is cached per count, so the read and write cases of one size share a file. A
        // failed write caches its empty path too, and later calls return that.
        auto found = files.m_rectangles.find(count);
        if (found == files.m_rectangles.end())
            found = files.m_rectangles.emplace(count, files.write(QStringLiteral("rects%1.svg").arg(count),
                                                                  LargeDocumentInput::rectangles(count)))
                        .first;
        return found->second;
    }
    static QString mixed()
    {
        InputFiles &files = instance();
        // Here an empty path means not written yet, so a failed write is tried again on the next
        // call.
        if (files.m_mixed.isEmpty())
            files.m_mixed = files.write(QStringLiteral("mixed.svg"), LargeDocumentInput::mixed());
        return files.m_mixed;
    }
    static QString output(const QString &name) { return instance().m_dir.filePath(name); }

private:
    static InputFiles &instance()
    {
        // Built on first use and destroyed at normal exit, when QTemporaryDir removes the folder
        // with the inputs and the saved outputs.
        static InputFiles files;
        return files;
    }
    QString write(const QString &name, const QString &text)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // An empty path reports the failure. On success the file is closed, and so flushed, as it
        // goes out of scope on return.
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            return QString();
        return path;
    }

    QTemporaryDir m_dir;
    std::map<int, QString> m_rectangles;
    QString m_mixed;
};

// A failure marks the state as skipped but does not leave the caller, so callers must test the
// returned pointer themselves.
PresentationModelPtr readDocument(benchmark::State &state, const QString &file)
{
    const DocumentFileReader::Result result = DocumentFileReader::read(file);
    if (!result.succeeded())
        state.SkipWithError(qPrintable(QStringLiteral("the document did not read: ") + result.failure));
    return result.presentation;
}

// The resident memory of the process in bytes, after the allocator gave back
// what it holds free.
double residentBytes()
{
    // Without the trim, pages freed by earlier work would still count as resident and blur the
    // difference between two readings.
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident size in pages: 1200 pages of 4096 bytes give
    // 4,915,200 bytes. Unreadable or short content gives 0.
    return fields.size() > 1 ? fields.at(1).toDouble() * double(getpagesize()) : 0;
}

// Held to: read_rects/100000 at most 12 times read_rects/10000, and at most
// 1 KB per element of memory kept by the document (heap and resident).
void readRects(benchmark::State &state)
{
    ensureBenchApplication();
    const int count = int(state.range(0));
    const QString file = InputFiles::rectangles(count);
    double bytesPerElement = 0.0;
    double residentPerElement = 0.0;
    for (auto _ : state) {
        // The trim and the read of /proc are kept out of the measured time.
        state.PauseTiming();
        const double residentBefore = residentBytes();
        state.ResumeTiming();
        const size_t before = mallinfo2().uordblks;
        PresentationModelPtr presentation = readDocument(state, file);
        if (!presentation)
            return;
        const size_t after = mallinfo2().uordblks;
        state.PauseTiming();
        // Taken while the presentation is still alive, so the growth includes what the document
        // holds.
        residentPerElement = (residentBytes() - residentBefore) / count;
        state.ResumeTiming();
        if (presentation->getPages().first()->getElements().size() != count) {
            state.SkipWithError("the page lacks elements");
            return;
        }
        // Both readings are unsigned, so a shrunken heap would wrap to a huge number; it counts as
        // 0 instead. Growth of 8,000,000 bytes over 10,000 elements gives 800.
        bytesPerElement = double(after > before ? after - before : 0) / count;
        state.PauseTiming();
        // Released while the timer is paused; left to the end of the scope, the destruction would
        // count as reading time.
        presentation.reset();
        state.ResumeTiming();
    }
    // Both counters hold the figures of the last iteration, not a mean.
    state.counters["bytes_per_element"] = bytesPerElement;
    state.counters["resident_per_element"] = residentPerElement;
}

// Held to: at most 0.5 times rsvg-convert -w 2000 -h 2000 on the same file
// (bench/large/compare.sh times both whole processes side by side). The
// counters tell the three stages apart.
void mixedReadPaintPng(benchmark::State &state)
{
    ensureBenchApplication();
    const QString file = InputFiles::mixed();
    // The three stage times add up over the iterations and are divided by their number after the
    // loop.
    double readMs = 0;
    double paintMs = 0;
    double pngMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PresentationModelPtr presentation = readDocument(state, file);
        if (!presentation)
            return;
        readMs += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        // As the page export: premultiplied pixels, the PNG encoder.
        const QImage image = SvgWriter::renderPagePixels(*presentation->getPages().first(), 1.0f, 1.0f, true);
        paintMs += double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        // Encoding into memory keeps disk speed out of the PNG stage.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!PngEncoder::write(&png, image)) {
            state.SkipWithError("the PNG was not written");
            return;
        }
        pngMs += double(clock.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        presentation.reset();
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["read_ms"] = readMs / runs;
    state.counters["paint_ms"] = paintMs / runs;
    state.counters["png_ms"] = pngMs / runs;
}

// Held to: the 100 000-rectangle page written in at most 12 times the time
// of the 10 000-rectangle one, in each form.
void writeRects(benchmark::State &state, bool archive)
{
    ensureBenchApplication();
    const int count = int(state.range(0));
    // Read once before the loop, so that only saving is timed.
    PresentationModelPtr presentation = readDocument(state, InputFiles::rectangles(count));
    if (!presentation)
        return;
    // Every iteration saves to this same path, so the output does not pile up in the folder.
    const QString target = InputFiles::output(archive ? QStringLiteral("out.zdqa") : QStringLiteral("out.zdq"));
    for (auto _ : state) {
        const bool saved = archive ? DocumentArchiveIO::saveArchive(*presentation, QString(), target, QString())
                                   : DocumentArchiveIO::saveDocument(*presentation, target, QString());
        if (!saved) {
            state.SkipWithError("the document was not saved");
            return;
        }
    }
}

// The initialiser runs the registrations before main; the bool exists only to give the lambda a
// variable to initialise. The last argument of the write cases is passed on as archive.
const bool registered = [] {
    benchmark::RegisterBenchmark("read_rects", readRects)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("mixed/read_paint_png", mixedReadPaintPng)->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("write_rects/zdq", writeRects, false)->Arg(10000)->Arg(30000)->Arg(100000)
        ->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("write_rects/archive", writeRects, true)->Arg(10000)->Arg(100000)
        ->Unit(benchmark::kMillisecond)->Iterations(3);
    return true;
}();

} // namespace
