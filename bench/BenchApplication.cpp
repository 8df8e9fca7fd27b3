#include "BenchApplication.h"

#include <QApplication>

void ensureBenchApplication()
{
    if (QCoreApplication::instance())
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "stellarc_bench";
    static char *argv[] = {name, nullptr};
    // Never destroyed: the benchmark main gives no place to do it before
    // the exit handlers, and destroyed by them, after Qt's own statics are
    // gone, the application crashed the run at its end.
    new QApplication(argc, argv);
}
