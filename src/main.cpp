#include <QApplication>
#include <QPointer>
#include <QStringList>

#include "gui/ApplicationOwner.h"
#include "gui/BitmapWriter.h"
#include "gui/EditorPrintPreview.h"
#include "gui/PrintBackend.h"
#include "gui/SelectionExport.h"
#include "gui/TarnDrawLauncher.h"
#include "gui/Test.h"

int main(int argc, char *argv[])
{
    // The application comes first, so that Qt has taken its own options
    // out of the arguments before they are joined into a path.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stellarc"));
    // The program's singletons live exactly as long as this owner, which goes
    // before the application does.
    ApplicationOwner owner;
    // Printing goes to the system's printers; new print books take the
    // default printer's page.
    PrintBackend::install(nullptr);
    // The menus export selected objects as images; a missing TIFF plugin is
    // told now rather than at the first export.
    SelectionExport::installInMenus();
    BitmapWriter::hasTiffSupport();
    // The context menus' print previews open the editor's.
    EditorPrintPreview::installInMenus();
    int status = 0;
    QPointer<Test> frame;
    {
        TarnDrawLauncher launcher(QApplication::arguments().mid(1));
        if (launcher.wasStopped())
            return 0;
        frame = launcher.getMainFrame();
    }
#ifdef STELLARC_WEB_ADDRESS
    if (frame)
        frame->setWebAddress(QStringLiteral(STELLARC_WEB_ADDRESS));
#endif
    status = app.exec();
    // The main window goes before the owner of the singletons it shows.
    delete frame.data();
    return status;
}
