#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// A filter of the file choosers: it decides which files a chooser lists,
// carries the text the chooser shows for it, and names the suffix that a
// save with suffix appends to a typed name. Immutable once made, so one
// instance may serve every chooser and thread.
class ChooserFileFilter
{
public:
    // A filter of the listed extensions (lower case) and the description.
    ChooserFileFilter(QStringList extensions, QString description);
    virtual ~ChooserFileFilter() = default;

    // True for a folder; otherwise true when the file's extension is one of
    // the filter's extensions.
    virtual bool accept(const QString &file) const;
    virtual QString getDescription() const { return m_description; }
    // The first extension; a null text when the filter has none.
    virtual QString getSuffix() const;
    // The extensions accepted, lower case.
    const QStringList &getExtensions() const { return m_extensions; }

    // The file's extension as this filter reads it: the lower-cased text
    // after the last dot of the bare name, none when that dot is the name's
    // first or last character.
    virtual QString extensionOf(const QString &file) const;

protected:
    ChooserFileFilter(const ChooserFileFilter &) = default;
    ChooserFileFilter &operator=(const ChooserFileFilter &) = delete;

    bool isFolder(const QString &file) const;
    bool hasListedExtension(const QString &file) const;

private:
    QStringList m_extensions;
    QString m_description;
};

using ChooserFileFilterPtr = std::shared_ptr<const ChooserFileFilter>;
