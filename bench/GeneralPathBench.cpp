#include "util/GeneralPath.h"
#include "util/TransformUtil.h"

#include <benchmark/benchmark.h>

namespace {

// A 10 000-segment outline of lines, quads and cubics, as a long freehand path or a traced image gives.
GeneralPath buildPath()
{
    GeneralPath p;
    p.moveTo(0, 0);
    for (int i = 1; i < 10000; ++i) {
        const double x = i * 0.5;
        switch (i % 3) {
        case 0: p.lineTo(x, i % 7); break;
        case 1: p.quadTo(x - 0.25, 3, x, i % 5); break;
        default: p.curveTo(x - 0.4, 1, x - 0.2, 4, x, i % 11); break;
        }
    }
    return p;
}

} // namespace

// Building the path: held to about 1 ms (a node-editing drag rebuilds outlines of this size per mouse move).
void GeneralPathBuild(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(buildPath());
}
BENCHMARK(GeneralPathBuild);

// Transforming a copy to page coordinates: held to about 0.5 ms.
void GeneralPathTransform(benchmark::State &state)
{
    const GeneralPath p = buildPath();
    QTransform t = TransformUtil::rotation(0.3, 50, 50);
    TransformUtil::scale(t, 1.5, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(TransformUtil::createTransformedShape(t, p));
}
BENCHMARK(GeneralPathTransform);

// Converting to QPainterPath for painting: held to about 1 ms (done on every repaint of an uncached element).
void GeneralPathToPainterPath(benchmark::State &state)
{
    const GeneralPath p = buildPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.toPainterPath());
}
BENCHMARK(GeneralPathToPainterPath);
