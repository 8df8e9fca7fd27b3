/*
 * Feeds the older dialect's reader text that is nested too deep, holds too many elements, is cut
 * by a NULL or is random, and checks how each read ends. The nesting and random cases go through
 * readText, which builds a whole presentation. The other two call readObjects with their own
 * XReadContext and XTokenizer, since limits reach the reader through the context.
 */
#include "fileIO/LegacyDocumentReader.h"
#include "util/WarningCollector.h"
#include "format/DocumentReadException.h"
#include "format/XReadContext.h"
#include "util/Random48.h"
#include "util/StellarcException.h"
#include "util/XTokenizer.h"
#include "xcomponent/XComponent.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

TEST(HostileInputTest, DeepNestingFailsWithTheReason)
{
    // The second opener opens three tags per repeat, so the bound has to hold across mixed kinds
    // of element and not just for groups in groups.
    for (const QString &opener : {QStringLiteral("<Group "), QStringLiteral("<Define <Paint <type CustomPattern ")}) {
        QString text = QStringLiteral("<Slide ");
        for (int i = 0; i < 10000; ++i)
            text += opener;
        WarningCollector warnings;
        QElapsedTimer timer;
        timer.start();
        try {
            LegacyDocumentReader::readText(text, &warnings);
            FAIL() << "no exception for " << opener.toStdString();
        } catch (const DocumentReadException &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("nested deeper than 256")))
                << error.message().toStdString();
        }
        EXPECT_LT(timer.elapsed(), 1000);
    }
    // 256 levels are still read.
    QString text = QStringLiteral("<Slide ");
    // No group is closed, so the end of the text must end them all. The Slide around the 256
    // groups must not use up a level.
    for (int i = 0; i < 256; ++i)
        text += QStringLiteral("<Group ");
    WarningCollector warnings;
    EXPECT_NO_THROW(LegacyDocumentReader::readText(text, &warnings));
}

TEST(HostileInputTest, ElementBoundEndsTheRead)
{
    ReadLimits limits;
    // The text opens four elements, one Group and three Objects, which is one more than this
    // bound.
    limits.maxElements = 3;
    WarningCollector warnings;
    XReadContext context(&warnings, limits);
    XTokenizer tokens(QStringLiteral("<Group <Object <type GeomShape </Object <Object <type Text </Object "
                                     "<Object <type GeomShape </Object </Group"));
    EXPECT_THROW(LegacyDocumentReader::readObjects(context, QStringLiteral("</Slide"), tokens), DocumentReadException);
}

TEST(HostileInputTest, NullInsideAnObjectEndsIt)
{
    WarningCollector warnings;
    XReadContext context(&warnings);
    XTokenizer tokens(QStringLiteral("<Object <type GeomShape <id cut NULL <layer 4 </Object"));
    const auto objects = LegacyDocumentReader::readObjects(context, QStringLiteral("</Slide"), tokens);
    ASSERT_TRUE(objects);
    ASSERT_EQ(objects->size(), 1);
    // The id stands before NULL and is kept. The layer 4 behind it is not applied, so the depth
    // stays 0.
    EXPECT_EQ(objects->first()->getId(), "cut");
    EXPECT_EQ(objects->first()->getDepth(), 0);
}

TEST(HostileInputTest, RandomTokensEndWithoutACrash)
{
    static const char *const vocabulary[] = {
        "<Slide", "</Slide", "<Canvas", "</Canvas", "<Object", "</Object", "<type", "GeomShape", "Text", "Image",
        "Group", "TextArt", "<Group", "</Group", "<Define", "</Define", "<Paint", "</Paint", "CustomPattern",
        "LinearGradient", "<Color", "<rgba", "<LineStyle", "<Marker", "<filterGroup", "<filter", "<path", "m", "l",
        "q", "c", "z", "evenodd", "<transform", "<layer", "<id", "<fill_use", "<marker_use", "<content", "\"",
        "<![CDATA[", "]]>", "<font", "<font-size", "<textPath", "<dimension", "<background", "<Themes",
        "<MasterDesignTheme", "<Subject", "<MasterDimension", "NULL", "1", "-5", "1e9", "NaN", "255", ",", "(", ">",
        "x", "<anchor-bound", "<xlink", "<desc", "<file", "<object-background", "0.5"};
    const int count = int(sizeof(vocabulary) / sizeof(vocabulary[0]));
    // One generator serves all ten rounds, so each document continues the sequence; seed only
    // counts rounds.
    Random48 random(35);
    const qsizetype bytes = qsizetype(50) * 1024 * 1024;
    int documents = 0;
    for (int seed = 0; seed < 10; ++seed) {
        QString text;
        // Each text grows to 5 MiB of characters. The last token may overshoot that by less than
        // 20, which the extra 64 covers.
        text.reserve(bytes / 10 + 64);
        while (text.size() < bytes / 10) {
            text += QLatin1String(vocabulary[random.nextInt(count)]);
            text += random.nextInt(4) == 0 ? QLatin1Char('\n') : QLatin1Char(' ');
        }
        WarningCollector warnings;
        // An exception of another type would leave the loop and fail the test.
        try {
            if (LegacyDocumentReader::readText(text, &warnings))
                ++documents;
        } catch (const StellarcException &) {
            // A reason is as good an end as a document.
        }
    }
    SUCCEED() << documents << " of 10 read";
}

} // namespace
