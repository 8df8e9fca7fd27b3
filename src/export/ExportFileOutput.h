#pragma once

#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

// The file an export writes: written beside the target and put in its place
// only when everything was written (QSaveFile), so that a failed export
// leaves an earlier file as it was.
//
//   ExportFileOutput out(path);
//   if (!out.open()) fail(out.errorString());
//   write into out.device(); a refused write: fail(...) without commit
//   if (!out.commit()) fail(out.errorString());
//
// Destroyed without commit, the target stays untouched.
class ExportFileOutput
{
public:
    // Test seam: a device put between the writer and the file (one that
    // refuses bytes, say); it is opened for writing by the filter and
    // destroyed before the file is committed.
    using Filter = std::function<std::unique_ptr<QIODevice>(QIODevice &file)>;

    explicit ExportFileOutput(const QString &path);
    ~ExportFileOutput();
    ExportFileOutput(const ExportFileOutput &) = delete;
    ExportFileOutput &operator=(const ExportFileOutput &) = delete;

    // False when the target cannot be written (its folder is missing, is a
    // file, ...).
    bool open();
    // Where to write after open().
    QIODevice &device();
    // All of bytes into device(); false, with the reason, when it refused
    // some.
    bool write(const QByteArray &bytes);
    // Puts the written file in place of the target; false, the target as it
    // was, when the file refused a write or cannot be put in place. Call it
    // only when every write succeeded.
    bool commit();
    // Why open() or commit() failed: the path and the reason.
    QString errorString() const;

    // The reason of a write that device refused on its way to path.
    static QString refusedWrite(const QString &path, const QIODevice &device);

    // Null removes the filter. For tests; not to be changed while exports
    // run.
    static void setFilterForTesting(Filter filter);

private:
    QString m_path;
    QSaveFile m_file;
    std::unique_ptr<QIODevice> m_filter;
    QString m_error;
};
