#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace testsupport {

// Runs program with arguments; its exit code, or -1 when it did not start,
// crashed or did not finish within timeoutMs. Its error output goes to
// errors when given.
int runProgram(const QString &program, const QStringList &arguments, QString *errors = nullptr,
               int timeoutMs = 30000);

// What "xmllint --noout" says about an XML file: an empty text when the
// file is well-formed, its complaints otherwise; none when xmllint is not
// installed.
std::optional<QString> xmlErrors(const QString &file);

// An SVG file rendered by rsvg-convert on white at the size of what it
// draws; none when the program is not installed or fails.
std::optional<QImage> renderWithRsvg(const QString &file);

// A screenshot of an SVG or HTML file as headless Chromium shows it, the
// top left width x height of a window large enough for it; none when the
// browser is not installed or fails. Runs without GPU, first-run tasks,
// background networking, component updates and sync, in a fresh profile,
// and without its sandbox only when the tests run as root (the sandbox
// cannot start then).
std::optional<QImage> screenshotWithChromium(const QString &file, int width, int height);

// The document of an HTML or SVG file as headless Chromium holds it after
// its scripts ran (--dump-dom), run as screenshotWithChromium runs it; none
// when the browser is not installed or fails. Extra arguments go before the
// file (--virtual-time-budget=MS lets the page's timers run that long).
std::optional<QString> domWithChromium(const QString &file, const QStringList &extraArguments = {});

} // namespace testsupport
