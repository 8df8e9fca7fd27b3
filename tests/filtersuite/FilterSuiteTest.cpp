/*
 * Runs the SVG filter suite's cases through SuiteRunner and holds the outcomes to the committed
 * table. Every case on disk is either a table row, which must pass within its family's bounds, or
 * stands in the kept list with a reason. Jobs carry a row and its bounds to a small thread pool
 * and come back with the outcome, and the gtest checks are made afterwards in the test's own
 * thread. The harness tests come first and try the reduction, mask, statistics and parsers on
 * small inputs with known results.
 */
#include "SuiteCase.h"
#include "SuiteComparison.h"
#include "SuiteRunner.h"
#include "SuiteTable.h"

#include "util/MathUtil.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// The outcome stays default-constructed until runAll fills it in a copy; the input job is not
// changed.
struct Job
{
    SuiteRow row;
    SuiteBounds bounds;
    RowOutcome outcome;
};

// Runs the rows on a few threads; each row reads, paints and compares its
// own document.
QList<Job> runAll(const QList<Job> &jobs)
{
    // A pool of its own keeps the limit of six threads away from the global pool. blockingMapped
    // returns only when all jobs are done, so the pool outlives its work, and it keeps the results
    // in the order of the jobs.
    QThreadPool pool;
    pool.setMaxThreadCount(6);
    return QtConcurrent::blockingMapped(&pool, jobs, [](const Job &job) {
        Job done = job;
        done.outcome = SuiteRunner::run(SuiteCase{job.row.name}, job.row.reference, job.row.rsvg, job.bounds);
        return done;
    });
}

SuiteTable committedTable()
{
    QStringList errors;
    SuiteTable table = SuiteTable::read(SuiteTable::path(), errors);
    // EXPECT rather than ASSERT, because gtest's fatal checks need a function returning void. The
    // test is marked as failed but goes on with whatever was read.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    return table;
}

KeptList committedKeptList()
{
    QStringList errors;
    KeptList kept = KeptList::read(KeptList::path(), errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    return kept;
}

// Writes the text as UTF-8. The file lives only as long as the folder object, since QTemporaryDir
// deletes its content when destroyed.
QString writeCase(const QTemporaryDir &folder, const QString &name, const QString &text)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
    return path;
}

} // namespace

// --- The harness ------------------------------------------------------------

