#include "gui/ApplicationOwner.h"

#include "gui/CanvasEditor.h"

#include <QApplication>
#include <QtGlobal>

namespace {

ApplicationOwner *s_owner = nullptr;

} // namespace

ApplicationOwner::ApplicationOwner()
{
    if (s_owner != nullptr)
        qFatal("ApplicationOwner: the program has an owner already");
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        qFatal("ApplicationOwner: made before the QApplication");
    s_owner = this;
}

ApplicationOwner::~ApplicationOwner()
{
    delete m_canvasEditor.data();
    s_owner = nullptr;
}

ApplicationOwner *ApplicationOwner::instance()
{
    return s_owner;
}

CanvasEditor *ApplicationOwner::canvasEditor()
{
    if (m_canvasEditor.isNull())
        m_canvasEditor = new CanvasEditor;
    return m_canvasEditor.data();
}
