/*
 * Checks that a read context sends its warnings to the collector it was given, or to the shared
 * ErrorReporter if it was given none.
 */
#include "util/ErrorReporter.h"
#include "util/WarningCollector.h"
#include "format/ReadContext.h"

#include "ToyDocument.h"

#include <gtest/gtest.h>

TEST(WarningCollectorTest, ReadsReportToTheirOwnCollectorOrTheSharedOne)
{
    // The shared reporter outlives a single test, so it is emptied before and after.
    ErrorReporter::clear();
    WarningCollector own;
    ReadContext mine(toyRegistry(), &own);
    mine.warn(QStringLiteral("mine"));
    // A repeated message is kept once.
    mine.warn(QStringLiteral("mine"));
    EXPECT_EQ(own.getText(), QStringLiteral("Warning> mine\n"));
    EXPECT_TRUE(ErrorReporter::getText().isEmpty());

    ReadContext shared(toyRegistry());
    shared.warn(QStringLiteral("shared"));
    EXPECT_EQ(ErrorReporter::getText(), QStringLiteral("Warning> shared\n"));
    EXPECT_EQ(&ReadContext().reporter(), &ErrorReporter::shared());
    ErrorReporter::clear();
}
