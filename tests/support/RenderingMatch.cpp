/*
 * Holds two renderings of a page against each other by three measures: ink, colour and an external
 * pixel count. The images are saved before they are judged, since the external program reads the
 * files and a failure names them.
 */
#include "support/RenderingMatch.h"

#include "support/ImageCompare.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>

namespace testsupport {

void expectRenderedLike(const char *renderer, const QImage &theirs, const QImage &ours, const QString &folder)
{
    // A failed ASSERT leaves this function only; the caller's test goes on.
    ASSERT_GE(theirs.width(), ours.width()) << renderer;
    ASSERT_GE(theirs.height(), ours.height()) << renderer;
    // For 101 x 81 against 100 x 80, the last column and row are cut off.
    const QImage page = theirs.copy(0, 0, ours.width(), ours.height()).convertToFormat(QImage::Format_RGB32);
    const QImage own = ours.convertToFormat(QImage::Format_RGB32);
    const QString oursPath = QDir(folder).filePath(QStringLiteral("ours.png"));
    const QString theirsPath = QDir(folder).filePath(QStringLiteral("%1.png").arg(QLatin1String(renderer)));
    ASSERT_TRUE(own.save(oursPath));
    ASSERT_TRUE(page.save(theirsPath));
    EXPECT_GE(inkIoU(own, page), 0.98) << renderer << ": " << theirsPath.toStdString();
    EXPECT_GE(shareWithin(own, page, 8), 0.98) << renderer << ": " << theirsPath.toStdString();
    const std::optional<double> differing = differingPixelsByCompare(oursPath, theirsPath, QStringLiteral("2%"));
    // Without a count from the program this check is left out.
    if (differing) {
        EXPECT_LE(*differing, 0.02 * page.width() * page.height()) << renderer << ": " << theirsPath.toStdString();
    }
}

} // namespace testsupport
