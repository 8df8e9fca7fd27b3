/*
 * Walks a source tree, resolves each quoted include to a file in it and compares the layers of
 * both ends by their rank in a LayerTable. Folders the table leaves out are reported first, so the
 * walk over the files can pass over them quietly. Problems are gathered as text and sorted at the
 * end.
 */
#include "LayerCheck.h"

#include "LayerTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The included file's path relative to root, or an empty text when it is
// not in the tree.
QString resolve(const QDir &root, const QString &includingFolder, const QString &include)
{
    for (const QString &base : {includingFolder, root.path()}) {
        // cleanPath folds the dots away: "../../files/Reader.h" seen from model/inner becomes
        // files/Reader.h below root, the form the table looks up.
        const QString candidate = QDir::cleanPath(base + u'/' + include);
        if (QFileInfo(candidate).isFile()) {
            const QString relative = root.relativeFilePath(candidate);
            return relative.startsWith(QLatin1String("..")) ? QString() : relative;
        }
    }
    return {};
}

} // namespace

QStringList LayerCheck::upwardIncludes(const QString &rootPath, const LayerTable &table)
{
    // Matches quoted includes only, with blanks allowed around the #; an include in angle brackets
    // does not match.
    static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    const QDir root(QDir::cleanPath(rootPath));
    const QString shown = root.dirName() + u'/';
    QStringList problems;

    // Only the first level is checked, since a deeper folder takes the layer of the nearest listed
    // one above it.
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!table.listsFolder(folder))
            problems << QStringLiteral("%1%2: folder missing from layers.txt").arg(shown, folder);
    }

    QDirIterator files(root.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString file = root.relativeFilePath(path);
        const std::optional<int> layer = table.layerOfFile(file);
        if (!layer) {
            // A folder without a layer is reported above.
            if (!file.contains(u'/'))
                problems << QStringLiteral("%1%2: no layer for the files directly in %1 "
                                           "(\".\" missing from layers.txt)")
                                .arg(shown, file);
            continue;
        }
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
            problems << QStringLiteral("%1%2: cannot be read").arg(shown, file);
            continue;
        }
        const QString folder = QFileInfo(path).path();
        // split keeps empty lines, so the index plus one is the line number in the file.
        const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
        for (qsizetype number = 1; number <= lines.size(); ++number) {
            const QRegularExpressionMatch match = includeLine.match(lines.at(number - 1));
            if (!match.hasMatch())
                continue;
            const QString include = match.captured(1);
            const QString target = resolve(root, folder, include);
            if (target.isEmpty())
                continue;
            const std::optional<int> targetLayer = table.layerOfFile(target);
            // Rank 0 is the lowest, so a file of layer 0 including one of layer 1 goes on to the
            // exceptions. These are looked up by the include as spelled, not by the resolved path.
            if (!targetLayer || *targetLayer <= *layer || table.allows(file, include))
                continue;
            problems << QStringLiteral("%1%2:%3 includes \"%4\" (%5) from the %6 layer")
                            .arg(shown, file)
                            .arg(number)
                            .arg(include, table.layerName(*targetLayer), table.layerName(*layer));
        }
    }
    std::sort(problems.begin(), problems.end());
    return problems;
}
