/*
 * Leads both context menu previews to the canvas editor: a single element is first wrapped into a
 * one-entry book and then takes the same path as a finished book.
 */
#include "gui/EditorPrintPreview.h"

#include "gui/ApplicationOwner.h"
#include "gui/CanvasEditor.h"
#include "page/ElementPagePainter.h"
#include "page/PrintService.h"

#include <memory>

void EditorPrintPreview::installInMenus()
{
    // One object serves both hosts, since it derives from both host classes.
    const auto preview = std::make_shared<EditorPrintPreview>();
    PrintPreviewHost::install(preview);
    BookPreviewHost::install(preview);
}

PrintBook EditorPrintPreview::objectBook(const XComponentPtr &element, const QRect &bounds)
{
    PrintBook book;
    if (element)
        book.append(std::make_shared<ElementPagePainter>(element, bounds), PrintService::current()->defaultPage());
    return book;
}

void EditorPrintPreview::showObjectPreview(const XComponentPtr &element, const QRect &bounds)
{
    // Stops a null element here, because objectBook would answer it with an empty book.
    if (element)
        showPreview(nullptr, objectBook(element, bounds));
}

void EditorPrintPreview::showPreview(QWidget *owner, const PrintBook &book)
{
    // The preview is owned by the main window, whichever window asked.
    Q_UNUSED(owner)
    ApplicationOwner *application = ApplicationOwner::instance();
    if (CanvasEditor *editor = application ? application->canvasEditor() : nullptr)
        editor->printPreview(book);
}
