#pragma once

#include "fileIO/MyProgressable.h"
#include "page/PresentationModel.h"

#include <QString>

// Writes every page of a presentation as a file of its own beside the given
// file: deck.png gives deck_1.png, deck_2.png, … in deck.png's folder, each
// of the kind its suffix names (SvgWriter::exportPage). Runs on the worker
// of a progress dialog, reporting as it goes and 100 at the end on every
// path. The first page that cannot be written stops the run; failedPage()
// then tells which (counted from 1) and failureMessage() the text to show
// once the dialog has closed.
class PageExportHelper : public MyProgressable
{
public:
    PageExportHelper(float sx, float sy, const QString &file, const PresentationModelPtr &presentation);

    void run() override;

    // The target of page number `index` (from 1).
    static QString targetFor(const QString &file, int index);

    // 0 when every page was written (or not run yet).
    int failedPage() const { return m_failedPage; }
    QString failureMessage() const;

private:
    void report(int percent);

    float m_sx;
    float m_sy;
    QString m_file;
    PresentationModelPtr m_presentation;
    int m_failedPage = 0;
};
