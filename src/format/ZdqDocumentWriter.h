#pragma once

#include <QString>
#include <QStringList>

class PresentationModel;
class QIODevice;

// Writes a presentation as a zdq document, UTF-8, indented by two blanks:
// the declaration, the comment "Created by Stellarc " and the version, and
// the root "zdq" in the zdq namespace (the default namespace) with the
// format version and language; then the metadata, a "define" section of
// the page template's definitions, the "root-layout" with the slide-show
// settings and the page template, and for each page a "define" section of
// what the page refers to followed by the page.
//
// The writer never changes the presentation. Writing fails with a
// DocumentWriteException whose message is the reason: an element of a kind
// without a writer, a device that refused the bytes. The caller writes
// through a QSaveFile (or the like) and keeps the old file on failure.
class ZdqDocumentWriter
{
public:
    static inline const QString FORMAT_VERSION = QStringLiteral("1.1");
    static inline const QString LANGUAGE = QStringLiteral("EN_US");
    // The version of the program that writes the document.
    static inline const QString PROGRAM_VERSION = QStringLiteral("0.1");

    // Writes to device, which must be open for writing and stay so.
    explicit ZdqDocumentWriter(QIODevice *device);

    // When set, the media files the document names are registered in the
    // component list of DocumentArchiveIO while writing, and each is written
    // under the name that list gives it (a save does this; other writes,
    // such as the clipboard's, leave the list alone).
    void setRegisterComponents(bool on) { m_registerComponents = on; }

    // Writes the whole presentation and flushes the device.
    void writePresentation(const PresentationModel &presentation);
    // The media files (image files) the last written document names, each
    // once, for the archive that carries the document.
    const QStringList &mediaFiles() const { return m_mediaFiles; }

    // "Stellarc " and the version.
    static QString generatorName();

private:
    QIODevice *m_device;
    QStringList m_mediaFiles;
    bool m_registerComponents = false;
};
