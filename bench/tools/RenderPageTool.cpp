// The program's road from a document file to a PNG of its first page, as one
// process, for timing beside other renderers:
//   stellarc_render_page IN OUT.png WIDTH HEIGHT [--times]
// reads IN as opening it does, paints the page scaled to WIDTH x HEIGHT and
// writes the PNG as the page export does; --times prints the milliseconds
// of each stage to standard error.
#include "export/SvgWriter.h"
#include "fileIO/DocumentFileReader.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "util/PngEncoder.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool times = argc == 6 && std::strcmp(argv[5], "--times") == 0;
    if (argc != 5 && !times) {
        std::fprintf(stderr, "usage: %s IN OUT.png WIDTH HEIGHT [--times]\n", argv[0]);
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    std::clock_t cpu = std::clock();
    const auto stage = [&](const char *name) {
        if (!times)
            return;
        const std::clock_t now = std::clock();
        std::fprintf(stderr, "%s %lld ms (cpu %ld ms)\n", name, clock.restart(),
                     long((now - cpu) * 1000 / CLOCKS_PER_SEC));
        cpu = now;
    };
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    stage("start");
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "the size must be positive\n");
        return 2;
    }
    const DocumentFileReader::Result read = DocumentFileReader::read(QString::fromLocal8Bit(argv[1]));
    if (!read.succeeded() || read.presentation->getPages().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(read.failure));
        return 1;
    }
    stage("read");
    SlideModel &page = *read.presentation->getPages().first();
    const float sx = float(width) / float(page.getWidth());
    const float sy = float(height) / float(page.getHeight());
    const QImage image = SvgWriter::renderPagePixels(page, sx, sy, true);
    stage("paint");
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (image.isNull() || !file.open(QIODevice::WriteOnly) || !PngEncoder::write(&file, image) || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    stage("png");
    return 0;
}
