/*
 * Turns the text of the layer table into ranks, folders and exceptions, and answers lookups on
 * them. A layer's rank is its position in the list, so the order of the layer lines carries the
 * meaning, and a layer has to be declared above the folders that use it. A faulty line is reported
 * and left out while parsing goes on.
 */
#include "LayerTable.h"

#include <QRegularExpression>

namespace {

// Words hold no line break, so joining with one keeps two different pairs from sharing a key.
QString exceptionKey(const QString &file, const QString &include)
{
    return file + u'\n' + include;
}

} // namespace

LayerTable LayerTable::parse(const QString &text, QStringList &problems)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    LayerTable table;
    const QStringList lines = text.split(u'\n');
    for (qsizetype number = 1; number <= lines.size(); ++number) {
        const QString line = lines.at(number - 1).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(blanks);
        const QString where = QStringLiteral("layers.txt:%1: ").arg(number);
        if (words.first() == u"layer") {
            if (words.size() < 3)
                problems << where + QStringLiteral("a layer needs a name and what it holds");
            else if (table.m_layers.contains(words.at(1)))
                problems << where + QStringLiteral("layer \"%1\" is given twice").arg(words.at(1));
            else
                table.m_layers << words.at(1);
        } else if (words.first() == u"except") {
            if (words.size() < 4)
                problems << where + QStringLiteral("an exception needs a file, an include and a reason");
            else
                table.m_exceptions.insert(exceptionKey(words.at(1), words.at(2)));
        } else if (words.size() < 3) {
            problems << where + QStringLiteral("a folder needs a layer and what it holds");
        } else if (const std::optional<int> layer = table.layerIndex(words.at(1))) {
            // A folder listed twice keeps the layer of its later line.
            table.m_folders.insert(words.first(), *layer);
        } else {
            problems << where + QStringLiteral("folder \"%1\" names the unknown layer \"%2\"")
                                    .arg(words.first(), words.at(1));
        }
    }
    return table;
}

std::optional<int> LayerTable::layerIndex(const QString &name) const
{
    const qsizetype index = m_layers.indexOf(name);
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

std::optional<int> LayerTable::layerOfFile(const QString &file) const
{
    // "model/inner/Part.h" gives "model/inner"; if that is not listed, the loop cuts it to
    // "model". "Program.cpp" gives an empty folder and so ".". For "extra/Thing.h" with "extra"
    // unlisted there is no slash left to cut at, and the answer is nullopt.
    QString folder = file.section(u'/', 0, -2);
    if (folder.isEmpty() || folder == file)
        folder = QStringLiteral(".");
    // The nearest listed folder on the path; "." stands for src/ itself only.
    for (;;) {
        const auto found = m_folders.constFind(folder);
        if (found != m_folders.cend())
            return *found;
        const qsizetype slash = folder.lastIndexOf(u'/');
        if (slash < 0)
            return std::nullopt;
        folder.truncate(slash);
    }
}

bool LayerTable::allows(const QString &file, const QString &include) const
{
    return m_exceptions.contains(exceptionKey(file, include));
}
