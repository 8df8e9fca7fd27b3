#pragma once

#include <QString>
#include <QStringList>

// One case of the suite's filter folder, named "family/case" after its path
// below tests/filters/ without the ".svg".
struct SuiteCase
{
    QString name;

    // The family: the folder the case lies in ("feOffset").
    QString family() const;
    QString svgPath() const;
    QString referencePath() const;
    bool exists() const;
    // True when the case's title marks the behaviour as undefined ("(UB)"):
    // its reference is a placeholder.
    bool isUndefinedBehaviour() const;

    // The folder of the filter cases.
    static QString folder();
    // Every case of the folder, sorted by name.
    static QStringList allNames();
};
