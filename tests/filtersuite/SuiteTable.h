#pragma once

#include "SuiteComparison.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One row of the table: a case and the comparisons it must pass.
struct SuiteRow
{
    QString name;
    bool reference = false;
    bool rsvg = false;
};

// The committed table of the cases the engine covers:
//   # comment
//   bounds <family> reference|rsvg <key>=<value> ...
//   compare <family> reference|rsvg|both
//   <family>/<case> reference|rsvg|both
// "compare" names the comparisons a family's cases are checked with when
// they are not rows (the report of kept cases that pass); both by default.
struct SuiteTable
{
    QList<SuiteRow> rows;
    QHash<QString, SuiteBounds> familyBounds;
    QHash<QString, SuiteRow> familyModes;

    SuiteBounds boundsFor(const QString &family) const { return familyBounds.value(family); }
    // The family's comparisons for a case that is no row.
    SuiteRow modesFor(const QString &name) const;
    bool contains(const QString &name) const;
    const SuiteRow *row(const QString &name) const;

    // The table in text; each line that cannot be read is described in errors.
    static SuiteTable parse(const QString &text, QStringList &errors);
    static SuiteTable read(const QString &path, QStringList &errors);
    static QString path();
};

// The committed list of the cases kept out of the table, each with its
// reason:  <family>/<case> | <reason>
struct KeptList
{
    QMap<QString, QString> reasons;

    static KeptList parse(const QString &text, QStringList &errors);
    static KeptList read(const QString &path, QStringList &errors);
    static QString path();
};
