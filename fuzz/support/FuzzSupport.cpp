/*
 * Prepares the process for the fuzz targets and turns a raw input into bytes, a file or a painted
 * page. LLVMFuzzerInitialize runs startApplication before the first input; this order matters,
 * because writeInputFile uses the folder made there without checking the pointer.
 */
#include "support/FuzzSupport.h"

#include "export/SvgWriter.h"
#include "page/SlideModel.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace fuzzsupport {

namespace {

// The largest side of the painted image, in pixels.
constexpr float PaintedSide = 128.0f;

QTemporaryDir *inputFolder = nullptr;

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

void startApplication(int *argc, char ***argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Setting the variable to any value, even an empty one, keeps Qt's messages.
    if (!qEnvironmentVariableIsSet("STELLARC_FUZZ_VERBOSE"))
        qInstallMessageHandler(dropMessage);
    // Lives as long as the process: libFuzzer ends it with exit().
    new QGuiApplication(*argc, *argv);
    inputFolder = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/stellarc-fuzz-XXXXXX"));
    if (!inputFolder->isValid())
        std::abort();
}

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString writeInputFile(const QString &name, const uint8_t *data, size_t size)
{
    // Inputs written under the same name share one path, so each replaces the one before it.
    const QString path = inputFolder->filePath(name);
    QFile file(path);
    // A short write aborts the run, so that a reader never gets a truncated input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

void paintFirstPage(const PresentationModelPtr &presentation)
{
    if (!presentation || presentation->getPages().isEmpty())
        return;
    const SlideModelPtr page = presentation->getPages().first();
    if (!page)
        return;
    // The 1 keeps the divisor below positive for a page without size.
    const float side = float(std::max({page->getWidth(), page->getHeight(), 1}));
    // A 1280 x 640 page gets 128 / 1280 = 0.1 and is painted at 128 x 64; a page of 64 x 64 keeps
    // scale 1, as small pages are not enlarged.
    const float scale = std::min(1.0f, PaintedSide / side);
    SvgWriter::renderPageImage(*page, scale, scale, SvgWriter::TYPE_INT_ARGB, false);
}

} // namespace fuzzsupport

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsupport::startApplication(argc, argv);
    return 0;
}
