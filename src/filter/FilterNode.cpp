/*
 * Evaluates an element's chain of filter primitives into one image. render settles the pixel
 * grids, fills the context and looks up the generators; runChain then takes the steps in order,
 * with evaluate and resolveInput fetching their images by name, and stores each output under its
 * result name, fitted to the chain's rectangle. Built-in sources such as SourceGraphic are made on
 * request and kept in the same table, which releaseResults thins out after each step. Run carries
 * this state for a single call; m_problem outlives it and keeps the first problem text.
 */
#include "filter/FilterNode.h"

#include "filter/ColorSpace.h"
#include "filter/FilterContext.h"
#include "filter/FilterFactory.h"
#include "filter/FilterImageBuilder.h"
#include "filter/FilterImageOps.h"
#include "filter/MergeParam.h"
#include "filter/ops/MergeOp.h"
#include "xcomponent/XComponent.h"

#include <QBrush>
#include <QPainter>

#include <exception>

namespace {

const QString sourceGraphicName = QStringLiteral("SourceGraphic");

QString limitText()
{
    return QStringLiteral("beyond %1 pixels a side or %2 pixels in all")
        .arg(FilterImage::maxSide)
        .arg(FilterImage::maxPixels);
}

} // namespace

struct FilterNode::Run {
    FilterContext &context;
    // User space to the grid render was given, and its pixels.
    QTransform outerGrid;
    QRect outerRect;
    // User space to the grid the chain runs on, and its pixels (the same
    // unless a filter resolution is set).
    QTransform chainGrid;
    QRect chainRect;
    QList<FilterGeneratorPtr> generators;
    QHash<QString, FilterImagePtr> results;
    // The latest step's output and the default input of the next; null until a step has finished.
    // It keeps that image alive after its name has left results.
    FilterImagePtr current;
};

FilterNode::FilterNode(XComponent &element, bool useLocalSpace, const QRectF &region,
                       const QList<FilterParamPtr> &chain, int filterResX, int filterResY)
    : m_source(element, useLocalSpace), m_region(region), m_chain(chain), m_filterResX(filterResX),
      m_filterResY(filterResY)
{
}

std::optional<QRect> FilterNode::gridRect(const QRectF &region, const QTransform &grid)
{
    return FilterImage::enclosingRect(grid.mapRect(region));
}

FilterImagePtr FilterNode::fail(Run &run, FilterContext::Failure failure, const QString &problem)
{
    run.context.fail(failure);
    // The first text wins: when a primitive throws, evaluate records the exception's words and
    // runChain may then call fail again with a general text.
    if (m_problem.isEmpty())
        m_problem = problem;
    return {};
}

FilterImagePtr FilterNode::render(const QTransform &grid, FilterContext &context)
{
    m_problem.clear();
    Run run{context, grid, QRect(), grid, QRect(), {}, {}, {}};
    const std::optional<QRect> outer = gridRect(m_region, grid);
    if (!outer || outer->isEmpty())
        return fail(run, FilterContext::Failure::SizeLimit, QStringLiteral("its region has no pixels"));
    if (!FilterImage::fitsLimits(*outer))
        return fail(run, FilterContext::Failure::SizeLimit,
                    QStringLiteral("its region of %1 x %2 pixels is %3")
                        .arg(outer->width())
                        .arg(outer->height())
                        .arg(limitText()));
    run.outerRect = *outer;
    run.chainRect = *outer;
    if (hasFilterRes()) {
        if (!FilterImage::fitsLimits(m_filterResX, m_filterResY))
            return fail(run, FilterContext::Failure::SizeLimit,
                        QStringLiteral("its filter resolution of %1 x %2 pixels is %3")
                            .arg(m_filterResX)
                            .arg(m_filterResY)
                            .arg(limitText()));
        // Maps the user region exactly onto the resolution's pixels, starting at 0, 0: region 10,
        // 20, 200 x 100 at 100 x 50 gives factors 0.5 and offsets -5 and -10, so user point 210,
        // 120 lands on 100, 50.
        const double sx = m_filterResX / m_region.width();
        const double sy = m_filterResY / m_region.height();
        run.chainGrid = QTransform(sx, 0.0, 0.0, sy, -m_region.x() * sx, -m_region.y() * sy);
        run.chainRect = QRect(0, 0, m_filterResX, m_filterResY);
    }
    context.setRegion(run.chainRect);
    context.setUserToGrid(run.chainGrid);
    context.setUserRegion(m_region);
    context.setUserToPage(m_source.isUseLocalSpace() ? m_source.getElement().getTransform() : QTransform());

    // The whole chain is checked before anything is painted. Later code depends on it: runChain
    // dereferences the entries unchecked, and readsInput asks the generators of steps that have
    // not run yet.
    for (int step = 0; step < m_chain.size(); ++step) {
        const FilterParamPtr &primitive = m_chain.at(step);
        if (!primitive)
            return fail(run, FilterContext::Failure::PrimitiveFailed,
                        QStringLiteral("entry %1 of its chain is not a primitive").arg(step + 1));
        FilterGeneratorPtr generator = FilterFactory::getGeneratorFor(*primitive);
        if (!generator)
            return fail(run, FilterContext::Failure::PrimitiveFailed,
                        QStringLiteral("its primitive kind \"%1\" has no generator").arg(primitive->getKind()));
        run.generators.append(std::move(generator));
    }

    FilterImagePtr result = runChain(run);
    // QTransform products apply the left factor first: chain pixel to user space, then to the
    // requested grid. As resampled refuses other mappings, a filter resolution needs an outer grid
    // that only translates and scales by positive factors.
    if (!result || !hasFilterRes())
        return result;
    // Back from the resolution's grid onto the one asked for.
    return FilterImageOps::resampled(*result, run.outerRect, run.chainGrid.inverted() * run.outerGrid, context);
}

