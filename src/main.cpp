#include <QApplication>
#include <QMainWindow>
#include <QStringList>

#include "gui/ApplicationOwner.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stellarc"));
    // The program's singletons live exactly as long as this owner, which goes
    // before the application does.
    ApplicationOwner owner;
    // The arguments form one document path; the shell that opens it replaces
    // this window.
    const QString path = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Stellarc"));
    window.resize(1024, 720);
    window.setProperty("documentPath", path);
    window.show();
    return app.exec();
}
