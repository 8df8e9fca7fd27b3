#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Writes a ZIP archive of the entries (deflated), in order, their names
// taken as given.
void writeZip(const QString &archive, const QList<QPair<QString, QByteArray>> &entries);

// unzip -t on the archive: its exit code (0 when every entry tested good),
// -1 when it did not run; its output goes to *output when given.
int unzipTest(const QString &archive, QString *output = nullptr);
