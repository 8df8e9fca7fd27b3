/*
 * Holds the grid mapping, the limits and the buffer pool of one evaluation. shouldStop() turns a
 * set token or a passed deadline into a recorded failure; fail() keeps the first reason, and from
 * then on shouldStop() answers true at once. Budget calls go straight to the pool, which does its
 * own locking.
 */
#include "filter/FilterContext.h"

#include "filter/FilterBufferPool.h"

FilterContext::FilterContext()
    : FilterContext(QRect())
{
}

FilterContext::FilterContext(const QRect &region, double scaleX, double scaleY)
    : m_region(region), m_scaleX(scaleX), m_scaleY(scaleY),
      m_cancelToken(std::make_shared<std::atomic<bool>>(false)),
      m_pool(std::make_shared<FilterBufferPool>(defaultBudget))
{
}

FilterContext::~FilterContext() = default;

void FilterContext::setScale(double scaleX, double scaleY)
{
    m_scaleX = scaleX;
    m_scaleY = scaleY;
}

QTransform FilterContext::userToGrid() const
{
    return QTransform(m_scaleX, 0.0, 0.0, m_scaleY, m_shiftX, m_shiftY);
}

void FilterContext::setUserToGrid(const QTransform &userToGrid)
{
    // Only the diagonal and the translation are taken; rotation or shear in the argument is
    // dropped.
    m_scaleX = userToGrid.m11();
    m_scaleY = userToGrid.m22();
    m_shiftX = userToGrid.dx();
    m_shiftY = userToGrid.dy();
}

QRectF FilterContext::userRegion() const
{
    if (m_userRegion)
        return *m_userRegion;
    // With scale 2 and shift 10, grid x 10 to 30 maps back to 0 to 10. A zero scale has no inverse
    // and gives an empty rectangle.
    bool invertible = false;
    const QTransform gridToUser = userToGrid().inverted(&invertible);
    return invertible ? gridToUser.mapRect(QRectF(m_region)) : QRectF();
}

void FilterContext::setCancelToken(std::shared_ptr<std::atomic<bool>> token)
{
    // The token is never left null, since cancel() and shouldStop() dereference it unchecked.
    m_cancelToken = token ? std::move(token) : std::make_shared<std::atomic<bool>>(false);
}

void FilterContext::cancel()
{
    m_cancelToken->store(true, std::memory_order_release);
}

qint64 FilterContext::budget() const
{
    return m_pool->budget();
}

void FilterContext::setBudget(qint64 bytes)
{
    m_pool->setBudget(bytes);
}

qint64 FilterContext::liveBytes() const
{
    return m_pool->liveBytes();
}

bool FilterContext::shouldStop() const
{
    if (m_failure.load(std::memory_order_acquire) != Failure::None)
        return true;
    if (m_cancelToken->load(std::memory_order_acquire)) {
        fail(Failure::Cancelled);
        return true;
    }
    if (m_deadline.hasExpired()) {
        fail(Failure::DeadlineExpired);
        return true;
    }
    return false;
}

void FilterContext::fail(Failure reason) const
{
    Failure expected = Failure::None;
    // The exchange succeeds only from None, so when two threads fail at once one reason is stored
    // and the other dropped.
    m_failure.compare_exchange_strong(expected, reason, std::memory_order_acq_rel);
}
