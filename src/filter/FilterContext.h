#pragma once

#include <QDeadlineTimer>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <atomic>
#include <memory>
#include <optional>

class FilterBufferPool;

// The state of one filter evaluation: the region and the grid it is computed
// on, and the limits that end it. A cancel from any thread, an expired
// deadline or a buffer request beyond the budget makes every kernel stop at
// its next band and answer "no image"; the evaluation never yields a partial
// image. Kernels take the context by reference; one context serves one
// evaluation at a time, on any number of threads.
class FilterContext
{
public:
    // Why an evaluation gave no image; the first reason is kept.
    // InvalidParameters: a primitive's parameters are in error (the element
    // is then not painted, as SVG viewers show it). PrimitiveFailed: a
    // primitive could not be evaluated at all (no generator for its kind, a
    // primitive of the wrong class, no image without a reason).
    enum class Failure {
        None,
        Cancelled,
        DeadlineExpired,
        SizeLimit,
        BudgetExceeded,
        OutOfMemory,
        InvalidParameters,
        PrimitiveFailed,
    };

    // Live buffers of one evaluation.
    static constexpr qint64 defaultBudget = qint64(1) << 30;
    // Deadlines for an evaluation on the canvas and for exports and previews.
    static constexpr qint64 canvasDeadlineMs = 2000;
    static constexpr qint64 exportDeadlineMs = 30000;

    FilterContext();
    // region in grid pixels; scaleX, scaleY grid pixels per user unit.
    explicit FilterContext(const QRect &region, double scaleX = 1.0, double scaleY = 1.0);
    ~FilterContext();
    FilterContext(const FilterContext &) = delete;
    FilterContext &operator=(const FilterContext &) = delete;

    QRect region() const { return m_region; }
    void setRegion(const QRect &region) { m_region = region; }
    // Grid pixels per user unit; every user-unit parameter of a primitive is
    // multiplied by them.
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    // Sets the scales and keeps the grid's translation.
    void setScale(double scaleX, double scaleY);

    // User space to grid pixels: the scales above and the translation of
    // the grid. What is anchored to user space (noise, light positions) is
    // placed through it. Without a translation set it is the plain scale.
    QTransform userToGrid() const;
    // Sets the transform (positive scales and a translation) and, from it,
    // the scales.
    void setUserToGrid(const QTransform &userToGrid);
    // The filter region in user space; when none was set, the region's grid
    // pixels mapped back to user space.
    QRectF userRegion() const;
    void setUserRegion(const QRectF &region) { m_userRegion = region; }
    // User space to page coordinates: the identity, or the element's
    // transform when the evaluation runs in the element's own coordinates.
    // What is drawn in page coordinates (another element) is placed
    // through it.
    const QTransform &userToPage() const { return m_userToPage; }
    void setUserToPage(const QTransform &transform) { m_userToPage = transform; }

    // The token is shared: the caller may keep it and set it from any thread.
    std::shared_ptr<std::atomic<bool>> cancelToken() const { return m_cancelToken; }
    void setCancelToken(std::shared_ptr<std::atomic<bool>> token);
    void cancel();

    QDeadlineTimer deadline() const { return m_deadline; }
    void setDeadline(QDeadlineTimer deadline) { m_deadline = deadline; }

    // Bytes of buffers the evaluation may hold at once.
    qint64 budget() const;
    void setBudget(qint64 bytes);
    qint64 liveBytes() const;
    // The buffers of this evaluation; images made through it return their
    // storage to it.
    const std::shared_ptr<FilterBufferPool> &bufferPool() const { return m_pool; }

    // True once the evaluation must end: cancelled, past its deadline or
    // failed. Records the reason the first time it sees one.
    bool shouldStop() const;
    Failure failure() const { return m_failure.load(std::memory_order_acquire); }
    // Records a failure (the first one wins); later checks stop.
    void fail(Failure reason) const;

private:
    QRect m_region;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    double m_shiftX = 0.0;
    double m_shiftY = 0.0;
    std::optional<QRectF> m_userRegion;
    QTransform m_userToPage;
    std::shared_ptr<std::atomic<bool>> m_cancelToken;
    QDeadlineTimer m_deadline{QDeadlineTimer::Forever};
    std::shared_ptr<FilterBufferPool> m_pool;
    mutable std::atomic<Failure> m_failure{Failure::None};
};
