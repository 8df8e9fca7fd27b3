#include "SuiteTextRendering.h"

#include <QDirIterator>

#include <gtest/gtest.h>

#include <cstdio>

// Prints, for every text case of the suite, the share of differing pixels
// at the reference size and at the suite's scale, each of all pixels and of
// the inked ones; run by hand to review the lists of SuiteTextRenderTest.
TEST(SuiteTextSurvey, DISABLED_AllTextCases)
{
    ASSERT_TRUE(suitetext::registerSuiteFonts());
    const QString root = suitetext::casePath(QStringLiteral("text"));
    QDirIterator files(root, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList names;
    while (files.hasNext())
        names.append(files.next().mid(root.size() - 4).chopped(4));
    names.sort();
    for (const QString &name : names) {
        QString reason;
        const QImage ours = suitetext::renderCase(name, &reason);
        const QImage reference = suitetext::referenceOf(name);
        const QImage small = suitetext::renderCase(name, &reason, 200);
        const QImage smallReference = suitetext::referenceOf(name, 200);
        std::printf("%-60s %.4f %.4f %.4f %.4f %s\n", qPrintable(name), suitetext::differingShare(ours, reference, 64),
                    suitetext::differingInkShare(ours, reference, 64),
                    suitetext::differingShare(small, smallReference, 64),
                    suitetext::differingInkShare(small, smallReference, 64), qPrintable(reason));
    }
}

