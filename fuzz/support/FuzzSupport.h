#pragma once

#include "page/PresentationModel.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the application the readers and the text
// engine need, quiet logging, a private folder for the readers that take a
// file, and painting what was read.
namespace fuzzsupport {

// Once, from LLVMFuzzerInitialize (defined here for every target): a
// QGuiApplication on the offscreen platform, Qt's messages dropped (a
// warning per input would dominate the run) and the private folder made.
void startApplication(int *argc, char ***argv);

// A copy of the input as bytes.
QByteArray bytes(const uint8_t *data, size_t size);

// Writes the input to a file of that bare name in the private folder (which
// scripts/fuzz keeps on a memory file system) and answers its path.
QString writeInputFile(const QString &name, const uint8_t *data, size_t size);

// Paints the first page of the presentation into a small image: rendering,
// filters and text run on what was read.
void paintFirstPage(const PresentationModelPtr &presentation);

} // namespace fuzzsupport
