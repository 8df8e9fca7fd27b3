#pragma once

#include "export/PreparedSvg.h"
#include "fileIO/MyProgressable.h"
#include "page/PresentationModel.h"

#include <QString>

#include <atomic>
#include <memory>

// One export of a presentation as a plain SVG file, for a worker thread:
// made on the GUI thread (or from any thread, through GuiThreadCall), it
// serialises the presentation at once; run() then writes the file on the
// worker (SvgFileWriter::write) and reports to its listener, ending with 100
// on every path.
class SvgSaveThread : public MyProgressable
{
public:
    SvgSaveThread(const QString &file, const PresentationModelPtr &presentation);

    void run() override;

    // True once run() has written the file.
    bool isSucceeded() const { return m_succeeded.load(); }
    const QString &getFile() const { return m_prepared.file; }

    // Runs the task on a thread of its own and returns at once; the task
    // reports to its listener if it has one. waitForDetached waits for every
    // task started so (msecs < 0: without limit) and answers whether all
    // ended.
    static void startDetached(const std::shared_ptr<SvgSaveThread> &task);
    static bool waitForDetached(int msecs = -1);

protected:
    SvgSaveThread(const QString &file, const PresentationModelPtr &presentation, PreparedSvg::Format format);
    // A presentation of the page alone; null for none.
    static PresentationModelPtr presentationOf(const SlideModelPtr &page);

private:
    PreparedSvg m_prepared;
    std::atomic_bool m_succeeded{false};
};
