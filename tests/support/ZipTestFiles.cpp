#include "ZipTestFiles.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>
#include <zip.h>

void writeZip(const QString &archive, const QList<QPair<QString, QByteArray>> &entries)
{
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const auto &[name, bytes] : entries) {
        zip_source_t *source = zip_source_buffer(zip, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        ASSERT_GE(zip_file_add(zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8), 0) << name.toStdString();
    }
    ASSERT_EQ(zip_close(zip), 0);
}

int unzipTest(const QString &archive, QString *output)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    if (!unzip.waitForFinished(30000))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(unzip.readAllStandardOutput() + unzip.readAllStandardError());
    return unzip.exitStatus() == QProcess::NormalExit ? unzip.exitCode() : -1;
}