FilterImagePtr FilterNode::runChain(Run &run)
{
    FilterContext &context = run.context;
    for (int step = 0; step < m_chain.size(); ++step) {
        if (context.shouldStop())
            return {};
        const FilterParam &primitive = *m_chain.at(step);
        FilterImagePtr out = evaluate(run, step);
        if (!out) {
            // A null image needs a cause. One given without a recorded failure becomes
            // PrimitiveFailed here; size, budget and memory failures pass through unchanged.
            switch (context.failure()) {
            case FilterContext::Failure::InvalidParameters:
                return fail(run, FilterContext::Failure::InvalidParameters,
                            QStringLiteral("its primitive %1 has invalid parameters").arg(primitive.toString()));
            case FilterContext::Failure::PrimitiveFailed:
                return fail(run, FilterContext::Failure::PrimitiveFailed,
                            QStringLiteral("its primitive %1 could not be evaluated").arg(primitive.toString()));
            case FilterContext::Failure::None:
                return fail(run, FilterContext::Failure::PrimitiveFailed,
                            QStringLiteral("its primitive %1 gave no image").arg(primitive.toString()));
            default:
                return {};
            }
        }
        // Later steps get the stored images as inputs and rely on them covering the chain's
        // rectangle exactly, whatever size a generator returned.
        out = FilterImageOps::padded(out, run.chainRect, context);
        if (!out)
            return {};
        run.results.insert(primitive.getResult(), out);
        run.current = std::move(out);
        releaseResults(run, step);
    }
    // An empty chain leaves current null and gives the source graphic itself.
    return run.current ? run.current : sourceGraphic(run);
}

FilterImagePtr FilterNode::evaluate(Run &run, int step)
{
    FilterContext &context = run.context;
    const FilterParam &primitive = *m_chain.at(step);
    // Exceptions of the primitive's own work end the evaluation here; those
    // of painting the source graphic (resolving the inputs) go on up.
    const auto guarded = [&](const auto &work) -> FilterImagePtr {
        try {
            return work();
        } catch (const std::exception &e) {
            return fail(run, FilterContext::Failure::PrimitiveFailed,
                        QStringLiteral("its primitive %1 failed: %2")
                            .arg(primitive.toString(), QString::fromLocal8Bit(e.what())));
        }
    };
    // A merge reads its own list of inputs; one without a list is left to
    // its generator.
    if (const auto *merge = dynamic_cast<const MergeParam *>(&primitive)) {
        if (const std::optional<QStringList> names = merge->getInputs()) {
            QList<FilterImagePtr> layers;
            if (!mergeLayers(run, *names, layers))
                return {};
            return guarded([&] { return MergeOp::apply(layers, run.chainRect, context); });
        }
    }
    const FilterGenerator &generator = *run.generators.at(step);
    const int inputs = generator.getInputCountFor(primitive);
    FilterImagePtr in;
    FilterImagePtr in2;
    if (inputs >= 1) {
        in = resolveInput(run, primitive.getIn());
        // An empty or unknown name falls back to the previous output, on the first step to the
        // source graphic. With a failure recorded there is no fallback: the name was known but its
        // image could not be made.
        if (!in && context.failure() == FilterContext::Failure::None)
            in = run.current ? run.current : sourceGraphic(run);
        if (!in)
            return {};
    }
    if (inputs >= 2) {
        in2 = resolveInput(run, primitive.getIn2());
        if (!in2 && context.failure() != FilterContext::Failure::None)
            return {};
    }
    return guarded([&] { return generator.createNode(context, run.chainRect, primitive, in2, in); });
}

// Unknown names are skipped and the order is kept: a, missing, b gives the layers a and b. False
// means that a failure is recorded.
bool FilterNode::mergeLayers(Run &run, const QStringList &names, QList<FilterImagePtr> &layers)
{
    layers.reserve(names.size());
    for (const QString &name : names) {
        FilterImagePtr layer = resolveInput(run, name);
        if (layer)
            layers.append(std::move(layer));
        else if (run.context.failure() != FilterContext::Failure::None)
            return false;
    }
    return true;
}

