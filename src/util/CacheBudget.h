#pragma once

#include "util/CleanupList.h"

#include <QtGlobal>

#include <memory>
#include <mutex>
#include <vector>

// One budget of memory for the caches of data the program can rebuild:
// decoded images, filter renderings, pattern tiles. The owner of such data
// keeps it through a SoftCleanupReference (a weak view and the byte cost);
// the budget keeps the strong references in least recently used order and
// drops the oldest ones once their costs together pass the limit. Data that
// nobody else holds then goes away, and its owner rebuilds it on next use.
// Data that another owner still holds (an image an element shows) stays
// alive and is found again through the weak view.
//
// The most recently used entry is never dropped, so an entry dearer than the
// whole budget stays until another one is used.
//
// All operations are locked; reading threads and the GUI thread share one
// budget. No strong reference is released under the lock.
class CacheBudget
{
public:
    static constexpr qint64 DEFAULT_LIMIT = qint64(512) * 1024 * 1024;

    struct Entry
    {
        std::shared_ptr<const void> referent;
        qint64 cost = 0;
    };
    using Node = CleanupList<Entry>::Node;

    explicit CacheBudget(qint64 limit = DEFAULT_LIMIT);
    CacheBudget(const CacheBudget &) = delete;
    CacheBudget &operator=(const CacheBudget &) = delete;
    ~CacheBudget();

    // The process-wide budget. It lives until the program ends (it is never
    // destroyed, so owners in other statics may still withdraw from it).
    static CacheBudget &instance();

    qint64 getLimit() const;
    // A negative limit counts as 0. Entries beyond the new limit are dropped
    // at once (oldest first, the most recent one kept).
    void setLimit(qint64 bytes);
    // The costs of the entries held, and their number.
    qint64 getUsedBytes() const;
    int size() const;

    // Holds referent with cost (a negative cost counts as 0) through node as
    // the most recent entry, replacing what node held before; then drops
    // the oldest entries beyond the limit. A null referent withdraws node.
    void admit(Node &node, std::shared_ptr<const void> referent, qint64 cost);
    // Makes node the most recent entry; false when the budget does not hold
    // it (it was dropped or never admitted).
    bool touch(Node &node);
    // Releases what node holds; nothing when it holds nothing.
    void withdraw(Node &node);
    bool isHeld(const Node &node) const;
    // Releases every entry.
    void clear();

private:
    // Unlinks the oldest entries beyond the limit, except keep, moving their
    // strong references to released.
    void trim(const Node *keep, std::vector<std::shared_ptr<const void>> &released);
    void take(Node &node, std::vector<std::shared_ptr<const void>> &released);

    mutable std::mutex m_lock;
    CleanupList<Entry> m_entries;
    qint64 m_limit;
    qint64 m_used = 0;
};
