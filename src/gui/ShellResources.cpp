/*
 * Registers the compiled-in images once, however often init is called.
 */
#include "gui/ShellResources.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must not be used inside a namespace.
static void initShellResources()
{
    Q_INIT_RESOURCE(shell);
}

void ShellResources::init()
{
    static std::once_flag once;
    std::call_once(once, initShellResources);
}
