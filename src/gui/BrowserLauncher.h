#pragma once

#include <QString>

// Shows the working presentation's SVG slide show in the desktop's browser:
// exports it into a fresh file of the per-run private folder (referring to
// media where they are), with its start page beside it, and opens the start
// page (or the SVG file when there is no start page) through ExternalOpener.
// Only the last preview's pair of files is kept; the folder goes at exit.
// GUI thread only.
class BrowserLauncher
{
public:
    BrowserLauncher() = delete;

    static inline const QString FILE_PREFIX = QStringLiteral("StellarcTmp");

    static void previewPresentation();

    // The last preview's files; empty before the first.
    static QString previewSvgFile();
    static QString previewStartPage();

private:
    static void deletePreviousPreview();
    static QString createPreviewFile();
};