TEST(FilterSuiteHarnessTest, ReferenceIsReducedByAreaAveragingOnWhite)
{
    QTemporaryDir folder;
    // 5 x 5 pixels onto 2 x 2: each output pixel covers 2.5 x 2.5 source
    // pixels. The left two columns are black, the third half transparent
    // red, the rest fully transparent.
    QImage source(5, 5, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the columns that are not painted need this fill.
    source.fill(Qt::transparent);
    QPainter painter(&source);
    painter.fillRect(0, 0, 2, 5, Qt::black);
    // Source mode stores the colour with its alpha of 128 instead of blending it with what is
    // there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(2, 0, 1, 5, QColor(255, 0, 0, 128));
    painter.end();
    const QString path = folder.filePath(QStringLiteral("reference.png"));
    ASSERT_TRUE(source.save(path));
    const QImage reduced = reducedReference(path, QSize(2, 2));
    ASSERT_EQ(reduced.size(), QSize(2, 2));
    // Left: 2 black columns and half of the red one over white.
    // Red weight 0.5 column of alpha 128/255: premultiplied red 128.
    const double area = 2.5;
    // The shares are widths in source columns out of 2.5; rows are alike, so the height cancels
    // out. For the left pixel, alpha adds up to 2 * 255 + 0.5 * 128 = 574, leaving 637.5 - 574 =
    // 63.5 of white. Red is (64 + 63.5) / 2.5 = 51 and the others 63.5 / 2.5 = 25.4, so 25.
    const auto expect = [&](double blackShare, double redShare) {
        const double alpha = blackShare * 255.0 + redShare * 128.0;
        const double red = redShare * 128.0 + (255.0 * area - alpha);
        const double other = 255.0 * area - alpha;
        return qRgb(MathUtil::roundToInt(red / area), MathUtil::roundToInt(other / area),
                    MathUtil::roundToInt(other / area));
    };
    EXPECT_EQ(reduced.pixel(0, 0), expect(2.0, 0.5));
    EXPECT_EQ(reduced.pixel(1, 1), expect(0.0, 0.5));
}

TEST(FilterSuiteHarnessTest, FrameAndRegionBandAreLeftOut)
{
    ComparisonMask mask(QSize(200, 200));
    mask.excludeFrame(SuiteRunner::frameWidth);
    // The region's edges lie at 4 and 196. The pixels on both sides of an edge are dropped, 3 and
    // 4 on the left and 195 and 196 on the right, while 5 and 194 already count.
    mask.excludeBand(QRectF(4, 4, 192, 192));
    EXPECT_FALSE(mask.counts(2, 100));
    // The region covers pixels 4 ... 195; rsvg-convert fills 3 ... 196.
    for (int x : {3, 4, 195, 196})
        EXPECT_FALSE(mask.counts(x, 100)) << x;
    for (int x : {5, 100, 194, 190})
        EXPECT_TRUE(mask.counts(x, 100)) << x;
    EXPECT_FALSE(mask.counts(100, 196));
    EXPECT_TRUE(mask.counts(100, 194));
}

TEST(FilterSuiteHarnessTest, StatisticsCountOnlyMaskedPixels)
{
    QImage a(10, 10, QImage::Format_ARGB32);
    a.fill(Qt::white);
    QImage b = a.copy();
    // The greatest possible difference, but in the excluded frame: if it were counted, the maximum
    // would be 255 and the worst pixel (0, 0).
    b.setPixel(0, 0, qRgb(0, 0, 0));
    b.setPixel(5, 5, qRgb(255, 243, 255));
    ComparisonMask mask(QSize(10, 10));
    mask.excludeFrame(1);
    const ImageStats stats = ImageStats::compare(a, b, mask);
    // A frame of 1 leaves 8 x 8 pixels. Only green differs at (5, 5), by 255 - 243 = 12. The share
    // counts pixels, so it is 1 / 64, while the mean is taken over three channels per pixel.
    EXPECT_EQ(stats.pixels, 64);
    EXPECT_EQ(stats.maxDifference, 12);
    EXPECT_EQ(stats.worst, QPoint(5, 5));
    EXPECT_DOUBLE_EQ(stats.shareAbove(10), 1.0 / 64.0);
    EXPECT_DOUBLE_EQ(stats.mean(), 12.0 / (3.0 * 64.0));
}

TEST(FilterSuiteHarnessTest, CaseOfAKindWithoutGeneratorIsNotRunNeverPassed)
{
    QTemporaryDir folder;
    const QString path = writeCase(folder, QStringLiteral("tile.svg"),
                                   QStringLiteral("<svg viewBox=\"0 0 200 200\" xmlns=\"http://www.w3.org/2000/svg\">"
                                                  "<filter id=\"f\"><feTile/></filter>"
                                                  "<rect width=\"100\" height=\"100\" filter=\"url(#f)\"/></svg>"));
    // Drops ".svg", which SuiteCase::svgPath() appends again.
    const QString name = path.chopped(4);
    // A case outside the suite's folder, named relative to it.
    const SuiteCase suiteCase{QDir(SuiteCase::folder()).relativeFilePath(name)};
    const RowOutcome outcome = SuiteRunner::run(suiteCase, false, true, SuiteBounds());
    // NotRun is kept apart from a failed comparison, and the detail must name the primitive that
    // stopped the case.
    EXPECT_EQ(outcome.status, RowOutcome::Status::NotRun);
    EXPECT_NE(outcome.detail.indexOf(QStringLiteral("feTile")), -1) << outcome.detail.toStdString();
}

TEST(FilterSuiteHarnessTest, TableAndKeptListLinesAreChecked)
{
    QStringList errors;
    const SuiteTable table = SuiteTable::parse(QStringLiteral("# rows\n"
                                                              "bounds feX rsvg hard=12 share=0.99\n"
                                                              "feX/a both\nfeX/b rsvg\nfeX/c sometimes\nfeX/a both\n"
                                                              "bounds feX rsvg colour=3\n"
                                                              "compare feL rsvg\ncompare feM never\n"),
                                               errors);
    // The four errors are the unknown mode "sometimes", the second feX/a, the unknown key "colour"
    // and the unknown mode "never". Faulty lines are reported and skipped, so the two good rows
    // remain.
    EXPECT_EQ(errors.size(), 4) << errors.join(u'\n').toStdString();
    EXPECT_FALSE(table.modesFor(QStringLiteral("feL/a")).reference);
    EXPECT_TRUE(table.modesFor(QStringLiteral("feL/a")).rsvg);
    // A family without a compare line, such as feN, is compared with the reference by default.
    EXPECT_TRUE(table.modesFor(QStringLiteral("feN/a")).reference);
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_TRUE(table.rows[0].reference && table.rows[0].rsvg);
    EXPECT_FALSE(table.rows[1].reference);
    EXPECT_EQ(table.boundsFor(QStringLiteral("feX")).rsvgHardLevel, 12);
    EXPECT_DOUBLE_EQ(table.boundsFor(QStringLiteral("feX")).rsvgWithinShare, 0.99);
    // No bounds line names feY, so it gets the default level.
    EXPECT_EQ(table.boundsFor(QStringLiteral("feY")).rsvgHardLevel, 6);

    errors.clear();
    const KeptList kept = KeptList::parse(QStringLiteral("feX/d | not supported\nfeX/e\nfeX/d | again\n"), errors);
    // One error for the line without a reason and one for the repeated case, whose first reason
    // stays.
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(kept.reasons.value(QStringLiteral("feX/d")), QStringLiteral("not supported"));
}

// --- The table --------------------------------------------------------------

TEST(FilterSuiteTest, EveryCaseIsARowOrKeptOnce)
{
    const SuiteTable table = committedTable();
    const KeptList kept = committedKeptList();
    const QStringList cases = SuiteCase::allNames();
    // The fixed count catches a missing or incomplete suite folder; with an empty list the loop
    // below would check nothing. It has to be changed together with the suite.
    EXPECT_EQ(cases.size(), 204);
    for (const QString &name : cases) {
        const bool inTable = table.contains(name);
        const bool isKept = kept.reasons.contains(name);
        EXPECT_TRUE(inTable || isKept) << name.toStdString() << " is neither a row nor kept";
        EXPECT_FALSE(inTable && isKept) << name.toStdString() << " is a row and kept";
    }
    // The opposite direction: a row or kept entry whose case was renamed or removed must not
    // linger.
    for (const SuiteRow &row : table.rows)
        EXPECT_TRUE(cases.contains(row.name)) << "the row " << row.name.toStdString() << " names no case";
    for (auto it = kept.reasons.cbegin(); it != kept.reasons.cend(); ++it)
        EXPECT_TRUE(cases.contains(it.key())) << "the kept case " << it.key().toStdString() << " does not exist";
}

TEST(FilterSuiteTest, TheCoreCasesAreRowsAndFeImageRowsCompareWithRsvgOnly)
{
    const SuiteTable table = committedTable();
    // Named one by one so that none of them can be moved to the kept list unnoticed; the test
    // above would accept such a move.
    for (const char *name :
         {"feOffset/simple-case", "feOffset/only-dx", "feOffset/no-offset", "feFlood/with-opacity",
          "flood-color/simple-case", "flood-color/inheritance-2", "flood-color/inheritance-5",
          "flood-opacity/simple-case", "filter/none", "filter/on-zero-sized-shape", "feImage/link-to-g",
          "feImage/link-to-an-element-with-opacity", "feImage/chained-feImage"}) {
        EXPECT_TRUE(table.contains(QString::fromLatin1(name))) << name;
    }
    // feImage rows compare with rsvg-convert only: the suite's references
    // move the element to the region's origin, as SVG 1.1's use rule does.
    for (const SuiteRow &row : table.rows) {
        // The slash limits the match to the family itself, not to families whose names merely
        // begin with feImage.
        if (row.name.startsWith(QStringLiteral("feImage/"))) {
            EXPECT_FALSE(row.reference) << row.name.toStdString();
        }
    }
}

TEST(FilterSuiteTest, TableRowsPass)
{
    const SuiteTable table = committedTable();
    QList<Job> jobs;
    for (const SuiteRow &row : table.rows)
        jobs.append(Job{row, table.boundsFor(SuiteCase{row.name}.family()), {}});
    const QList<Job> done = runAll(jobs);
    for (const Job &job : done) {
        // Used only in the message of a row that did not pass. EXPECT lets the loop go on, so one
        // run lists all such rows.
        const char *status = job.outcome.status == RowOutcome::Status::NotRun ? "not run" : "failed";
        EXPECT_TRUE(job.outcome.passed())
            << job.row.name.toStdString() << " " << status << ": " << job.outcome.detail.toStdString();
    }
}

// Kept cases are run with their family's comparisons (rsvg-convert only for
// "(UB)" cases) and bounds; those that now pass are reported, so that the
// list shrinks as the features land. This never fails.
TEST(FilterSuiteTest, KeptCasesThatNowPassAreReported)
{
    const SuiteTable table = committedTable();
    const KeptList kept = committedKeptList();
    QList<Job> jobs;
    // Kept cases have no row of their own, so modesFor builds one from the family's compare line
    // or the default.
    for (auto it = kept.reasons.cbegin(); it != kept.reasons.cend(); ++it)
        jobs.append(Job{table.modesFor(it.key()), table.boundsFor(SuiteCase{it.key()}.family()), {}});
    const QList<Job> done = runAll(jobs);
    // Set the variable to list the kept cases that still do not pass, along with their details.
    const bool verbose = qEnvironmentVariableIsSet("STELLARC_FILTERSUITE_VERBOSE");
    int passing = 0;
    for (const Job &job : done) {
        if (job.outcome.passed()) {
            ++passing;
            std::cout << "[ KEPT PASSES ] " << job.row.name.toStdString() << " ("
                      << kept.reasons.value(job.row.name).toStdString() << "): " << job.outcome.detail.toStdString()
                      << std::endl;
        } else if (verbose) {
            std::cout << "[ KEPT ] " << job.row.name.toStdString() << ": " << job.outcome.detail.toStdString()
                      << std::endl;
        }
    }
    // Puts the count into gtest's XML or JSON report, where it can be followed without reading the
    // output.
    RecordProperty("kept_cases_that_pass", passing);
}
