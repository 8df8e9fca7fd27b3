#pragma once

// The main window's images (tool bar icons, splash picture), compiled into
// the GUI library; init makes them reachable under ":/icons/...".
class ShellResources
{
public:
    ShellResources() = delete;

    static void init();
};
