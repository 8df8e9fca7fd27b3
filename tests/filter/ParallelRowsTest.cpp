/*
 * Exercises parallelRows, which splits a row count into bands, runs a kernel on them from several
 * threads and reports whether the run was completed. The tests cover the split itself, nested
 * runs, and the ways a run ends early: cancel, deadline and exception. Kernels run concurrently,
 * so what they share is atomic or locked, except where no band may run at all.
 */
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "filter/FilterContext.h"
#include "filter/ParallelRows.h"

TEST(ParallelRows, CoversEveryRowOnceInBandsOfSixteenOrMore)
{
    // The sizes lie on both sides of the band minimum, and 4099 = 256 * 16 + 3 leaves a remainder.
    // Zero rows must count as done.
    for (int rows : {0, 1, 15, 16, 17, 100, 1000, 4099}) {
        FilterContext context;
        std::vector<std::atomic<int>> visits(std::size_t(std::max(rows, 1)));
        std::atomic<int> shortBands{0};
        const bool done = parallelRows(rows, context, [&](int first, int end) {
            // Only the band that ends at the last row may be short, as when 15 rows make one band.
            if (end - first < parallelRowsMinBand && end != rows)
                ++shortBands;
            for (int y = first; y < end; ++y)
                ++visits[std::size_t(y)];
        });
        EXPECT_TRUE(done) << rows;
        EXPECT_EQ(shortBands.load(), 0) << rows;
        for (int y = 0; y < rows; ++y)
            ASSERT_EQ(visits[std::size_t(y)].load(), 1) << rows << " row " << y;
    }
}

TEST(ParallelRows, UsesSeveralThreads)
{
    if (QThread::idealThreadCount() < 2)
        GTEST_SKIP() << "one core";
    FilterContext context;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    parallelRows(4096, context, [&](int, int) {
        // The pause keeps a thread busy long enough for others to pick up bands; without it one
        // thread might finish them all.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
    });
    EXPECT_GT(threads.size(), 1u);
}

// Bands that start kernels of their own (a filter evaluated inside another)
// run those inline and never wait on the pool they occupy.
TEST(ParallelRows, NestedCallsFinish)
{
    FilterContext context;
    std::atomic<long> innerRows{0};
    const bool done = parallelRows(2048, context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            parallelRows(64, context, [&](int a, int b) { innerRows += b - a; });
        }
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(innerRows.load(), 2048L * 64);
}

TEST(ParallelRows, NoBandRunsOnceStopped)
{
    {
        FilterContext context;
        context.cancel();
        int bands = 0;
        EXPECT_FALSE(parallelRows(1000, context, [&](int, int) { ++bands; }));
        // Ten rows are fewer than one minimum band, and the stop must hold for such a small run as
        // well.
        EXPECT_FALSE(parallelRows(10, context, [&](int, int) { ++bands; }));
        EXPECT_EQ(bands, 0);
    }
    {
        FilterContext context;
        // A deadline of zero milliseconds has expired by the time the run begins.
        context.setDeadline(QDeadlineTimer(0));
        int bands = 0;
        EXPECT_FALSE(parallelRows(1000, context, [&](int, int) { ++bands; }));
        EXPECT_EQ(bands, 0);
        EXPECT_EQ(context.failure(), FilterContext::Failure::DeadlineExpired);
    }
}

// A kernel that loops on the token, cancelled from another thread: the bands
// already running end, no further one starts, and the answer is "stopped".
TEST(ParallelRows, CancelFromAnotherThreadEndsTheRun)
{
    FilterContext context;
    const auto token = context.cancelToken();
    const int rows = 100000;
    std::atomic<int> started{0};
    std::thread canceller([token, &started] {
        // Waits for a first band, so the cancel lands in the middle of the run and not before it.
        while (started.load() == 0)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        token->store(true);
    });
    const bool done = parallelRows(rows, context, [&](int, int) {
        ++started;
        while (!token->load())
            std::this_thread::yield();
    });
    // Joined before the checks: destroying a thread that is still joinable would end the program.
    canceller.join();
    EXPECT_FALSE(done);
    EXPECT_EQ(context.failure(), FilterContext::Failure::Cancelled);
    // No band ends before the cancel, so each thread (the pool's and the
    // caller) ran one band at most.
    EXPECT_GE(started.load(), 1);
    EXPECT_LE(started.load(), QThread::idealThreadCount() + 1);
}

TEST(ParallelRows, AnExceptionStopsTheRunAndReachesTheCaller)
{
    FilterContext context;
    std::atomic<int> bands{0};
    EXPECT_THROW(parallelRows(100000, context,
                              [&](int first, int) {
                                  ++bands;
                                  // One band alone holds row 0, so there is a single throw. The
                                  // others sleep, which keeps the run from finishing before the
                                  // stop takes effect.
                                  if (first == 0)
                                      throw std::runtime_error("kernel failure");
                                  std::this_thread::sleep_for(std::chrono::microseconds(200));
                              }),
                 std::runtime_error);
    // At 16 rows a band the full run would take 6250 bands; fewer must have started.
    EXPECT_LT(bands.load(), 100000 / parallelRowsMinBand);
    // The pool is still usable afterwards.
    std::atomic<int> rows{0};
    EXPECT_TRUE(parallelRows(500, context, [&](int a, int b) { rows += b - a; }));
    EXPECT_EQ(rows.load(), 500);
}
