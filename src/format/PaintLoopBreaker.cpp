/*
 * Finds patterns that are painted with by an element they themselves contain, and takes that paint
 * away. Such a ring of shared pointers would keep itself alive for good. Patterns are remembered
 * while the document is read; at the end of the read a graph is walked from them, from the page
 * elements and from the context's entries. Elements and patterns that can reach each other end up
 * in the same component, and a fill or stroke inside one component is a loop. All roots must be
 * added before the loops are broken.
 */
#include "format/PaintLoopBreaker.h"

#include "filter/FeImageParam.h"
#include "filter/FilterDefinition.h"
#include "page/SlideModel.h"
#include "paint/XPatternPaintAgent.h"
#include "xcomponent/XComponent.h"

#include <QHash>
#include <QList>

#include <algorithm>

namespace {

// The graph of strong references between elements and patterns, with
// Tarjan's strongly connected components, iterative: documents decide how
// long the chains are.
class ReferenceGraph
{
public:
    void addRoot(const XComponentPtr &element)
    {
        if (element)
            visit(elementNode(element));
    }
    // Other paints, and null, are no roots. The check also guards successors, which casts the
    // paint of a pattern node without testing it.
    void addRoot(const PaintAgentPtr &paint)
    {
        if (std::dynamic_pointer_cast<XPatternPaintAgent>(paint))
            visit(patternNode(paint));
    }

    // Every element's fill or stroke pattern that belongs to the element's
    // own component is taken away.
    void breakLoops(ReadContext &context)
    {
        // If element A is filled with pattern P and P contains A, both share a component and A
        // loses its fill. An element B outside P that is filled with P has a component of its own
        // and keeps it.
        for (const Node &node : m_nodes) {
            if (!node.element)
                continue;
            for (const bool fill : {true, false}) {
                const PaintAgentPtr paint = fill ? node.element->getFillPaint() : node.element->getStrokePaint();
                const auto found = m_ids.constFind(paint.get());
                // Only patterns have nodes, so plain colours and gradients end here. The iterator
                // is read only after the test against the end.
                if (!paint || found == m_ids.constEnd() || m_nodes.at(*found).component != node.component)
                    continue;
                context.warn(QStringLiteral("The %1 \"%2\" of element \"%3\" paints with the pattern that holds the "
                                            "element; it is left out.")
                                 .arg(fill ? QStringLiteral("fill") : QStringLiteral("stroke"), paint->getId(),
                                      node.element->getId()));
                if (fill)
                    node.element->setFillPaint(nullptr);
                else
                    node.element->setStrokePaint(nullptr);
            }
        }
    }

private:
    struct Node
    {
        // One of the two; both are held so that nothing is freed before
        // the walk ends.
        XComponentPtr element;
        PaintAgentPtr pattern;
        QList<int> next;
        // The index is -1 until open numbers the node, and the component is -1 until
        // closeComponent sets it. In between, low sinks to the smallest index found reachable
        // among the nodes still on the stack.
        int index = -1;
        int low = 0;
        int component = -1;
        bool onStack = false;
    };

    int elementNode(const XComponentPtr &element)
    {
        Node node;
        node.element = element;
        return nodeFor(element.get(), std::move(node));
    }
    int patternNode(const PaintAgentPtr &pattern)
    {
        Node node;
        node.pattern = pattern;
        return nodeFor(pattern.get(), std::move(node));
    }
    // The node of key; made is added when there is none.
    int nodeFor(const void *key, Node made)
    {
        // Elements and patterns share one table keyed by address. The nodes hold their objects, so
        // no address can be used again while the graph exists.
        const auto found = m_ids.constFind(key);
        if (found != m_ids.constEnd())
            return *found;
        m_nodes.append(std::move(made));
        m_ids.insert(key, int(m_nodes.size() - 1));
        return int(m_nodes.size() - 1);
    }

    // The strong references out of a node.
    QList<int> successors(int id)
    {
        QList<int> next;
        // The pointer is copied out of the node, here and for the element below, because
        // elementNode and patternNode may append to m_nodes and move its contents.
        if (const PaintAgentPtr pattern = m_nodes.at(id).pattern) {
            if (const XComponentPtr &content = static_cast<const XPatternPaintAgent &>(*pattern).getContent())
                next.append(elementNode(content));
            return next;
        }
        const XComponentPtr element = m_nodes.at(id).element;
        for (const XComponentPtr &child : element->getChildren()) {
            if (child)
                next.append(elementNode(child));
        }
        for (const PaintAgentPtr &paint : {element->getFillPaint(), element->getStrokePaint()}) {
            if (std::dynamic_pointer_cast<XPatternPaintAgent>(paint))
                next.append(patternNode(paint));
        }
        // A filter leads back to an element only through an image primitive that holds the element
        // strongly; flattening brings nested primitives into the search.
        if (const FilterDefinitionPtr &filter = element->getFilter()) {
            for (const FilterParamPtr &primitive : FilterDefinition::flattenPrimitives(filter->getPrimitives())) {
                const auto *image = dynamic_cast<const FeImageParam *>(primitive.get());
                if (image && image->getStrongElement())
                    next.append(elementNode(image->getStrongElement()));
            }
        }
        return next;
    }

