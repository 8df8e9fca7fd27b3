/*
 * Runs the gs program found on the search path and turns what it leaves into images or boxes. Both
 * public functions go through one runner, which waits for the process and keeps its exit code and
 * text. The render then collects the PNG files written, while the box query parses the text. When
 * gs is absent or does not start, started stays false, which tells that case from a failed run.
 */
#include "support/Ghostscript.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace testsupport {

namespace {

GhostscriptRun runGhostscript(const QStringList &arguments)
{
    GhostscriptRun run;
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (gs.isEmpty())
        return run;
    QProcess process;
    // The bbox device reports on the error output, so the box query depends on this merging.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(gs, arguments);
    if (!process.waitForStarted(10000))
        return run;
    run.started = true;
    // After two minutes the process is killed, then waited for so that its status is final; a
    // killed run gets exit code -1.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

} // namespace

GhostscriptRun renderWithGhostscript(const QString &file, const QString &outputBase, int dpi)
{
    // Old pages go first: the collecting loop below stops at the first missing number, so a stale
    // page 3 would be taken as part of a new two-page result.
    for (int page = 1; QFile::exists(QStringLiteral("%1-%2.png").arg(outputBase).arg(page)); ++page)
        QFile::remove(QStringLiteral("%1-%2.png").arg(outputBase).arg(page));
    // arg() fills in %1 only; %d is left for Ghostscript, which puts the page number there, from
    // 1.
    GhostscriptRun run = runGhostscript({QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                         QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=png16m"),
                                         QStringLiteral("-r%1").arg(dpi), QStringLiteral("-dTextAlphaBits=4"),
                                         QStringLiteral("-dGraphicsAlphaBits=4"),
                                         QStringLiteral("-sOutputFile=%1-%d.png").arg(outputBase), file});
    for (int page = 1;; ++page) {
        const QString png = QStringLiteral("%1-%2.png").arg(outputBase).arg(page);
        if (!QFile::exists(png))
            break;
        run.pages.append(QImage(png));
    }
    return run;
}

GhostscriptBoxes boundingBoxesWithGhostscript(const QString &file)
{
    GhostscriptBoxes result;
    result.run = runGhostscript({QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                 QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=bbox"), file});
    static const QRegularExpression line(
        QStringLiteral("%%HiResBoundingBox: ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)"));
    auto matches = line.globalMatch(result.run.output);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const double x0 = match.captured(1).toDouble();
        const double y0 = match.captured(2).toDouble();
        const double x1 = match.captured(3).toDouble();
        const double y1 = match.captured(4).toDouble();
        // With y up, top() is the lower edge of the ink: corners (10, 20) and (110, 70) give a 100
        // x 50 box whose top() is 20.
        result.boxes.append(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
    }
    return result;
}

} // namespace testsupport
