/*
 * Turns a case name such as "feOffset/only-dx" into file paths below the fixture folder, and finds
 * the names by scanning that folder. allNames() strips the ending that svgPath() adds, so each
 * listed name leads back to its file.
 */
#include "SuiteCase.h"

#include "support/ImageCompare.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QString SuiteCase::family() const
{
    return name.section(u'/', 0, 0);
}

QString SuiteCase::svgPath() const
{
    return folder() + u'/' + name + QStringLiteral(".svg");
}

QString SuiteCase::referencePath() const
{
    return folder() + u'/' + name + QStringLiteral(".png");
}

bool SuiteCase::exists() const
{
    return QFileInfo::exists(svgPath());
}

bool SuiteCase::isUndefinedBehaviour() const
{
    QFile file(svgPath());
    // A file that cannot be read counts as a case with defined behaviour.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The lazy match stops at the first closing tag, and the option lets a title span lines.
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = title.match(QString::fromUtf8(file.readAll()));
    return match.hasMatch() && match.captured(1).contains(QStringLiteral("(UB)"));
}

QString SuiteCase::folder()
{
    return testsupport::sharedFixturePath(QStringLiteral("svg-suite/tests/filters"));
}

QStringList SuiteCase::allNames()
{
    QStringList names;
    const QDir root(folder());
    QDirIterator it(folder(), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        names.append(relative.left(relative.size() - 4));
    }
    // QDirIterator promises no order, so sorting keeps runs comparable.
    names.sort();
    return names;
}
