#pragma once

#include "gui/AreaExporter.h"
#include "gui/SingleObjectExporter.h"

#include <QStringList>

// The menus' export of selected objects to an image file: the object
// context menu's "Export Single Object" and the selection menu's "Export
// Area". Each asks for the file with the export chooser (no project
// folder) and writes the prepared copy with BitmapWriter and the page's
// antialiasing. GUI thread only.
class SelectionExport : public SingleObjectExporter, public AreaExporter
{
public:
    // The file types offered.
    static const QStringList &suffixes();

    // Installs one exporter behind both menus.
    static void installInMenus();

    // Asks for a file and writes the element, which stands within bounds.
    // Cancelled when no file or one without extension was chosen.
    static Outcome exportElement(const XComponentPtr &element, const QRect &bounds, const SlideModelPtr &page);

    Outcome exportObject(const XComponentPtr &element, const QRect &bounds, const SlideModelPtr &page) override;
    // The objects, already moved to the region's corner, within (0, 0,
    // region width, region height).
    bool exportArea(QWidget *owner, const SlideModelPtr &page, const QRect &region,
                    const XComponentPtr &objects) override;
};
