#pragma once

#include "util/CacheBudget.h"

#include <QtGlobal>

#include <memory>
#include <utility>

// The owner's side of data held under the cache budget: a weak view of the
// referent and its byte cost, with the strong reference given to the budget.
// While the budget holds the referent, get() answers it and makes it the
// most recently used; once the budget dropped it, get() answers it only
// while some other owner still holds it (then it is admitted again), else
// null, and the owner rebuilds it.
//
// A reference is owned by one object and used under that object's own
// discipline (one thread, or its lock); the budget it talks to is locked.
template <typename T>
class SoftCleanupReference
{
public:
    // The budget's node is made on the first set(): most owners never hold
    // anything, and each of them should stay small.
    explicit SoftCleanupReference(CacheBudget &budget = CacheBudget::instance()) : m_budget(&budget) {}
    SoftCleanupReference(const std::shared_ptr<T> &referent, qint64 cost,
                         CacheBudget &budget = CacheBudget::instance())
        : SoftCleanupReference(budget)
    {
        set(referent, cost);
    }
    SoftCleanupReference(const SoftCleanupReference &) = delete;
    SoftCleanupReference &operator=(const SoftCleanupReference &) = delete;
    SoftCleanupReference(SoftCleanupReference &&other) noexcept
        : m_budget(other.m_budget), m_referent(std::move(other.m_referent)),
          m_node(std::move(other.m_node)), m_cost(other.m_cost)
    {
        other.m_cost = 0;
    }
    SoftCleanupReference &operator=(SoftCleanupReference &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_budget = other.m_budget;
            m_referent = std::move(other.m_referent);
            m_node = std::move(other.m_node);
            m_cost = other.m_cost;
            other.m_cost = 0;
        }
        return *this;
    }
    ~SoftCleanupReference() { reset(); }

    // Refers to referent (null: to nothing) and hands it to the budget.
    void set(const std::shared_ptr<T> &referent, qint64 cost)
    {
        m_referent = referent;
        m_cost = referent ? cost : 0;
        m_budget->admit(node(), referent, cost);
    }

    // The referent, or null when it is gone; a living one becomes the
    // budget's most recent entry (admitted again when it had been dropped).
    std::shared_ptr<T> get() const
    {
        std::shared_ptr<T> referent = m_referent.lock();
        if (referent && m_node && !m_budget->touch(*m_node))
            m_budget->admit(*m_node, referent, m_cost);
        return referent;
    }

    // The referent when it still lives, without touching the budget.
    std::shared_ptr<T> peek() const { return m_referent.lock(); }

    // True when the budget holds the referent.
    bool isHeld() const { return m_node && m_budget->isHeld(*m_node); }

    // Forgets the referent and releases the budget's reference.
    void reset()
    {
        if (m_node)
            m_budget->withdraw(*m_node);
        m_referent.reset();
        m_cost = 0;
    }

    qint64 getCost() const { return m_cost; }

private:
    CacheBudget::Node &node()
    {
        if (!m_node)
            m_node = std::make_unique<CacheBudget::Node>();
        return *m_node;
    }

    CacheBudget *m_budget;
    std::weak_ptr<T> m_referent;
    std::unique_ptr<CacheBudget::Node> m_node;
    qint64 m_cost = 0;
};
