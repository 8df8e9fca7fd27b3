/*
 * Checks that SVG markers are read without effect: the shapes that use them still arrive, but
 * carry no arrow styles, and a single warning tells of it. One test reads a shared fixture file,
 * the other a literal with several marker properties. Both go through MarkerDocumentRead and then
 * look at the elements and the collected warnings.
 */
#include "MarkerDocumentRead.h"

#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/ReadContext.h"
#include "format/XmlPullParser.h"
#include "util/WarningCollector.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "support/ImageCompare.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using Read = MarkerDocumentRead;

} // namespace

// A marker is passed over with its content; the properties that use it
// have no effect and are reported once, by the first id.
TEST(SvgMarkerTest, MarkersAreSkippedWithOneWarning)
{
    QFile file(testsupport::sharedFixturePath(QStringLiteral("svg-suite/tests/painting/marker/only-marker-end.svg")));
    // Without the shared suite the test is skipped, not failed.
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the shared test suite is not available";
    Read reading;
    const XComponentList elements = reading.elements(QString::fromUtf8(file.readAll()));
    ASSERT_EQ(elements.size(), 2) << reading.reason.toStdString() << reading.warnings.getText().toStdString();
    EXPECT_EQ(elements[0]->getId(), QStringLiteral("path1"));
    EXPECT_EQ(elements[1]->getId(), QStringLiteral("frame"));
    EXPECT_TRUE(elements[0]->getArrowStyles().isEmpty());
    // Skipping covers the marker's content too: the id of the path inside it is not known to the
    // context.
    EXPECT_FALSE(reading.context.contains(QStringLiteral("path-marker")));
    const QString warnings = reading.warnings.getText();
    // Warnings are counted by their line breaks.
    EXPECT_EQ(warnings.count(u'\n'), 1) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains(QStringLiteral("\"marker1\""))) << warnings.toStdString();
}

TEST(SvgMarkerTest, EveryMarkerPropertyIsReportedOncePerRead)
{
    Read reading;
    // Four properties name b, a, a and c. The warning gives b, the first one met, although only a
    // is defined. The path inside the marker is no element, which leaves two.
    const XComponentList elements = reading.elements(QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><marker id=\"a\"><path d=\"M 0 0 L 1 1\"/></marker>"
        "<path d=\"M 0 0 L 10 0\" marker-start=\"url(#b)\" marker-mid=\"url(#a)\"/>"
        "<path d=\"M 0 0 L 10 0\" marker=\"url(#a)\" style=\"marker-end: url(#c)\"/></svg>"));
    ASSERT_EQ(elements.size(), 2) << reading.reason.toStdString();
    const QString warnings = reading.warnings.getText();
    EXPECT_EQ(warnings.count(u'\n'), 1) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains(QStringLiteral("\"b\""))) << warnings.toStdString();
}
