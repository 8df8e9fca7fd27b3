/*
 * Marks the window that shows an edited presentation as modified, then repaints the current page.
 * The window is looked up first and may be missing; the repaint does not depend on it. The
 * presentation must not be null, since it is dereferenced at the end.
 */
#include "gui/dialog/ExportOptionsClosing.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/Test.h"

namespace {

// The open window that shows the presentation, the working one first.
CanvasInternalFrame *windowShowing(const PresentationModelPtr &presentation)
{
    CanvasEditor *editor = CanvasEditor::getInstance();
    CanvasInternalFrame *working = editor ? editor->getWorkingCanvasFrame() : nullptr;
    // Pointers are compared, so only a window on this very object matches.
    if (working && !working->isClosed() && working->getPresentation() == presentation)
        return working;
    if (Test *main = Test::mainFrame()) {
        for (CanvasInternalFrame *window : main->getCanvasList()) {
            if (window && !window->isClosed() && window->getPresentation() == presentation)
                return window;
        }
    }
    return nullptr;
}

} // namespace

void ExportOptionsClosing::markPresentationChanged(const PresentationModelPtr &presentation)
{
    if (CanvasInternalFrame *window = windowShowing(presentation)) {
        CanvasEditor *editor = CanvasEditor::getInstance();
        // The working window is marked through the editor, another one directly.
        if (editor && editor->getWorkingCanvasFrame() == window)
            editor->setDocumentModified(true);
        else
            window->setDocumentModified(true);
    }
    if (const SlideModelPtr page = presentation->getCurrentPage())
        page->refreshViews();
}
