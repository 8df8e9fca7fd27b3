#pragma once

#include "page/StateObserver.h"

#include <QPointer>

class CanvasEditor;

// Registered with the state notifier of each canvas the editor is bound to:
// every change of the canvas enables the editor's save, export and print
// entries.
class CanvasChangingObserver : public StateObserver
{
public:
    explicit CanvasChangingObserver(CanvasEditor *editor);

    void update(StateObservable &source, PageCanvas *argument) override;

private:
    QPointer<CanvasEditor> m_editor;
};
