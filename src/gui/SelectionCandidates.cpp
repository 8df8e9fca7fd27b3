/*
 * Finds the canvas being worked on and turns its selection into named candidates in one pass,
 * leaving the canvas unchanged.
 */
#include "gui/SelectionCandidates.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasPanel.h"
#include "xcomponent/XComponent.h"

CanvasPanel *SelectionCandidates::currentCanvas()
{
    CanvasEditor *editor = CanvasEditor::getCurrentEditor();
    return editor ? editor->getWorkingCanvas() : nullptr;
}

QList<SelectionCandidates::Candidate> SelectionCandidates::of(const CanvasPanel *canvas, const XComponent *text)
{
    QList<Candidate> candidates;
    if (!canvas || canvas->getSelectedCount() < 2)
        return candidates;
    const XComponentList &selected = canvas->getSelectedElements();
    for (qsizetype position = 0; position < selected.size(); ++position) {
        const XComponentPtr &element = selected.at(position);
        if (!element || element.get() == text)
            continue;
        const QString &id = element->getId();
        // The position counts skipped entries too: with the text at 0 and an element without an
        // identifier at 1, that element is named "object_1", not "object_0".
        candidates.append({id.isEmpty() ? QStringLiteral("object_") + QString::number(position) : id, element});
    }
    return candidates;
}
