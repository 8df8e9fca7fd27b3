#pragma once

#include "gui/configurer/ObjectEditNotifier.h"
#include "xcomponent/XComponentPtr.h"

#include <QFrame>
#include <QPointer>

class OpacityEditor;

// The popup frame of the style editor's opacity button. Each opening puts
// a new opacity panel, loaded with the element and the notifier, into the
// frame and deletes the one before.
class OpacityPopup : public QFrame
{
    Q_OBJECT

public:
    explicit OpacityPopup(QWidget *parent = nullptr);

    // Shows the popup with a new panel, its top left at the global point.
    void open(const XComponentPtr &element, ObjectEditNotifier *notifier, const QPoint &topLeft);
    // The panel of the last opening; null before the first.
    OpacityEditor *editor() const;

private:
    QPointer<OpacityEditor> m_editor;
};
