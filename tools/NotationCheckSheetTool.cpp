// Writes the notation check sheet (see NotationCheckSheet) as a PNG:
//   stellarc_notation_sheet OUT.png
// and checks it: the exit status is 1 when a sample leaves no ink or ink
// outside its cell (each named on standard error), 2 when the sheet cannot
// be written.
#include "NotationCheckSheet.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const NotationCheckSheet sheet;
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!sheet.image().save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 2;
    }
    for (const QString &fault : sheet.faults())
        std::fprintf(stderr, "%s\n", qPrintable(fault));
    return sheet.faults().isEmpty() ? 0 : 1;
}
