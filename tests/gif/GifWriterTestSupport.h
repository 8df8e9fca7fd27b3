#pragma once

#include "export/GifWriter.h"
#include "fileIO/MyProgressListener.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QIODevice>
#include <QList>
#include <QSize>

#include <mutex>

// A filled rectangle without outline.
XComponentPtr makeBox(double x, double y, double w, double h, const QColor &fill);

// A page of the size with the background colour, duration and elements.
SlideModelPtr makePage(const QSize &size, const QColor &background, float duration = 0.0f,
                       const XComponentList &elements = {});

PresentationModelPtr makePresentation(const QList<SlideModelPtr> &pages, int repeatLimit = 0);

// The page as SvgWriter renders it, mapped onto the indexed colours.
QImage mappedPageImage(SlideModel &page, float scale = 1.0f);

// Records every report, from any thread.
class RecordingListener : public MyProgressListener
{
public:
    void progressChanged(const ProgressMessage &message, int percent) override;

    QList<int> percents() const;
    // The failure reported, empty when none.
    QString failure() const;
    int reportCount() const;

private:
    mutable std::mutex m_mutex;
    QList<int> m_percents;
    QString m_failure;
};

// Takes `limit` bytes, then fails as a full disk does.
class FullDevice : public QIODevice
{
public:
    explicit FullDevice(qint64 limit);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    qint64 m_limit;
    qint64 m_written = 0;
};

// A writer whose output is a full disk after `limit` bytes.
class FullDiskGifWriter : public GifWriter
{
public:
    FullDiskGifWriter(bool optimize, qint64 limit) : GifWriter(optimize), m_limit(limit) {}

protected:
    std::unique_ptr<QIODevice> openOutput(const QString &) override { return std::make_unique<FullDevice>(m_limit); }

private:
    qint64 m_limit;
};
