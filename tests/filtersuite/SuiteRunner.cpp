/*
 * Renders one case with the project's own reader and painter, and judges the picture against the
 * reduced reference, against rsvg-convert, or both. SuiteRunner::run drives it: ourRendering gives
 * the image and the filter regions, each comparison builds its own mask, and within() holds the
 * figures to the bounds. Whatever prevents a picture from being made or loaded leaves the outcome
 * at its initial NotRun with the reason in detail, so Failed means that a comparison was made and
 * missed its bounds.
 */
#include "SuiteRunner.h"

#include "util/WarningCollector.h"
#include "filter/FilterFactory.h"
#include "format/DocumentReader.h"
#include "xcomponent/XComponent.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Elements that stand inside a primitive, not in the filter's list.
bool isPrimitiveChild(const QString &name)
{
    static const QSet<QString> children{
        QStringLiteral("feFuncR"),        QStringLiteral("feFuncG"),     QStringLiteral("feFuncB"),
        QStringLiteral("feFuncA"),        QStringLiteral("feMergeNode"), QStringLiteral("feDistantLight"),
        QStringLiteral("fePointLight"),   QStringLiteral("feSpotLight"),
    };
    return children.contains(name);
}

// The primitive elements of the case that have no generator.
QStringList unknownPrimitives(const QString &path)
{
    QFile file(path);
    // An unreadable file yields no unknown names, which leaves it to the document reader in
    // ourRendering to report the problem.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The pattern runs over the raw text, not parsed XML. It needs the name right after "<", so
    // closing tags do not match.
    static const QRegularExpression element(QStringLiteral("<(fe[A-Za-z]+|extFeCompound)\\b"));
    QStringList unknown;
    QRegularExpressionMatchIterator it = element.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!isPrimitiveChild(name) && !FilterFactory::isFilterElement(name) && !unknown.contains(name))
            unknown.append(name);
    }
    return unknown;
}

// Walks the tree depth first and descends into elements without a filter too, since a filtered
// element may stand inside a plain group.
void collectRegions(const XComponentList &elements, QList<QRectF> &regions)
{
    for (const XComponentPtr &element : elements) {
        if (!element)
            continue;
        if (element->hasFilterEffect())
            regions.append(element->getPaintedFilterRegion());
        collectRegions(element->getChildren(), regions);
    }
}

// All limits are inclusive. Only the rsvg-convert side caps the largest single difference; against
// the reference a few pixels may differ by any amount as long as their share stays within the
// bound.
bool within(const ImageStats &stats, const SuiteBounds &bounds, bool reference)
{
    if (reference)
        return stats.mean() <= bounds.referenceMean
               && stats.shareAbove(bounds.referenceLevel) <= bounds.referenceBeyondShare;
    return stats.shareWithin(bounds.rsvgWithinLevel) >= bounds.rsvgWithinShare
           && stats.maxDifference <= bounds.rsvgHardLevel && stats.mean() <= bounds.rsvgMean;
}

} // namespace

SuiteRunner::Rendering SuiteRunner::ourRendering(const SuiteCase &suiteCase)
{
    Rendering rendering;
    // Checked before reading, so that a case with an unsupported primitive counts as not run and
    // is not compared.
    const QStringList unknown = unknownPrimitives(suiteCase.svgPath());
    if (!unknown.isEmpty()) {
        rendering.notRun = QStringLiteral("no generator for ") + unknown.join(QStringLiteral(", "));
        return rendering;
    }
    WarningCollector warnings;
    QString reason;
    const PresentationModelPtr deck = DocumentReader::readPresentation(suiteCase.svgPath(), &reason, &warnings);
    // Only a missing deck or one without pages stops the case; warnings gathered while reading do
    // not.
    if (!deck || deck->getPages().isEmpty()) {
        rendering.notRun = QStringLiteral("the case cannot be read: ") + reason;
        return rendering;
    }
    SlideModel &page = *deck->getPages().first();
    rendering.image = QImage(side, side, QImage::Format_ARGB32);
    // A new QImage has undefined contents, and both pictures it is compared with are flattened on
    // white.
    rendering.image.fill(Qt::white);
    QPainter painter(&rendering.image);
    page.paintPage(painter);
    painter.end();
    collectRegions(page.getElements(), rendering.regions);
    return rendering;
}

QImage SuiteRunner::rsvgRendering(const SuiteCase &suiteCase, QString *error)
{
    const QString converter = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (converter.isEmpty()) {
        *error = QStringLiteral("rsvg-convert is not installed");
        return QImage();
    }
    // Declared before the process, so it is destroyed after it: the folder is still there while
    // the converter may be writing.
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("rsvg.png"));
    // Has to agree with side; it is not derived from it.
    const QString sideText = QStringLiteral("200");
    QProcess process;
    process.start(converter, {QStringLiteral("-w"), sideText, QStringLiteral("-h"), sideText, QStringLiteral("-b"),
                              QStringLiteral("white"), QStringLiteral("-o"), output, suiteCase.svgPath()});
    // waitForFinished is false both when the program does not start and when it takes longer than
    // 30 seconds.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("rsvg-convert failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return QImage();
    }
    QImage image(output);
    // Converting a null image gives a null image, and that is what run() tests for.
    if (image.isNull())
        *error = QStringLiteral("rsvg-convert wrote no image");
    return image.convertToFormat(QImage::Format_ARGB32);
}

RowOutcome SuiteRunner::run(const SuiteCase &suiteCase, bool reference, bool rsvg, const SuiteBounds &bounds)
{
    RowOutcome outcome;
    const Rendering ours = ourRendering(suiteCase);
    if (!ours.notRun.isEmpty()) {
        outcome.detail = ours.notRun;
        return outcome;
    }
    // Overrides the caller's request before any reference file is opened.
    if (suiteCase.isUndefinedBehaviour())
        reference = false;
    QStringList figures;
    bool good = true;
    const QSize size(side, side);
    if (reference) {
        const QImage expected = reducedReference(suiteCase.referencePath(), size);
        if (expected.isNull()) {
            outcome.detail = QStringLiteral("the reference cannot be read");
            return outcome;
        }
        ComparisonMask mask(size);
        mask.excludeFrame(frameWidth);
        const ImageStats stats = ImageStats::compare(ours.image, expected, mask);
        // A miss here does not end the run, so detail can show the figures of both comparisons.
        good = within(stats, bounds, true) && good;
        figures.append(QStringLiteral("reference: ") + stats.describe(bounds.referenceLevel));
    }
    if (rsvg) {
        QString error;
        const QImage expected = rsvgRendering(suiteCase, &error);
        if (expected.isNull()) {
            // The error replaces figures already gathered from the reference, and the status stays
            // NotRun.
            outcome.detail = error;
            return outcome;
        }
        ComparisonMask mask(size);
        mask.excludeFrame(frameWidth);
        // Only this comparison leaves out the borders of the filter regions; against the reference
        // they count.
        for (const QRectF &region : ours.regions)
            mask.excludeBand(region);
        const ImageStats stats = ImageStats::compare(ours.image, expected, mask);
        good = within(stats, bounds, false) && good;
        figures.append(QStringLiteral("rsvg-convert: ") + stats.describe(bounds.rsvgWithinLevel)
                       + QStringLiteral(", %1 % within").arg(100.0 * stats.shareWithin(bounds.rsvgWithinLevel), 0, 'f', 2));
    }
    outcome.status = good ? RowOutcome::Status::Passed : RowOutcome::Status::Failed;
    outcome.detail = figures.join(QStringLiteral("; "));
    return outcome;
}
