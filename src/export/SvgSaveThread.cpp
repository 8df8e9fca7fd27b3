/*
 * Prepares a presentation in the constructor and writes it in run(), which then needs only
 * m_prepared. Detached tasks share one thread pool, which waitForDetached waits on.
 */
#include "export/SvgSaveThread.h"

#include "export/SvgFileWriter.h"

#include <QThreadPool>

namespace {

PreparedSvg prepared(const QString &file, const PresentationModelPtr &presentation, PreparedSvg::Format format)
{
    // Without a presentation the task still carries its file and an error text, so construction
    // goes through and getFile() answers.
    if (presentation)
        return SvgFileWriter::prepare(*presentation, file, format);
    PreparedSvg none;
    none.format = format;
    none.file = file;
    none.error = QStringLiteral("There is no presentation to export.");
    return none;
}

QThreadPool &detachedPool()
{
    // Separate from the global pool, so waiting covers only these tasks; those beyond its thread
    // limit queue.
    static QThreadPool pool;
    return pool;
}

} // namespace

SvgSaveThread::SvgSaveThread(const QString &file, const PresentationModelPtr &presentation)
    : SvgSaveThread(file, presentation, PreparedSvg::Format::Plain)
{
}

SvgSaveThread::SvgSaveThread(const QString &file, const PresentationModelPtr &presentation,
                             PreparedSvg::Format format)
    : m_prepared(prepared(file, presentation, format))
{
}

PresentationModelPtr SvgSaveThread::presentationOf(const SlideModelPtr &page)
{
    return page ? std::make_shared<PresentationModel>(page) : nullptr;
}

void SvgSaveThread::run()
{
    m_succeeded.store(SvgFileWriter::write(progressListener(), m_prepared));
}

void SvgSaveThread::startDetached(const std::shared_ptr<SvgSaveThread> &task)
{
    // The lambda's own shared pointer keeps the task alive until run() returns.
    if (task)
        detachedPool().start([task] { task->run(); });
}

bool SvgSaveThread::waitForDetached(int msecs)
{
    return detachedPool().waitForDone(msecs);
}
