/*
 * Splits a range of rows into bands and shares them between the calling thread and a pool; short
 * or nested runs stay on the calling thread. parallelRows fills one BandRun, then helpers and
 * caller loop in work(), claiming band numbers until none is left. The caller waits until the
 * finished count reaches the band count, then rethrows the first stored exception or reports
 * whether the run was stopped.
 */
#include "filter/ParallelRows.h"

#include "filter/FilterContext.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace {

// Set on the pool's own threads, which run nested calls inline.
thread_local bool onFilterThread = false;

class FilterThreadPool : public QThreadPool
{
public:
    FilterThreadPool()
    {
        setObjectName(QStringLiteral("FilterThreadPool"));
        setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    }
    ~FilterThreadPool() override { waitForDone(); }
};

// Built on first use; the accessor gives null once the static has been destroyed, hence the null
// tests in parallelRows.
Q_GLOBAL_STATIC(FilterThreadPool, filterThreadPool)

// One call's bands. Workers that start late find no band left and leave; the
// shared ownership keeps the state alive for them after the caller returned.
struct BandRun {
    // Borrowed from the caller, like context: used only for a claimed band, and the caller cannot
    // return before every band is counted.
    const std::function<void(int, int)> *body = nullptr;
    const FilterContext *context = nullptr;
    int rowCount = 0;
    int bandRows = 0;
    int bandCount = 0;
    std::atomic<int> nextBand{0};
    std::atomic<bool> stopped{false};
    std::mutex mutex;
    std::condition_variable allFinished;
    int finished = 0;
    std::exception_ptr error;

    void work()
    {
        for (;;) {
            // The atomic increment alone makes a claim unique, so relaxed order is enough; the
            // rows a band wrote become visible to the caller through the mutex below.
            const int band = nextBand.fetch_add(1, std::memory_order_relaxed);
            if (band >= bandCount)
                return;
            if (!stopped.load(std::memory_order_acquire) && context->shouldStop())
                stopped.store(true, std::memory_order_release);
            if (!stopped.load(std::memory_order_acquire)) {
                const int first = band * bandRows;
                const int end = std::min(rowCount, first + bandRows);
                try {
                    (*body)(first, end);
                } catch (...) {
                    std::lock_guard lock(mutex);
                    if (!error)
                        error = std::current_exception();
                    stopped.store(true, std::memory_order_release);
                }
            }
            // A skipped or failed band is counted too, otherwise the caller would wait forever.
            std::lock_guard lock(mutex);
            if (++finished == bandCount)
                allFinished.notify_all();
        }
    }
};

} // namespace

bool parallelRows(int rowCount, const FilterContext &context, const std::function<void(int, int)> &body)
{
    if (rowCount <= 0)
        return !context.shouldStop();

    if (onFilterThread || rowCount <= parallelRowsMinBand) {
        for (int first = 0; first < rowCount; first += parallelRowsMinBand) {
            if (context.shouldStop())
                return false;
            body(first, std::min(rowCount, first + parallelRowsMinBand));
        }
        return true;
    }

    QThreadPool *pool = filterThreadPool();
    const int threads = pool ? pool->maxThreadCount() : 1;
    // About four bands a thread balance uneven rows without much overhead.
    const int wanted = std::max(1, threads * 4);
    // With 8 threads and 100 rows, 32 bands are wanted, which gives 4 rows each, raised to 16;
    // that makes 7 bands, the last covering rows 96 to 99.
    const int bandRows = std::max(parallelRowsMinBand, (rowCount + wanted - 1) / wanted);

    auto run = std::make_shared<BandRun>();
    run->body = &body;
    run->context = &context;
    run->rowCount = rowCount;
    run->bandRows = bandRows;
    run->bandCount = (rowCount + bandRows - 1) / bandRows;

    const int helpers = pool ? std::min(run->bandCount - 1, threads) : 0;
    for (int i = 0; i < helpers; ++i) {
        pool->start([run] {
            onFilterThread = true;
            run->work();
        });
    }
    // The caller works too, so the run completes even when the pool has no thread free for a
    // helper.
    run->work();

    std::unique_lock lock(run->mutex);
    run->allFinished.wait(lock, [&] { return run->finished == run->bandCount; });
    if (run->error)
        std::rethrow_exception(run->error);
    return !run->stopped.load(std::memory_order_acquire);
}
