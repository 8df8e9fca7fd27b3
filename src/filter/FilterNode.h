#pragma once

#include "filter/FilterGenerator.h"
#include "filter/FilterImage.h"
#include "filter/FilterParam.h"
#include "filter/XComponentRable8Bit.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <optional>

class QBrush;
class XComponent;

// A filter ready to run over one element: the source graphic, the filter
// region (in the source's user space: the page, or the element's own
// coordinates with useLocalSpace), the filter resolution and the flat chain
// of primitives. render evaluates it eagerly, primitive after primitive, each
// result an image over the region's grid. The element must outlive the node.
class FilterNode
{
public:
    // Both resolutions > 0 run the chain on a resX x resY grid over the
    // region; otherwise the chain runs on the grid render is given.
    FilterNode(XComponent &element, bool useLocalSpace, const QRectF &region, const QList<FilterParamPtr> &chain,
               int filterResX = -1, int filterResY = -1);

    XComponentRable8Bit &getSource() { return m_source; }
    const QRectF &getRegion() const { return m_region; }
    const QList<FilterParamPtr> &getChain() const { return m_chain; }
    bool hasFilterRes() const { return m_filterResX > 0 && m_filterResY > 0; }

    // The grid pixels that cover region under grid (user space to grid
    // pixels: positive scales and a translation): the enclosing integer
    // rectangle. None when not finite.
    static std::optional<QRect> gridRect(const QRectF &region, const QTransform &grid);

    // The chain's output over gridRect(getRegion(), grid), in linear RGB.
    // Null when there is no image: context.failure() tells why and
    // getProblem() names the primitive or size at fault. The context gets
    // the chain grid's region, its user-to-grid transform and the region in
    // user space. Exceptions of primitives are caught (no image); those of
    // the element's own painting reach the caller.
    FilterImagePtr render(const QTransform &grid, FilterContext &context);

    // What stopped the last render, when a primitive or a size did; empty
    // otherwise.
    const QString &getProblem() const { return m_problem; }

private:
    // One evaluation's state.
    struct Run;

    FilterImagePtr runChain(Run &run);
    // The output of chain entry `step` from its inputs.
    FilterImagePtr evaluate(Run &run, int step);
    // A merge's inputs resolved in order into layers, those that name
    // nothing skipped; false when the evaluation stopped.
    bool mergeLayers(Run &run, const QStringList &names, QList<FilterImagePtr> &layers);
    // An input name: a result of the map, a standard input (made on first
    // use and kept in the map) or none.
    FilterImagePtr resolveInput(Run &run, const QString &name);
    FilterImagePtr sourceGraphic(Run &run);
    FilterImagePtr paintFlood(Run &run, const QBrush &brush);
    // Drops the results no primitive after `step` reads.
    void releaseResults(Run &run, int step);
    // True when chain entry `step` reads the result called name.
    bool readsInput(const Run &run, int step, const QString &name) const;
    FilterImagePtr fail(Run &run, FilterContext::Failure failure, const QString &problem);

    XComponentRable8Bit m_source;
    QRectF m_region;
    QList<FilterParamPtr> m_chain;
    int m_filterResX;
    int m_filterResY;
    QString m_problem;
};
