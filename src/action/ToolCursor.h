#pragma once

// The cursors the tools show over the canvas: the platform's own shapes and
// the program's rotation, skew and flip cursors. Tools remember which member they
// have set, since cursors made from images all have the same shape and no
// useful equality.
enum class ToolCursor {
    Arrow,
    SizeFDiag,
    SizeBDiag,
    SizeVer,
    SizeHor,
    SizeAll,
    HorizontalSkew,
    VerticalSkew,
    NwRotate,
    NeRotate,
    SwRotate,
    SeRotate,
    HorizontalFlip,
    VerticalFlip,
};
