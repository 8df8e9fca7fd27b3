#pragma once

#include "export/PreparedSvg.h"

#include <QString>

class MyProgressListener;
class PresentationModel;

// The files of the SVG export: a presentation as one SVG document, plain
// (its media copied into the document folder) or gzip-compressed (its media
// embedded at the end of the document), in two steps:
//   - prepare, on the GUI thread (or through GuiThreadCall from any other):
//     the document serialised into memory and its media listed;
//   - write, on any thread: the file, the media, the messages and the
//     closing report.
// The file replaces the target only when it was written whole.
class SvgFileWriter
{
public:
    SvgFileWriter() = delete;

    static inline const QString SAVING_IN_PROGRESS = QStringLiteral("Saving in progress...");
    static inline const QString SUCCESS_PREFIX = QStringLiteral("File successfully created in ");
    static inline const QString FAILURE_PREFIX = QStringLiteral("Saving error: ");
    // The paths shown whole in messages are at most this long; longer ones
    // show "..." and their last SHOWN_TAIL characters.
    static constexpr qsizetype SHOWN_WHOLE = 79;
    static constexpr qsizetype SHOWN_TAIL = 80;

    // Serialises the presentation for file. Runs on the GUI thread, called
    // from there or not; failures end up in the answer's error.
    static PreparedSvg prepare(const PresentationModel &presentation, const QString &file,
                               PreparedSvg::Format format);

    // Writes what was prepared. Plain: the file, then the media copied into
    // the document folder, "File successfully created in " + the shown
    // path, and the report (none, 100). Compressed: "Saving in progress...",
    // the file with the media, the report (none, 100), then the success
    // message. A failure shows "Saving error: " + its reason and reports 100
    // as well (plain: with the failure). Answers whether the file was
    // written.
    static bool write(MyProgressListener *listener, const PreparedSvg &svg);

    // The path as messages show it.
    static QString shownPath(const QString &path);
};
