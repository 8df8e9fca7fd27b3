/*
 * Parses the two line-based lists of the suite: the table of cases with their comparisons and
 * bounds, and the list of kept cases with their reasons. Both parsers skip blank lines and lines
 * starting with "#", report a bad line in errors and go on with the next, so one pass collects all
 * complaints and the result holds what was readable. Callers must look at errors to know whether
 * it is complete.
 */
#include "SuiteTable.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QString readText(const QString &path, QStringList &errors)
{
    QFile file(path);
    // An unreadable file gives one error and an empty text, which parses to an empty list without
    // further errors.
    if (!file.open(QIODevice::ReadOnly)) {
        errors.append(QStringLiteral("%1 cannot be read").arg(path));
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

QString lineError(int number, const QString &line, const QString &why)
{
    // The line and the reason are filled in by one call, so a "%2" or "%3" inside the quoted line
    // is not taken for a placeholder.
    return QStringLiteral("line %1 \"%2\": %3").arg(number).arg(line, why);
}

} // namespace

bool SuiteTable::contains(const QString &name) const
{
    return row(name) != nullptr;
}

const SuiteRow *SuiteTable::row(const QString &name) const
{
    // The returned pointer points into rows and holds only until that list is changed.
    for (const SuiteRow &r : rows) {
        if (r.name == name)
            return &r;
    }
    return nullptr;
}

namespace {

// Sets the modes of row from "reference", "rsvg" or "both"; false for any
// other word.
bool setModes(SuiteRow &row, const QString &modes)
{
    // An unknown word clears both flags, which is how it is told apart.
    row.reference = modes == u"reference" || modes == u"both";
    row.rsvg = modes == u"rsvg" || modes == u"both";
    return row.reference || row.rsvg;
}

} // namespace

SuiteRow SuiteTable::modesFor(const QString &name) const
{
    // Family rows are stored without a name, so the full case name is put in afterwards. A family
    // without a "compare" line gets both comparisons.
    SuiteRow row = familyModes.value(name.section(u'/', 0, 0), SuiteRow{QString(), true, true});
    row.name = name;
    return row;
}

SuiteTable SuiteTable::parse(const QString &text, QStringList &errors)
{
    SuiteTable table;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also removes the carriage return of a Windows line end, which splitting at line
        // feeds leaves behind.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(spaces, Qt::SkipEmptyParts);
        if (words.first() == u"bounds") {
            // The length is tested first, so that at(2) exists when it is read.
            if (words.size() < 4 || (words.at(2) != u"reference" && words.at(2) != u"rsvg")) {
                errors.append(lineError(i + 1, line, QStringLiteral("bounds <family> reference|rsvg key=value ...")));
                continue;
            }
            // The first mention creates default bounds and later lines change the same entry, so a
            // family's reference and rsvg lines add up. A bad key is reported while the others on
            // its line still apply.
            SuiteBounds &bounds = table.familyBounds[words.at(1)];
            for (int k = 3; k < words.size(); ++k) {
                if (!bounds.set(words.at(2) == u"reference", words.at(k)))
                    errors.append(lineError(i + 1, line, QStringLiteral("unknown bound ") + words.at(k)));
            }
            continue;
        }
        if (words.first() == u"compare") {
            SuiteRow modes;
            if (words.size() != 3 || !setModes(modes, words.at(2))) {
                errors.append(lineError(i + 1, line, QStringLiteral("compare <family> reference|rsvg|both")));
                continue;
            }
            // A second "compare" line for a family replaces the first without an error, unlike a
            // repeated case.
            table.familyModes.insert(words.at(1), modes);
            continue;
        }
        if (words.size() != 2 || !words.first().contains(u'/')) {
            errors.append(lineError(i + 1, line, QStringLiteral("<family>/<case> reference|rsvg|both")));
            continue;
        }
        SuiteRow row;
        row.name = words.first();
        if (!setModes(row, words.at(1))) {
            errors.append(lineError(i + 1, line, QStringLiteral("the modes are reference, rsvg or both")));
            continue;
        }
        // The first row of a name stays and the repeated one is dropped.
        if (table.contains(row.name)) {
            errors.append(lineError(i + 1, line, QStringLiteral("listed twice")));
            continue;
        }
        table.rows.append(row);
    }
    return table;
}

SuiteTable SuiteTable::read(const QString &path, QStringList &errors)
{
    return parse(readText(path, errors), errors);
}

QString SuiteTable::path()
{
    return QStringLiteral(STELLARC_SOURCE_DIR "/tests/filtersuite/table.txt");
}

KeptList KeptList::parse(const QString &text, QStringList &errors)
{
    KeptList kept;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Only the first bar separates, so "a/b | x | y" has the reason "x | y". Without a bar,
        // left(-1) returns the whole line, but the check below refuses it.
        const qsizetype bar = line.indexOf(u'|');
        const QString name = line.left(bar).trimmed();
        const QString reason = bar < 0 ? QString() : line.mid(bar + 1).trimmed();
        if (bar < 0 || name.isEmpty() || name.contains(u' ') || reason.isEmpty()) {
            errors.append(lineError(i + 1, line, QStringLiteral("<family>/<case> | <reason>")));
            continue;
        }
        if (kept.reasons.contains(name)) {
            errors.append(lineError(i + 1, line, QStringLiteral("listed twice")));
            continue;
        }
        kept.reasons.insert(name, reason);
    }
    return kept;
}

KeptList KeptList::read(const QString &path, QStringList &errors)
{
    return parse(readText(path, errors), errors);
}

QString KeptList::path()
{
    return QStringLiteral(STELLARC_SOURCE_DIR "/tests/filtersuite/kept.txt");
}
