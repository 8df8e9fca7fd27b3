// The program's road from a document file to a PNG of its first page, as one
// process, for timing beside other renderers:
//   stellarc_render_page IN OUT.png WIDTH HEIGHT
// reads IN as opening it does, paints the page scaled to WIDTH x HEIGHT and
// writes the PNG as the page export does.
#include "export/SvgWriter.h"
#include "fileIO/DocumentFileReader.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s IN OUT.png WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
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
    SlideModel &page = *read.presentation->getPages().first();
    const float sx = float(width) / float(page.getWidth());
    const float sy = float(height) / float(page.getHeight());
    if (!SvgWriter::writePagePng(page, QString::fromLocal8Bit(argv[2]), sx, sy)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
