/*
 * Gives each media path a stored name and remembers the pairs in the order they were added. add
 * returns the remembered name for a known path; otherwise it counts through numbered names until
 * one is free. The reserved names and the copy folder have to be set before the first add, since
 * names already given are not looked at again. clear drops the pairs but keeps both settings.
 */
#include "fileIO/ComponentNaming.h"

#include "format/XmlSerializer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr qint64 COMPARE_CHUNK = 64 * 1024;

} // namespace

void ComponentNaming::setReservedNames(const QStringList &names)
{
    m_reserved.clear();
    for (const QString &name : names)
        m_reserved.insert(name.toLower());
}

void ComponentNaming::setCopyFolder(const QString &folder)
{
    // Absolute and normalised, because add compares it as text with a file's parent folder.
    m_copyFolder = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString ComponentNaming::bareName(const QString &path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

QString ComponentNaming::numberedName(const QString &bareName, int n)
{
    const QString suffix = QLatin1Char('_') + XmlSerializer::integerText(n);
    const qsizetype dot = bareName.lastIndexOf(u'.');
    // A dot in first place starts the name, not an extension: ".png" becomes ".png_2", while
    // "a.tar.gz" becomes "a.tar_2.gz".
    if (dot <= 0)
        return bareName + suffix;
    return bareName.left(dot) + suffix + bareName.mid(dot);
}

bool ComponentNaming::sameContent(const QString &first, const QString &second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd()) {
        const QByteArray chunk = a.read(COMPARE_CHUNK);
        // An empty chunk before the end means a failed read; it counts as different content, so
        // another name is chosen.
        if (chunk.isEmpty() || chunk != b.read(COMPARE_CHUNK))
            return false;
    }
    return true;
}

bool ComponentNaming::isTaken(const QString &name) const
{
    const QString lower = name.toLower();
    if (m_reserved.contains(lower))
        return true;
    return std::any_of(m_files.cbegin(), m_files.cend(),
                       [&](const ComponentFile &file) { return file.entryName.toLower() == lower; });
}

bool ComponentNaming::fitsCopyFolder(const QString &path, const QString &name) const
{
    if (m_copyFolder.isEmpty())
        return true;
    const QFileInfo target(m_copyFolder + QLatin1Char('/') + name);
    // exists() follows links, so a dangling link looks absent; isSymLink makes its name count as
    // occupied.
    if (!target.exists() && !target.isSymLink())
        return true;
    return target.isFile() && !target.isSymLink() && sameContent(path, target.filePath());
}

QString ComponentNaming::add(const QString &path)
{
    if (path.isEmpty())
        return {};
    for (const ComponentFile &file : std::as_const(m_files)) {
        if (file.path == path)
            return file.entryName;
    }
    const QString bare = bareName(path);
    QString name = bare;
    const QFileInfo info(path);
    const bool inCopyFolder = !m_copyFolder.isEmpty()
                              && QDir::cleanPath(info.absolutePath()) == m_copyFolder;
    // A file already in the copy folder would only meet itself there, so its bare name needs no
    // folder check.
    if (!(inCopyFolder && !isTaken(bare))) {
        for (int n = 2; isTaken(name) || !fitsCopyFolder(path, name); ++n)
            name = numberedName(bare, n);
    }
    m_files.append({path, name});
    return name;
}

void ComponentNaming::clear()
{
    m_files.clear();
}
