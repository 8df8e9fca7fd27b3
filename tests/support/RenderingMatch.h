#pragma once

#include <QImage>
#include <QString>

namespace testsupport {

// Expects theirs, another program's rendering of an exported page, to look
// like ours, our own painting of that page, as the SVG export is held to:
// the ink of both agrees (inkIoU at least 0.98), 98 % of the pixels are
// within 8 levels, and ImageMagick's compare at 2 % fuzz finds at most 2 %
// of the pixels differing. Theirs is compared over the top left of ours'
// size (it must be at least as large). Both are saved into folder as
// "ours.png" and renderer + ".png" and named in a failure.
void expectRenderedLike(const char *renderer, const QImage &theirs, const QImage &ours, const QString &folder);

} // namespace testsupport
