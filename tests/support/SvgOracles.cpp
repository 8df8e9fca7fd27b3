#include "support/SvgOracles.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

namespace testsupport {

int runProgram(const QString &program, const QStringList &arguments, QString *errors, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

std::optional<QString> xmlErrors(const QString &file)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return std::nullopt;
    QString errors;
    const int code = runProgram(xmllint, {QStringLiteral("--noout"), file}, &errors);
    if (code == 0)
        return QString();
    return errors.isEmpty() ? QStringLiteral("xmllint failed with %1").arg(code) : errors;
}

std::optional<QImage> renderWithRsvg(const QString &file)
{
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    QTemporaryDir dir;
    if (rsvg.isEmpty() || !dir.isValid())
        return std::nullopt;
    const QString png = dir.filePath(QStringLiteral("rsvg.png"));
    if (runProgram(rsvg, {QStringLiteral("-b"), QStringLiteral("white"), file, QStringLiteral("-o"), png}) != 0)
        return std::nullopt;
    const QImage image(png);
    return image.isNull() ? std::nullopt : std::optional<QImage>(image);
}

namespace {

// Headless Chromium without GPU, first-run tasks, background networking,
// component updates and sync, in the fresh profile folder, without its
// sandbox only when running as root (it cannot start then), then the action
// and the file's address.
QStringList chromiumArguments(const QString &profile, const QStringList &action, const QString &file)
{
    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"),
                          QStringLiteral("--hide-scrollbars"),
                          QStringLiteral("--user-data-dir=") + profile};
    if (geteuid() == 0)
        arguments.append(QStringLiteral("--no-sandbox"));
    arguments += action;
    arguments.append(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString());
    return arguments;
}

} // namespace

std::optional<QImage> screenshotWithChromium(const QString &file, int width, int height)
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    QTemporaryDir dir;
    if (chromium.isEmpty() || !dir.isValid() || width <= 0 || height <= 0)
        return std::nullopt;
    const QString png = dir.filePath(QStringLiteral("screen.png"));
    // The window is larger than the view inside it: room for the file
    // beyond its size, cropped afterwards.
    const QStringList arguments = chromiumArguments(
        dir.filePath(QStringLiteral("profile")),
        {QStringLiteral("--window-size=%1,%2").arg(qMax(width + 100, 600)).arg(height + 400),
         QStringLiteral("--screenshot=") + png},
        file);
    if (runProgram(chromium, arguments, nullptr, 90000) != 0)
        return std::nullopt;
    const QImage screen(png);
    if (screen.width() < width || screen.height() < height)
        return std::nullopt;
    return screen.copy(0, 0, width, height);
}

std::optional<QString> domWithChromium(const QString &file, const QStringList &extraArguments)
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    QTemporaryDir dir;
    if (chromium.isEmpty() || !dir.isValid())
        return std::nullopt;
    QProcess process;
    process.start(chromium, chromiumArguments(dir.filePath(QStringLiteral("profile")),
                                              QStringList{QStringLiteral("--dump-dom")} + extraArguments, file));
    if (!process.waitForFinished(90000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace testsupport
