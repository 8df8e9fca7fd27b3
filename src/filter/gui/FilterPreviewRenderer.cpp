/*
 * Runs filter renderings one at a time on the global thread pool and brings each result back to
 * the renderer's own thread by a queued call. request starts a job or parks it in the single
 * waiting slot; finished then starts the parked job or emits the result. The worker reaches the
 * renderer only through the shared Link, under its mutex.
 */
#include "filter/gui/FilterPreviewRenderer.h"

#include "filter/FilterContext.h"
#include "xcomponent/XComponent.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

struct FilterPreviewRenderer::Link
{
    QMutex mutex;
    FilterPreviewRenderer *renderer = nullptr;
};

FilterPreviewRenderer::FilterPreviewRenderer(QObject *parent) : QObject(parent), m_link(std::make_shared<Link>())
{
    m_link->renderer = this;
}

FilterPreviewRenderer::~FilterPreviewRenderer()
{
    cancel();
    // Waits for a worker that is just posting its result. Once the pointer is null no worker posts
    // again, and Qt drops calls already queued for a destroyed receiver.
    const QMutexLocker lock(&m_link->mutex);
    m_link->renderer = nullptr;
}

void FilterPreviewRenderer::request(XComponentPtr element, FilterDefinitionPtr filter)
{
    if (!element || !filter)
        return;
    Job job{std::move(element), std::move(filter), ++m_serial};
    // Serials start at 1, so the 0 that cancel stores matches no job.
    m_wanted = job.serial;
    if (m_running) {
        // The token only asks the worker to stop, so the new job waits for finished. If 2 and 3
        // arrive while 1 runs, 3 replaces 2, and finished(1) starts 3 without emitting.
        m_runningToken->store(true);
        m_waiting = std::move(job);
        return;
    }
    start(std::move(job));
}

void FilterPreviewRenderer::cancel()
{
    m_waiting.reset();
    m_wanted = 0;
    if (m_running)
        m_runningToken->store(true);
}

void FilterPreviewRenderer::start(Job job)
{
    m_running = true;
    // A token per run, so that cancelling one rendering cannot stop the next.
    m_runningToken = std::make_shared<std::atomic<bool>>(false);
    QThreadPool::globalInstance()->start(
        [link = m_link, token = m_runningToken, job = std::move(job)]() mutable {
            FilterRendering rendering;
            try {
                rendering = job.filter->renderFilteredObject(*job.element, FilterContext::exportDeadlineMs, token);
            } catch (...) {
                rendering = FilterRendering::failed(FilterRendering::Status::Refused,
                                                    QStringLiteral("The preview failed."));
            }
            // The copy goes with the worker; nothing of it reaches the GUI thread.
            job.element.reset();
            job.filter.reset();
            // Held until the call is posted, so the renderer cannot be destroyed between the test
            // and invokeMethod.
            const QMutexLocker lock(&link->mutex);
            if (FilterPreviewRenderer *renderer = link->renderer) {
                const quint64 serial = job.serial;
                QMetaObject::invokeMethod(
                    renderer, [renderer, serial, rendering] { renderer->finished(serial, rendering); },
                    Qt::QueuedConnection);
            }
        });
}

void FilterPreviewRenderer::finished(quint64 serial, const FilterRendering &rendering)
{
    m_running = false;
    if (m_waiting) {
        Job next = std::move(*m_waiting);
        m_waiting.reset();
        start(std::move(next));
        return;
    }
    if (serial == m_wanted)
        emit rendered(rendering);
}
