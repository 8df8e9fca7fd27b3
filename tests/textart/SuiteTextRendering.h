#pragma once

// Rendering the text cases of the shared SVG suite and comparing them with
// the suite's reference renderings.

#include <QImage>
#include <QString>

namespace suitetext {

// The suite's reference renderings are this many pixels wide and high.
constexpr int ReferenceSize = 500;

// Registers the fonts the suite's text cases name (once per process);
// false when the suite's font folder is missing.
bool registerSuiteFonts();

// The path of a case ("text/text/simple-case") without its extension.
QString casePath(const QString &name);

// The case's first page painted on white at size x size pixels (the
// reference size by default); a null image when it cannot be read (reason
// then says why).
QImage renderCase(const QString &name, QString *reason, int size = ReferenceSize);

// The case's reference rendering on white, shrunk by area averaging to
// size x size pixels; null when missing.
QImage referenceOf(const QString &name, int size = ReferenceSize);

// The share of the pixels inside the frame (a margin of a hundredth of the
// size left out: the frame's smoothing differs between scales) whose
// channels differ by more than tolerance.
double differingShare(const QImage &ours, const QImage &reference, int tolerance);
// The differing pixels as a share of the inked ones (not white in one of
// the two images), inside the frame as above.
double differingInkShare(const QImage &ours, const QImage &reference, int tolerance);

} // namespace suitetext
