#include "BenchApplication.h"

#include <QApplication>

#include <memory>

void ensureBenchApplication()
{
    static std::unique_ptr<QApplication> application;
    if (QCoreApplication::instance())
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "stellarc_bench";
    static char *argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
}
