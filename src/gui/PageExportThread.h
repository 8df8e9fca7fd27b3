#pragma once

#include "fileIO/MyProgressable.h"
#include "page/SlideModel.h"

#include <QString>

// Writes one page into the file of the kind its extension names, on the
// worker of a progress dialog, and reports 100 on every path. Only when the
// file was written does the message line get "Successfully created file "
// + the path; otherwise it gets "Export failed.".
class PageExportThread : public MyProgressable
{
public:
    PageExportThread(float sx, float sy, const QString &path, const SlideModelPtr &page);

    void run() override;

    bool isWritten() const { return m_written; }

private:
    bool write(const QString &extension) const;

    float m_sx;
    float m_sy;
    QString m_path;
    SlideModelPtr m_page;
    bool m_written = false;
};
