#pragma once

#include <QByteArray>
#include <QString>

// The whole file; empty when it cannot be read.
QByteArray readFile(const QString &path);
// Writes the bytes as the whole file (a failure fails the test).
void writeFile(const QString &path, const QByteArray &bytes);
