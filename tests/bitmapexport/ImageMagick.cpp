/*
 * Runs ImageMagick's identify and convert on a file and gathers their findings in one MagickView,
 * whose read flag turns true only when both succeed and the pixels load.
 */
#include "ImageMagick.h"

#include <QFile>
#include <QProcess>

namespace {

// A program that cannot start, crashes, exits with an error or exceeds 30 seconds leaves ok false.
QString run(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(program, arguments);
    *ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

MagickView viewWithImageMagick(const QString &file)
{
    MagickView view;
    bool identified = false;
    const QStringList fields =
        run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m|%[channels]|%Q"), file},
            &identified)
            .split(u'|');
    if (!identified || fields.size() != 3)
        return view;
    view.format = fields.at(0);
    view.channels = fields.at(1);
    view.quality = fields.at(2).toInt();
    // The pixels go through a temporary PNG beside the file, deleted once loaded.
    const QString decoded = file + QStringLiteral(".magick.png");
    bool converted = false;
    run(QStringLiteral("convert"), {file, QStringLiteral("-alpha"), QStringLiteral("on"), QStringLiteral("PNG32:") + decoded},
        &converted);
    if (!converted)
        return view;
    view.pixels = QImage(decoded).convertToFormat(QImage::Format_ARGB32);
    QFile::remove(decoded);
    view.read = !view.pixels.isNull();
    return view;
}
