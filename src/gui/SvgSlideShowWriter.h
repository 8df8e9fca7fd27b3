#pragma once

#include "page/PresentationModel.h"

#include <QString>

// The SVG slide-show export of a presentation: the SVG document (plain, or
// compressed with its media for a file ending in ".svgz") written on a
// worker behind a modal progress dialog on the main window, then the HTML
// start page beside it (talk.svgz: talk_splash.htm).
class SvgSlideShowWriter
{
public:
    SvgSlideShowWriter() = delete;

    static inline const QString PROGRESS_TITLE = QStringLiteral("Saving in progress...");

    // GUI thread. False without a presentation or when the slide show was
    // not written (then no start page is written either). A start page
    // that cannot be made or written leaves the answer true.
    static bool writeSvgWithSplash(const QString &file, const PresentationModelPtr &presentation);
};