// Null has two meanings that callers tell apart by the context: with a failure recorded the image
// could not be made, without one the name is empty or unknown.
FilterImagePtr FilterNode::resolveInput(Run &run, const QString &name)
{
    if (name.isEmpty())
        return {};
    if (const auto found = run.results.constFind(name); found != run.results.constEnd())
        return found.value();
    FilterImagePtr made;
    if (name == sourceGraphicName) {
        return sourceGraphic(run);
    } else if (name == QLatin1String("SourceAlpha")) {
        const FilterImagePtr source = sourceGraphic(run);
        if (!source)
            return {};
        made = FilterImageOps::alphaOnly(*source, run.context);
    } else if (name == QLatin1String("FillPaint") || name == QLatin1String("StrokePaint")) {
        XComponent &element = m_source.getElement();
        const PaintAgentPtr paint = name == QLatin1String("FillPaint") ? element.getFillPaint()
                                                                       : element.getStrokePaint();
        made = paintFlood(run, paint ? paint->getPaint() : QBrush());
    } else if (name == QLatin1String("BackgroundImage") || name == QLatin1String("BackgroundAlpha")) {
        FilterImageBuilder clear(run.chainRect, run.context, FilterImageBuilder::Fill::Transparent);
        made = clear.freeze();
    } else {
        return {};
    }
    if (made)
        run.results.insert(name, made);
    return made;
}

FilterImagePtr FilterNode::sourceGraphic(Run &run)
{
    if (const auto found = run.results.constFind(sourceGraphicName); found != run.results.constEnd())
        return found.value();
    // Painted on the requested grid even when a filter resolution is set, then resampled to the
    // chain's grid with the inverse of the mapping render uses at the end.
    const XComponentRed8BitPtr rendering = m_source.createRendering(run.outerGrid, m_region);
    if (!rendering)
        return fail(run, FilterContext::Failure::OutOfMemory,
                    QStringLiteral("its source graphic could not be rendered"));
    FilterImagePtr source = rendering->toLinear(run.context);
    if (source && hasFilterRes())
        source = FilterImageOps::resampled(*source, run.chainRect, run.outerGrid.inverted() * run.chainGrid,
                                           run.context);
    source = FilterImageOps::padded(source, run.chainRect, run.context);
    if (source)
        run.results.insert(sourceGraphicName, source);
    return source;
}

FilterImagePtr FilterNode::paintFlood(Run &run, const QBrush &brush)
{
    QImage image(run.chainRect.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return fail(run, FilterContext::Failure::OutOfMemory, QString());
    image.fill(Qt::transparent);
    if (brush.style() != Qt::NoBrush) {
        // The paint lies in page coordinates.
        QTransform pageToImage = run.chainGrid * QTransform::fromTranslate(-run.chainRect.x(), -run.chainRect.y());
        // Page coordinates first go back through the element's transform into user space; without
        // local space the two are the same.
        if (m_source.isUseLocalSpace())
            pageToImage = m_source.getElement().getTransform().inverted() * pageToImage;
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setTransform(pageToImage);
        // The image's rectangle is taken back to page coordinates so that the fill covers all of
        // it; under rotation the bounding box merely reaches beyond the image.
        painter.fillRect(pageToImage.inverted().mapRect(QRectF(image.rect())), brush);
    }
    return ColorSpace::toLinear(image, run.chainRect.topLeft(), run.context);
}

// Limits memory to the images still needed. In a chain where step 1 writes x, step 2 writes x
// without reading it and step 3 reads x, the first x goes right after step 1.
void FilterNode::releaseResults(Run &run, int step)
{
    const QList<QString> names = run.results.keys();
    for (const QString &name : names) {
        bool readLater = false;
        for (int k = step + 1; k < m_chain.size(); ++k) {
            // Tested before the overwrite, since a step that reads and rewrites the same name
            // needs the old image.
            if (readsInput(run, k, name)) {
                readLater = true;
                break;
            }
            if (m_chain.at(k)->getResult() == name)
                break;
        }
        if (!readLater)
            run.results.remove(name);
    }
}

// Must name the same inputs that evaluate fetches. If it misses one, a primitive's result is
// released too early and its reader falls back as if the name were unknown.
bool FilterNode::readsInput(const Run &run, int step, const QString &name) const
{
    const FilterParam &primitive = *m_chain.at(step);
    if (const auto *merge = dynamic_cast<const MergeParam *>(&primitive)) {
        if (const std::optional<QStringList> names = merge->getInputs())
            return names->contains(name);
    }
    const int inputs = run.generators.at(step)->getInputCountFor(primitive);
    return (inputs >= 1 && primitive.getIn() == name) || (inputs >= 2 && primitive.getIn2() == name);
}
