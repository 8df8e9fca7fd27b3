#pragma once

#include <QString>

// Where a document name given to the reader points. The name is trimmed; a
// name starting "http:" or "https:" names a network resource, which the
// reader refuses (documents are never fetched from the network); a "file:"
// URL names its local file; anything else is a file path. The document base
// is the folder that holds the file, or for a network name the text up to
// its last "/".
class DocumentName
{
public:
    static DocumentName parse(const QString &name);

    // The trimmed name.
    const QString &text() const { return m_text; }
    bool isNetwork() const { return m_network; }
    // The local file (empty for a network name).
    const QString &localPath() const { return m_localPath; }
    // The base that relative references are resolved against.
    const QString &base() const { return m_base; }

private:
    QString m_text;
    QString m_localPath;
    QString m_base;
    bool m_network = false;
};
