// Writes the inputs of the large-document benchmarks:
//   stellarc_bench_input rects COUNT FILE
//   stellarc_bench_input mixed FILE
//   stellarc_bench_input postscript opaque|translucent FILE
#include "large/LargeDocumentInput.h"
#include "postscript/PsBenchInput.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

// The exit status is 2 for a command line it cannot use, 1 when the file cannot be opened or
// written and 0 otherwise.
int main(int argc, char *argv[])
{
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QString text;
    QString file;
    if (kind == u"rects" && argc == 4) {
        // atoi answers 0 for text that does not start with a number, so "abc" is turned away
        // together with 0 and negative counts, while "12x" passes as 12.
        const int count = std::atoi(argv[2]);
        if (count <= 0) {
            std::fprintf(stderr, "the count must be a positive number\n");
            return 2;
        }
        text = LargeDocumentInput::rectangles(count);
        file = QString::fromLocal8Bit(argv[3]);
    } else if (kind == u"mixed" && argc == 3) {
        text = LargeDocumentInput::mixed();
        file = QString::fromLocal8Bit(argv[2]);
    } else if (kind == u"postscript" && argc == 4 && (qstrcmp(argv[2], "opaque") == 0 || qstrcmp(argv[2], "translucent") == 0)) {
        // The condition above lets only the two words through, so a failed match with "opaque"
        // means "translucent" here.
        text = PsBenchInput::page(qstrcmp(argv[2], "opaque") == 0);
        file = QString::fromLocal8Bit(argv[3]);
    } else {
        std::fprintf(stderr, "usage: %s rects COUNT FILE | mixed FILE | postscript opaque|translucent FILE\n", argv[0]);
        return 2;
    }
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0) {
        // FILE is the last argument in each accepted form, so this names it whichever branch ran.
        std::fprintf(stderr, "cannot write %s\n", argv[argc - 1]);
        return 1;
    }
    return 0;
}
