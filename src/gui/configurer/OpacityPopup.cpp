#include "gui/configurer/OpacityPopup.h"

#include "gui/configurer/OpacityEditor.h"

#include <QHBoxLayout>

OpacityPopup::OpacityPopup(QWidget *parent) : QFrame(parent, Qt::Popup)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->setAlignment(Qt::AlignCenter);
}

void OpacityPopup::open(const XComponentPtr &element, ObjectEditNotifier *notifier, const QPoint &topLeft)
{
    delete m_editor.data();
    m_editor = new OpacityEditor(this);
    m_editor->load(element, notifier);
    layout()->addWidget(m_editor);
    adjustSize();
    // Placed once its window exists: a window placed before has the
    // platform's guess of a frame added to its position.
    winId();
    move(topLeft);
    show();
}

OpacityEditor *OpacityPopup::editor() const
{
    return m_editor;
}
