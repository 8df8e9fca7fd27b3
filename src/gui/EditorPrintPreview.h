#pragma once

#include "gui/BookPreviewHost.h"
#include "gui/PrintPreviewHost.h"

// The canvas editor's print preview behind the context menus: the object
// menu's "Print Preview Object" shows the prepared copy alone on a page of
// the print service's default format, the selection menu's "Print Preview
// Area" its book. Without a working window nothing is shown. GUI thread
// only.
class EditorPrintPreview : public PrintPreviewHost, public BookPreviewHost
{
public:
    // Installs one preview behind both menus.
    static void installInMenus();

    // A book of one entry: the element, within its bounds, on the print
    // service's default page.
    static PrintBook objectBook(const XComponentPtr &element, const QRect &bounds);

    void showObjectPreview(const XComponentPtr &element, const QRect &bounds) override;
    void showPreview(QWidget *owner, const PrintBook &book) override;
};
