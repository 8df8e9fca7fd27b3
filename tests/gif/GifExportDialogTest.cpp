/*
 * Runs whole GIF exports through the progress dialog, once with the default two-pass limit and
 * once with a limit of 0.0, which forces the two-pass writer. Each test gives a writer its task,
 * hands the writer to a dialog and calls start(), whose result tells success from failure. One
 * test checks the finished file and the thread that painted the pages, the other how a failed
 * write reaches the caller.
 */
#include "GifTestSupport.h"
#include "GifWriterTestSupport.h"

#include "gui/MyProgressMessageDialog.h"
#include "xcomponent/XShape.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// A box that records whether it was ever painted off the GUI thread.
class ThreadCheckingBox : public XShape
{
public:
    ThreadCheckingBox(double x, const QColor &fill)
    {
        setShape(ShapeBuilder::rectangle(x, 5, 20, 20));
        setFillPaint(std::make_shared<ColorPaintAgent>(fill));
        setStrokePaint(nullptr);
    }
    // The flag is set but never cleared, so a single paint on the wrong thread is still seen after
    // the run. Both members are atomic because the paint may come from another thread than the one
    // that reads them.
    void prepareForPaint(QPainter &graphics) override
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            paintedOffGuiThread = true;
        ++paints;
        XShape::prepareForPaint(graphics);
    }
    std::atomic_bool paintedOffGuiThread{false};
    std::atomic_int paints{0};
};

} // namespace

TEST(GifExportDialog, WorkerEncodesWhatTheGuiThreadPainted)
{
    for (const double twoPassArea : {GifWriter::TWO_PASS_AREA, 0.0}) {
        SCOPED_TRACE(twoPassArea);
        QList<std::shared_ptr<ThreadCheckingBox>> boxes;
        QList<SlideModelPtr> pages;
        for (int i = 0; i < 4; ++i) {
            // The boxes start at x 5, 15, 25 and 35, so the last one ends at 55, inside the 60
            // pixel page.
            boxes << std::make_shared<ThreadCheckingBox>(5 + 10 * i, i % 2 ? Qt::red : Qt::blue);
            pages << makePage(QSize(60, 30), Qt::white, 0.1f, {boxes.last()});
        }
        auto writer = std::make_shared<GifWriter>(true);
        writer->setTwoPassArea(twoPassArea);
        const QString path = testFilePath(QStringLiteral("dialog.gif"));
        QFile::remove(path);
        writer->setTask(makePresentation(pages), path, 100, false, 1.0f);
        MyProgressMessageDialog dialog(nullptr, writer);
        EXPECT_EQ(dialog.start(), QDialog::Accepted);
        EXPECT_TRUE(dialog.failureReason().isEmpty());
        EXPECT_FALSE(dialog.isVisible());
        for (const auto &box : boxes) {
            // A box that was never painted would pass the thread check below, so the count has to
            // be checked too.
            EXPECT_GT(box->paints.load(), 0);
            EXPECT_FALSE(box->paintedOffGuiThread.load());
        }
        // %n is the frame count, printed once per frame, so four frames give four fours.
        EXPECT_EQ(identify(path, QStringLiteral("%n ")), QStringLiteral("4 4 4 4 "));
    }
}

TEST(GifExportDialog, AWriteFailureClosesTheDialogWithTheReason)
{
    const QList<SlideModelPtr> pages = {makePage(QSize(300, 200), Qt::white, 0.0f, {makeBox(5, 5, 50, 50, Qt::red)}),
                                        makePage(QSize(300, 200), Qt::gray, 0.0f, {makeBox(9, 9, 50, 50, Qt::blue)}),
                                        makePage(QSize(300, 200), Qt::white, 0.0f, {makeBox(1, 1, 5, 5, Qt::red)})};
    // Two-pass: the disk fills while the frames are written; in memory:
    // while the file is written, after the report of 99.
    for (const double twoPassArea : {0.0, GifWriter::TWO_PASS_AREA}) {
        SCOPED_TRACE(twoPassArea);
        auto writer = std::make_shared<FullDiskGifWriter>(false, 400);
        writer->setTwoPassArea(twoPassArea);
        writer->setTask(makePresentation(pages), QStringLiteral("unused.gif"), 100, false, 1.0f);
        MyProgressMessageDialog dialog(nullptr, writer);
        EXPECT_EQ(dialog.start(), QDialog::Rejected);
        EXPECT_TRUE(dialog.failureReason().contains(QLatin1String("No space left on device")))
            << dialog.failureReason().toStdString();
        EXPECT_FALSE(dialog.isVisible());
        // The dialog is still in scope, so a count of 1 means it has already given up its share of
        // the writer.
        EXPECT_EQ(writer.use_count(), 1);
    }
}
