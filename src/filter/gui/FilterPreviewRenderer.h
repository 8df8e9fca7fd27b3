#pragma once

#include "filter/FilterDefinition.h"
#include "filter/FilterRendering.h"
#include "xcomponent/XComponentPtr.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <optional>

// Renders the previews of a filter dialog off the GUI thread: one rendering
// runs at a time, on a worker of the global thread pool, through
// FilterDefinition::renderFilteredObject with the preview deadline and a
// cancel token of its own. The latest request wins: a request cancels the
// rendering that runs and replaces the one that waits, so quick changes
// coalesce into one rendering each time the running one ends. rendered() is
// emitted on the GUI thread for the latest request only.
//
// The element handed to request() belongs to the renderer from then on
// (a deep copy nobody else holds): the worker paints it, so it must not be
// an element of a page. The filter and its primitives are read by the
// worker and must not be changed afterwards.
class FilterPreviewRenderer : public QObject
{
    Q_OBJECT

public:
    explicit FilterPreviewRenderer(QObject *parent = nullptr);
    // Cancels what runs; its worker ends on its own and reports nothing.
    ~FilterPreviewRenderer() override;

    void request(XComponentPtr element, FilterDefinitionPtr filter);
    // Cancels the running rendering and drops the waiting one; nothing is
    // reported for them.
    void cancel();
    // A rendering runs or waits.
    bool isBusy() const { return m_running || m_waiting.has_value(); }

signals:
    // The rendering of the latest request (also when it failed or expired).
    void rendered(const FilterRendering &rendering);

private:
    struct Job
    {
        XComponentPtr element;
        FilterDefinitionPtr filter;
        quint64 serial = 0;
    };
    // What the worker and the renderer share: the renderer while it lives.
    struct Link;

    void start(Job job);
    void finished(quint64 serial, const FilterRendering &rendering);

    std::shared_ptr<Link> m_link;
    std::shared_ptr<std::atomic<bool>> m_runningToken;
    std::optional<Job> m_waiting;
    bool m_running = false;
    quint64 m_serial = 0;
    quint64 m_wanted = 0;
};
