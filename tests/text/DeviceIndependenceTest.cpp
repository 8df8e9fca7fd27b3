/*
 * Checks that line breaking, measuring and glyph layout give the same results whatever thread runs
 * them and whatever painter is active. The GUI thread's result is the reference, and the same
 * calls are repeated on a QThread, on standard threads, and beside scaled painters. Results are
 * compared exactly, as strings or as whole images.
 */
#include "util/PlainTextLines.h"
#include "util/TextEngine.h"

#include "TextTestSupport.h"

#include <QPainter>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

const TextFont Serif16(QStringLiteral("Times New Roman"), false, false, 16.0f);

QStringList wrapped()
{
    return PlainTextLines::lines(texttest::paragraph(), Serif16, true, 300.0);
}

} // namespace

TEST(DeviceIndependence, LinesBreakTheSameOnEveryThread)
{
    const QStringList onGuiThread = wrapped();
    // Enough lines that a difference in measuring has many breaks to show up in.
    ASSERT_GE(onGuiThread.size(), 8);

    QStringList onQThread;
    std::unique_ptr<QThread> worker(QThread::create([&] { onQThread = wrapped(); }));
    worker->start();
    // The worker writes onQThread by reference, so it may be read only after wait() has returned
    // true.
    ASSERT_TRUE(worker->wait());
    EXPECT_EQ(onQThread, onGuiThread);

    QStringList onStdThread;
    std::thread plain([&] { onStdThread = wrapped(); });
    plain.join();
    EXPECT_EQ(onStdThread, onGuiThread);
}

TEST(DeviceIndependence, MeasuringIgnoresPaintersAndTheirZoom)
{
    const QStringList before = wrapped();
    const qreal advance = TextEngine::advance(Serif16, texttest::paragraph());
    for (const qreal zoom : {0.13, 1.0, 3.7}) {
        QImage image = texttest::whiteImage(400, 400);
        QPainter painter(&image);
        painter.scale(zoom, zoom);
        painter.setPen(Qt::black);
        TextEngine::drawString(painter, Serif16, before.first(), QPointF(0.0, 20.0));
        // The painter is still active and scaled here, so a measurement that took its zoom into
        // account would move the breaks.
        EXPECT_EQ(wrapped(), before) << zoom;
        EXPECT_DOUBLE_EQ(TextEngine::advance(Serif16, texttest::paragraph()), advance) << zoom;
    }
}

TEST(DeviceIndependence, ARunLaidOutOnAWorkerDrawsOnTheGuiThread)
{
    GlyphRun fromWorker;
    std::thread worker([&] { fromWorker = TextEngine::layoutLine(Serif16, QStringLiteral("Worker text")); });
    worker.join();
    // The join above comes first, because it orders the worker's write to fromWorker before the
    // reads below.
    const GlyphRun here = TextEngine::layoutLine(Serif16, QStringLiteral("Worker text"));

    auto render = [](const GlyphRun &run) {
        QImage image = texttest::whiteImage(200, 40);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        run.draw(painter, QPointF(5.0, 25.0));
        return image;
    };
    EXPECT_EQ(render(fromWorker), render(here));
}

TEST(DeviceIndependence, ManyThreadsMeasureAtOnce)
{
    const QStringList expected = wrapped();
    constexpr int Threads = 8;
    // Each thread counts in its own element and the counts are read after the joins, so no lock is
    // needed. The index t is captured by value because the loop goes on changing it.
    std::vector<int> mismatches(Threads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 40; ++i) {
                if (wrapped() != expected)
                    ++mismatches[t];
                // Drawing between the measurements lets one thread paint while others measure.
                QImage image = texttest::whiteImage(64, 64);
                QPainter painter(&image);
                TextEngine::drawString(painter, Serif16, expected.first(), QPointF(0.0, 20.0));
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < Threads; ++t)
        EXPECT_EQ(mismatches[t], 0) << t;
}
