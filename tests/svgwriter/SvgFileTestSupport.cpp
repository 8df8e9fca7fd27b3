/*
 * Builds what the SVG file tests work on: a drawn page, noise images, a disk that fills up, a
 * private home folder and runs of gzip. The full disk is a device put between the exporter and its
 * file through a filter that ExportFileOutput keeps as static state, so it reaches exports the
 * test starts only indirectly. The scope objects change such process-wide state in their
 * constructors and undo it in their destructors, so they have to be local to the code they serve.
 */
#include "SvgFileTestSupport.h"

#include "SvgWriterSupport.h"

#include "export/ExportFileOutput.h"
#include "paint/LinearGradientPaintAgent.h"
#include "support/SvgOracles.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

namespace svgwriter {

namespace {

// Passes writes on to the file until the limit, then refuses them.
class RefusingDevice : public QIODevice
{
public:
    // Holds the target by reference without owning it, so the file must outlive this device.
    RefusingDevice(QIODevice &target, qint64 limit) : m_target(target), m_left(limit)
    {
        // QIODevice::write() refuses a device that is not open, so it is opened here and is ready
        // for the exporter.
        QIODevice::open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // A block that does not fit is refused whole. With a limit of 1024, a block of 1000 bytes
        // passes and leaves 24, and a following one of 100 writes nothing.
        if (size > m_left) {
            setErrorString(QStringLiteral("No space left on device"));
            // As a full disk does: the file remembers that a write failed
            // and refuses to be committed, also for a writer that goes on.
            if (auto *file = qobject_cast<QSaveFile *>(&m_target))
                file->cancelWriting();
            return -1;
        }
        m_left -= size;
        return m_target.write(data, size);
    }

private:
    QIODevice &m_target;
    qint64 m_left;
};

} // namespace

RefusingOutputScope::RefusingOutputScope(qint64 limit)
{
    // The filter makes a new device for each file it is given, so each starts with the full limit.
    ExportFileOutput::setFilterForTesting(
        [limit](QIODevice &file) { return std::make_unique<RefusingDevice>(file, limit); });
}

RefusingOutputScope::~RefusingOutputScope()
{
    // Clears the filter and does not bring back an earlier one: of two nested scopes, the end of
    // the inner also ends the outer.
    ExportFileOutput::setFilterForTesting(nullptr);
}

// Reads the old value before the body replaces it. The flag is needed because qgetenv() gives an
// empty array both for an unset HOME and for an empty one.
HomeScope::HomeScope() : m_previous(qgetenv("HOME")), m_wasSet(qEnvironmentVariableIsSet("HOME"))
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
}

HomeScope::~HomeScope()
{
    if (m_wasSet)
        qputenv("HOME", m_previous);
    else
        qunsetenv("HOME");
}

QString HomeScope::templateFolder() const
{
    const QString folder = m_home.filePath(QStringLiteral(".stellarc/template"));
    QDir().mkpath(folder);
    return folder;
}

void RecordingListener::progressChanged(const ProgressMessage &message, int percent)
{
    const std::lock_guard lock(m_mutex);
    m_reports.append({message, percent});
}

QList<RecordingListener::Report> RecordingListener::reports() const
{
    // The list is copied while the lock is held, so a caller can walk its copy while other threads
    // go on reporting.
    const std::lock_guard lock(m_mutex);
    return m_reports;
}

// Builds new objects on each call, so a test can add images to its page without changing another
// page.
SlideModelPtr drawnPage(const QSize &size)
{
    auto outlined = rectangle(20, 20, 120, 70, QColor(220, 30, 30));
    auto gradient = std::make_shared<LinearGradientPaintAgent>(
        160.0f, 0.0f, 280.0f, 0.0f, QList<QColor>{QColor(240, 200, 0), QColor(0, 80, 200)}, QList<float>{0, 1}, 0);
    auto shaded = ellipse(220, 60, 60, 40);
    shaded->setFillPaint(gradient);
    shaded->setStrokeControl(XComponent::STROKE_PRECISE);
    auto translucent = rectangle(60, 130, 200, 60, QColor(0, 160, 90));
    translucent->setFillOpacity(0.5f);
    auto group = std::make_shared<XCompound>();
    group->setChildren({ellipse(320, 160, 30, 30, QColor(120, 0, 160)), line(300, 210, 380, 260)});
    return pageOf(size, {outlined, shaded, translucent, group});
}

// The same seed gives the same pixels, and the alpha byte is forced to opaque as Format_RGB32
// expects. The answer is an empty string when saving fails.
QString writeNoisePng(const QString &path, int size, int seed)
{
    QImage image(size, size, QImage::Format_RGB32);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    }
    return image.save(path, "PNG") ? path : QString();
}

void addImage(SlideModel &page, const QString &file, float x, float y)
{
    auto image = std::make_shared<XImage>(file);
    // A stroked image would also get a frame drawn around it.
    image->setStrokePaint(nullptr);
    image->translate(x, y);
    page.addObject(image);
}

std::optional<QByteArray> gunzipped(const QString &file)
{
    const QString gzip = QStandardPaths::findExecutable(QStringLiteral("gzip"));
    if (gzip.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(gzip, {QStringLiteral("-dc"), file});
    // A run of more than 30 seconds or a crash counts as a failure. The exit code means something
    // only after a normal exit, so that is asked first.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

std::optional<int> gzipTest(const QString &file)
{
    const QString gzip = QStandardPaths::findExecutable(QStringLiteral("gzip"));
    if (gzip.isEmpty())
        return std::nullopt;
    return testsupport::runProgram(gzip, {QStringLiteral("-t"), file});
}

} // namespace svgwriter
