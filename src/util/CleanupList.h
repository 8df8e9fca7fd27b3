#pragma once

// A counted, circular, doubly linked list of nodes that the list does not
// own (an intrusive list): each node carries its links and one value, and
// whoever made a node keeps it alive while it is linked. A single node links
// to itself; an unlinked node has null links.
//
// The list takes no lock: its owner guards every call (and reads size())
// under its own lock.
template <typename T>
class CleanupList
{
public:
    struct Node
    {
        Node *next = nullptr;
        Node *prev = nullptr;
        T value{};

        bool isLinked() const { return next != nullptr; }
    };

    CleanupList() = default;
    CleanupList(const CleanupList &) = delete;
    CleanupList &operator=(const CleanupList &) = delete;

    Node *head() const { return m_head; }
    int size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    // Links node (unlinked) before at, a node of this list; with at null
    // or the list empty, node becomes the list's only node and its head.
    // Inserting before the head puts the node at the list's end.
    void insertBefore(Node *at, Node *node)
    {
        if (!node || node->isLinked())
            return;
        if (!m_head || !at) {
            if (!m_head) {
                node->next = node;
                node->prev = node;
                m_head = node;
                ++m_count;
                return;
            }
            at = m_head;
        }
        node->next = at;
        node->prev = at->prev;
        at->prev->next = node;
        at->prev = node;
        ++m_count;
    }

    // Takes node out of whatever ring it is in and clears its links; the
    // count of its list is not touched (remove and removeFirst do that).
    static void unlink(Node *node)
    {
        if (!node || !node->isLinked())
            return;
        node->prev->next = node->next;
        node->next->prev = node->prev;
        node->next = nullptr;
        node->prev = nullptr;
    }

    // Takes the head off; its successor becomes the head (or the list is
    // empty). Null when the list is empty.
    Node *removeFirst()
    {
        Node *first = m_head;
        if (!first)
            return nullptr;
        m_head = first->next == first ? nullptr : first->next;
        unlink(first);
        --m_count;
        return first;
    }

    // Takes node (a node of this list) off, moving the head on when node is
    // the head. Ignores an unlinked node.
    void remove(Node *node)
    {
        if (!node || !node->isLinked())
            return;
        if (node == m_head) {
            removeFirst();
            return;
        }
        unlink(node);
        --m_count;
    }

private:
    Node *m_head = nullptr;
    int m_count = 0;
};
