#pragma once

class QWidget;

// Where the program's dialogs appear: in the middle of the screen they are
// shown on.
class DialogPlacement
{
public:
    DialogPlacement() = delete;

    // Sizes the window to its layout's preferred size and moves it to the
    // centre of its screen's available area.
    static void packAndCentre(QWidget *window);
    // Moves the window, at its present size, to the centre of its screen.
    static void centre(QWidget *window);
};
