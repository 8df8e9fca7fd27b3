#include "BenchApplication.h"

#include "svg/SvgBenchDeck.h"

#include "export/SvgWriter.h"
#include "fileIO/DocumentArchiveIO.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

namespace {

// Two photographs' worth of noise beside the deck's output folder.
QStringList writeImages(const QTemporaryDir &dir)
{
    QStringList files;
    QRandomGenerator random(86);
    for (int n = 0; n < 2; ++n) {
        QImage image(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, random.generate() | 0xFF000000u);
        }
        const QString file = dir.filePath(QStringLiteral("photo%1.%2").arg(n).arg(n ? QStringLiteral("jpg") : QStringLiteral("png")));
        image.save(file);
        files.append(file);
    }
    return files;
}

// A field of /proc/self/status in bytes (given there in kB).
double statusBytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() * 1024.0;
    }
    return 0;
}

// Resets the process's peak resident size to its current size.
void resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// Held to: at most 1 s for the SVG file and 1.5 s for the compressed one,
// on one core. The counters give the file's size and the resident memory
// the export took beyond what the process held before it.
void exportDeck(benchmark::State &state, bool compressed)
{
    ensureBenchApplication();
    QTemporaryDir sources;
    QTemporaryDir output;
    SvgBenchDeckOptions options;
    options.translucentRectangles = true;
    options.images = writeImages(sources);
    const PresentationModelPtr presentation = svgBenchDeck(options);
    DocumentArchiveIO::setDocumentFolder(output.path());
    const QString file = output.filePath(compressed ? QStringLiteral("show.svgz") : QStringLiteral("show.svg"));
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        resetPeakResident();
        const double before = statusBytes("VmRSS");
        state.ResumeTiming();
        const bool written = compressed ? SvgWriter::writeSvgzFile(file, *presentation)
                                        : SvgWriter::writeSvgFile(file, *presentation);
        state.PauseTiming();
        if (!written) {
            state.SkipWithError("the export failed");
            return;
        }
        peak = std::max(peak, statusBytes("VmHWM") - before);
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = double(QFileInfo(file).size());
    state.counters["peak_extra_resident_bytes"] = peak;
}

void BM_SvgFileDeck(benchmark::State &state)
{
    exportDeck(state, false);
}
BENCHMARK(BM_SvgFileDeck)->Name("svg/file_deck")->Unit(benchmark::kMillisecond);

void BM_SvgzFileDeck(benchmark::State &state)
{
    exportDeck(state, true);
}
BENCHMARK(BM_SvgzFileDeck)->Name("svg/svgz_file_deck")->Unit(benchmark::kMillisecond);

} // namespace
