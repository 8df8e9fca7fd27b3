#pragma once

#include <QByteArray>
#include <QSize>

// The PNG file of a red image of the size given.
QByteArray redPngBytes(const QSize &size);
