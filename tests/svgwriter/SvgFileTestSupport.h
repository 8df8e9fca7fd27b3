#pragma once

#include "fileIO/MyProgressListener.h"
#include "page/PresentationModel.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <mutex>
#include <optional>

namespace svgwriter {

// While it lives, every export file refuses bytes once limit bytes went
// into it (the writes before that reach the file).
class RefusingOutputScope
{
public:
    explicit RefusingOutputScope(qint64 limit = 1024);
    ~RefusingOutputScope();
    RefusingOutputScope(const RefusingOutputScope &) = delete;
    RefusingOutputScope &operator=(const RefusingOutputScope &) = delete;
};

// A home folder of the test's own while it lives (HOME), so that the
// per-user templates are the test's.
class HomeScope
{
public:
    HomeScope();
    ~HomeScope();
    HomeScope(const HomeScope &) = delete;
    HomeScope &operator=(const HomeScope &) = delete;

    // <home>/.stellarc/template, made.
    QString templateFolder() const;

private:
    QTemporaryDir m_home;
    QByteArray m_previous;
    bool m_wasSet;
};

// Records the reports of a task, from any thread.
class RecordingListener : public MyProgressListener
{
public:
    struct Report
    {
        ProgressMessage message;
        int percent;
    };

    void progressChanged(const ProgressMessage &message, int percent) override;
    QList<Report> reports() const;

private:
    mutable std::mutex m_mutex;
    QList<Report> m_reports;
};

// A page of that size with a stroked red rectangle, a gradient ellipse, a
// translucent path and a group: what every SVG file test draws.
SlideModelPtr drawnPage(const QSize &size);
// A PNG of noise, which compresses badly: size x size pixels from seed.
// Answers the path.
QString writeNoisePng(const QString &path, int size, int seed);
// The page's image element showing file at (x, y).
void addImage(SlideModel &page, const QString &file, float x, float y);

// What "gzip -dc" makes of the file; none when gzip is missing or fails.
std::optional<QByteArray> gunzipped(const QString &file);
// The exit code of "gzip -t"; none when gzip is missing.
std::optional<int> gzipTest(const QString &file);

} // namespace svgwriter
