#pragma once

#include <functional>

class FilterContext;

// Runs body(firstRow, endRow) over bands of at least 16 rows that together
// cover rows 0 .. rowCount-1 once each, on the filter thread pool (a dedicated
// pool of QThread::idealThreadCount() threads) and on the calling thread.
// Called from a filter thread it runs every band inline, so nested use never
// waits on the pool. Each band first checks context.shouldStop(); once that is
// true no further band starts. Answers true when every band ran, false when
// the evaluation was stopped (the caller then has no image). An exception
// thrown by body stops the remaining bands and is rethrown here once the
// running bands are done. Bodies of different bands run concurrently and must
// write disjoint rows.
bool parallelRows(int rowCount, const FilterContext &context, const std::function<void(int, int)> &body);

// The smallest number of rows in a band.
constexpr int parallelRowsMinBand = 16;
