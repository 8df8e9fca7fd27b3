/*
 * Checks that the reporter collects each distinct warning once, as a line of its own, also when
 * several threads report together. The reporter is static and shared by the whole process, so the
 * fixture clears it before and after each test.
 */
#include "util/ErrorReporter.h"
#include "util/TextHash.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <thread>
#include <vector>

// GoogleTest finds this by argument lookup, so it must stay in QString's own namespace, the global
// one.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class ErrorReporterTest : public ::testing::Test
{
protected:
    void SetUp() override { ErrorReporter::clear(); }
    void TearDown() override { ErrorReporter::clear(); }
};

TEST_F(ErrorReporterTest, EachDistinctTextOnce)
{
    // Both entry points feed one record, so the repeat through reportWarning adds no line. Null
    // and empty texts add none either.
    ErrorReporter::warn(QStringLiteral("Image file a.png not found."));
    ErrorReporter::reportWarning(QStringLiteral("Image file a.png not found."));
    ErrorReporter::reportWarning(QStringLiteral("Defination for id  \"p1\" is missing."));
    ErrorReporter::warn(QString());
    ErrorReporter::warn(QStringLiteral(""));
    EXPECT_EQ(ErrorReporter::getText(), QStringLiteral("Warning> Image file a.png not found.\n"
                                                       "Warning> Defination for id  \"p1\" is missing.\n"));
}

TEST_F(ErrorReporterTest, TextsWithEqualHashCodesAreBothKept)
{
    // Makes sure the pair really collides, without which the test would prove nothing.
    ASSERT_EQ(TextHash::hashCode(u"Aa"), TextHash::hashCode(u"BB"));
    ErrorReporter::warn(QStringLiteral("Aa"));
    ErrorReporter::warn(QStringLiteral("BB"));
    EXPECT_EQ(ErrorReporter::getText(), QStringLiteral("Warning> Aa\nWarning> BB\n"));
}

TEST_F(ErrorReporterTest, ClearForgetsTextAndReportedSet)
{
    ErrorReporter::warn(QStringLiteral("first"));
    ErrorReporter::clear();
    EXPECT_TRUE(ErrorReporter::getText().isEmpty());
    // Would add nothing if clear() emptied the text but kept the set of reported warnings.
    ErrorReporter::warn(QStringLiteral("first"));
    EXPECT_EQ(ErrorReporter::getText(), QStringLiteral("Warning> first\n"));
}

TEST_F(ErrorReporterTest, EightThreadsAtOnce)
{
    constexpr int threadCount = 8;
    constexpr int perThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The loop changes t, so each thread captures its own copy.
        threads.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) {
                const QString own = QStringLiteral("thread %1 warning %2").arg(t).arg(i);
                ErrorReporter::warn(own);
                ErrorReporter::warn(own);
                ErrorReporter::warn(QStringLiteral("shared warning %1").arg(i));
            }
        });
    }
    for (auto &thread : threads)
        thread.join();

    QStringList lines = ErrorReporter::getText().split(u'\n');
    // The text ends in a newline, so split leaves an empty last piece, which is removed before
    // counting.
    ASSERT_EQ(lines.takeLast(), QString());
    QSet<QString> expected;
    for (int i = 0; i < perThread; ++i) {
        expected.insert(QStringLiteral("Warning> shared warning %1").arg(i));
        for (int t = 0; t < threadCount; ++t)
            expected.insert(QStringLiteral("Warning> thread %1 warning %2").arg(t).arg(i));
    }
    // Expects 200 shared and 8 * 200 own lines, 1800 in all. The count catches repeated lines,
    // which the set comparison below would hide.
    EXPECT_EQ(lines.size(), expected.size());
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()), expected);
}
