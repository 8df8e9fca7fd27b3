/*
 * Keeps strong references in a ring ordered by use, oldest at the head, with the sum of their
 * costs in m_used. Entries leave for good through take, which keeps that sum in step with the
 * ring. The references it gives up are collected in a local vector of the calling method and
 * released after the mutex is.
 */
#include "util/CacheBudget.h"

#include <utility>

CacheBudget::CacheBudget(qint64 limit)
    : m_limit(limit < 0 ? 0 : limit)
{
}

CacheBudget::~CacheBudget()
{
    clear();
}

CacheBudget &CacheBudget::instance()
{
    // Never destroyed: caches in other statics withdraw from it while the
    // program's statics go, in an order no one controls.
    static CacheBudget *const budget = new CacheBudget();
    return *budget;
}

qint64 CacheBudget::getLimit() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_limit;
}

void CacheBudget::setLimit(qint64 bytes)
{
    std::vector<std::shared_ptr<const void>> released;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_limit = bytes < 0 ? 0 : bytes;
        // The ring is circular, so the entry before the head is the newest; as keep it survives
        // even when it alone exceeds the new limit.
        const Node *newest = m_entries.head() ? m_entries.head()->prev : nullptr;
        trim(newest, released);
    }
}

qint64 CacheBudget::getUsedBytes() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_used;
}

int CacheBudget::size() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_entries.size();
}

void CacheBudget::admit(Node &node, std::shared_ptr<const void> referent, qint64 cost)
{
    std::vector<std::shared_ptr<const void>> released;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        // What node held goes first: its old cost must leave m_used before the new one is added,
        // and insertBefore ignores a node that is still linked.
        take(node, released);
        if (!referent)
            return;
        node.value.referent = std::move(referent);
        node.value.cost = cost < 0 ? 0 : cost;
        m_used += node.value.cost;
        m_entries.insertBefore(m_entries.head(), &node);
        // With a limit of 100 and entries of 60 and 30, admitting 50 makes 140; dropping the 60
        // leaves 80, which ends the loop.
        trim(&node, released);
    }
}

bool CacheBudget::touch(Node &node)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    if (!node.isLinked())
        return false;
    // The head is the oldest entry; the entry before it the newest.
    m_entries.remove(&node);
    // The head is read again after the removal, since node may itself have been the head.
    m_entries.insertBefore(m_entries.head(), &node);
    return true;
}

void CacheBudget::withdraw(Node &node)
{
    // Declared before the guard and so destroyed after it: a referent's destructor then runs
    // without m_lock, which is not recursive.
    std::vector<std::shared_ptr<const void>> released;
    const std::lock_guard<std::mutex> guard(m_lock);
    take(node, released);
}

bool CacheBudget::isHeld(const Node &node) const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return node.isLinked();
}

void CacheBudget::clear()
{
    std::vector<std::shared_ptr<const void>> released;
    const std::lock_guard<std::mutex> guard(m_lock);
    while (Node *oldest = m_entries.head())
        take(*oldest, released);
}

void CacheBudget::trim(const Node *keep, std::vector<std::shared_ptr<const void>> &released)
{
    while (m_used > m_limit && m_entries.head()) {
        Node *oldest = m_entries.head();
        if (oldest == keep) {
            if (m_entries.size() == 1)
                return;
            oldest = oldest->next;
        }
        take(*oldest, released);
    }
}

void CacheBudget::take(Node &node, std::vector<std::shared_ptr<const void>> &released)
{
    if (node.isLinked()) {
        m_entries.remove(&node);
        m_used -= node.value.cost;
    }
    node.value.cost = 0;
    if (node.value.referent)
        released.push_back(std::move(node.value.referent));
    node.value.referent.reset();
}
