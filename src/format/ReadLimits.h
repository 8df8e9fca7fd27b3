#pragma once

#include <QtGlobal>

// The bounds one document read keeps to. Documents are untrusted input: each
// bound ends the read with a reason instead of letting a hostile file take
// the memory or the stack.
struct ReadLimits
{
    // Elements open at once.
    int maxDepth = 256;
    // Elements made in one read: every start tag, and every element copied
    // for a reference.
    qint64 maxElements = 500000;
    // Bytes of a compressed document once inflated.
    qint64 maxInflatedBytes = qint64(256) * 1024 * 1024;
    // Bytes of a style-sheet file.
    qint64 maxStyleSheetBytes = qint64(8) * 1024 * 1024;
};
