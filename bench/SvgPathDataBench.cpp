#include "export/SvgAttributeWriter.h"
#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"

#include <benchmark/benchmark.h>

namespace {

// A 10 000-segment outline of lines, quads and cubics with fractional
// coordinates, as a traced image or a long freehand line gives.
GeneralPath tracedPath()
{
    GeneralPath p;
    p.moveTo(0.25, 0.75);
    for (int i = 1; i < 10000; ++i) {
        const double x = i * 0.37;
        switch (i % 3) {
        case 0: p.lineTo(x, (i % 7) * 1.13); break;
        case 1: p.quadTo(x - 0.21, 3.3, x, (i % 5) * 2.71); break;
        default: p.curveTo(x - 0.4, 1.9, x - 0.2, 4.05, x, (i % 11) * 0.93); break;
        }
    }
    return p;
}

} // namespace

// SVG path data of the element's own outline with normalised strokes (every
// coordinate moved by half a pixel): held to about 10 ms, so that a page of
// a hundred such outlines exports in about a second.
void SvgPathDataOwnOutline(benchmark::State &state)
{
    const GeneralPath p = tracedPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(SvgAttributeWriter::toPathData(1, p));
}
BENCHMARK(SvgPathDataOwnOutline)->Unit(benchmark::kMillisecond);

// The same for a page outline in double precision: held to about 10 ms.
void SvgPathDataPageOutline(benchmark::State &state)
{
    const GeneralPathD p(tracedPath());
    for (auto _ : state)
        benchmark::DoNotOptimize(SvgAttributeWriter::toPathData(1, p));
}
BENCHMARK(SvgPathDataPageOutline)->Unit(benchmark::kMillisecond);