    void visit(int root)
    {
        // A root already reached from an earlier one has its component and is not walked again.
        if (m_nodes.at(root).index >= 0)
            return;
        // (node, position in its successors)
        QList<std::pair<int, qsizetype>> calls{{root, 0}};
        open(root);
        while (!calls.isEmpty()) {
            // Both names refer into the last entry of calls, and the append below may move that
            // list. The position is therefore advanced beforehand, and neither name is used after
            // the append.
            auto &[id, position] = calls.last();
            if (position < m_nodes.at(id).next.size()) {
                const int next = m_nodes.at(id).next.at(position++);
                if (m_nodes.at(next).index < 0) {
                    open(next);
                    calls.append({next, 0});
                } else if (m_nodes.at(next).onStack) {
                    // A numbered node that is no longer on the stack belongs to a finished
                    // component and must not lower the value.
                    m_nodes[id].low = std::min(m_nodes.at(id).low, m_nodes.at(next).index);
                }
                continue;
            }
            // The id is copied because removing the entry ends the life of what it refers to.
            const int done = id;
            calls.removeLast();
            if (!calls.isEmpty())
                m_nodes[calls.last().first].low = std::min(m_nodes.at(calls.last().first).low, m_nodes.at(done).low);
            // Equal values mark the first node of a component. With A at 0 and P at 1, the
            // reference from P back to A lowers P to 0, so P is not closed by itself; A still has
            // 0 and closes both.
            if (m_nodes.at(done).low == m_nodes.at(done).index)
                closeComponent(done);
        }
    }
    void open(int id)
    {
        // The successors are fetched before the reference to the node is taken, since fetching
        // them can add nodes and leave such a reference dangling.
        QList<int> next = successors(id);
        Node &node = m_nodes[id];
        node.next = std::move(next);
        node.index = node.low = m_counter++;
        node.onStack = true;
        m_stack.append(id);
    }
    void closeComponent(int head)
    {
        const int component = m_components++;
        int id;
        // Everything opened after the head and still on the stack belongs to it; the head itself
        // is taken off last.
        do {
            id = m_stack.takeLast();
            m_nodes[id].onStack = false;
            m_nodes[id].component = component;
        } while (id != head);
    }

    QList<Node> m_nodes;
    QHash<const void *, int> m_ids;
    QList<int> m_stack;
    int m_counter = 0;
    int m_components = 0;
};

} // namespace

void PaintLoopBreaker::remember(ReadContext &context, const PaintAgentPtr &pattern)
{
    // The list is created with the first pattern and shared with the context, so later patterns
    // are appended to the same one.
    ValueListPtr list = context.checkedList(PATTERNS_KEY);
    if (!list) {
        list = std::make_shared<ValueList>();
        context.insert(PATTERNS_KEY, list);
    }
    list->append(pattern);
}

void PaintLoopBreaker::finishRead(ReadContext &context, const PresentationModel *presentation)
{
    const ValueListPtr patterns = context.checkedList(PATTERNS_KEY);
    // Without a pattern there can be no loop to break, and the whole walk is saved.
    if (!patterns || patterns->isEmpty())
        return;
    ReferenceGraph graph;
    for (const ReadValue &pattern : *patterns)
        graph.addRoot(pattern.paint());
    // Without a presentation the remembered patterns and the context's entries are still searched.
    const SlideModelList pages = presentation ? presentation->getPages() : SlideModelList();
    for (const SlideModelPtr &page : pages) {
        if (!page)
            continue;
        for (const XComponentPtr &element : page->getElements())
            graph.addRoot(element);
    }
    // Sorting fixes the order in which nodes are made, and with it the order of the warnings,
    // whatever order the context gives its keys in.
    QList<QString> keys = context.entries().keys();
    std::sort(keys.begin(), keys.end());
    for (const QString &key : keys) {
        const ReadValue value = context.value(key);
        graph.addRoot(value.element());
        graph.addRoot(value.paint());
    }
    graph.breakLoops(context);
}
