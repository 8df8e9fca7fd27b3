#pragma once

#include "action/ToolCursor.h"

#include <QCursor>

#include <array>

// The program's own cursors: the four rotation cursors (one per corner), the
// horizontal and vertical skew cursors and the horizontal and vertical flip
// cursors, each a 32 x 32 image with its hot spot in the middle. The application owner makes the set on first use and
// keeps it for the run.
class ToolCursors
{
public:
    static constexpr int HOT_SPOT = 16;

    // Loads the eight images.
    ToolCursors();

    // The cursor of the kind: the platform's shape for a standard kind, the
    // owner's image cursor otherwise (made afresh while there is no owner).
    static QCursor cursor(ToolCursor kind);
    // The image cursor of a custom kind; the arrow for a standard one.
    QCursor imageCursor(ToolCursor kind) const;

private:
    static constexpr int CUSTOM_COUNT = 8;
    static int customIndex(ToolCursor kind);

    std::array<QCursor, CUSTOM_COUNT> m_cursors;
};
