/*
 * Both menu exports end in exportElement, which asks for a path, checks its extension and lets
 * BitmapWriter write the element. exportObject passes its bounds straight through, while
 * exportArea keeps only the size of the region.
 */
#include "gui/SelectionExport.h"

#include "gui/BitmapWriter.h"
#include "gui/FileOperations.h"

#include <memory>

const QStringList &SelectionExport::suffixes()
{
    static const QStringList list{QStringLiteral("jpg"), QStringLiteral("tif"), QStringLiteral("bmp"),
                                  QStringLiteral("png")};
    return list;
}

void SelectionExport::installInMenus()
{
    // One object serves both menus: each install call receives it as a pointer to its own base
    // class, and the converted pointers share one reference count.
    const auto exporter = std::make_shared<SelectionExport>();
    SingleObjectExporter::install(exporter);
    AreaExporter::install(exporter);
}

SingleObjectExporter::Outcome SelectionExport::exportElement(const XComponentPtr &element, const QRect &bounds,
                                                             const SlideModelPtr &page)
{
    if (!element)
        return Outcome::Failed;
    const QString path = FileOperations::exportFile(suffixes(), false);
    if (path.isEmpty() || !BitmapWriter::getExtension(path))
        return Outcome::Cancelled;
    // Without a page the image is written without antialiasing.
    const bool antialias = page && page->isAntialiased();
    return BitmapWriter::writeElementImage(antialias, bounds, path, element) ? Outcome::Exported : Outcome::Failed;
}

SingleObjectExporter::Outcome SelectionExport::exportObject(const XComponentPtr &element, const QRect &bounds,
                                                            const SlideModelPtr &page)
{
    return exportElement(element, bounds, page);
}

// The answer folds Cancelled and Failed into false, so a caller cannot tell a dismissed chooser
// from a failed write.
bool SelectionExport::exportArea(QWidget *owner, const SlideModelPtr &page, const QRect &region,
                                 const XComponentPtr &objects)
{
    Q_UNUSED(owner)
    return exportElement(objects, QRect(0, 0, region.width(), region.height()), page) == Outcome::Exported;
}
