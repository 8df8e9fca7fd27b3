#pragma once

#include "notation/SymbolTableData.h"

#include <QString>
#include <QStringList>

#include <optional>

// The program's notation symbols and templates: the tables of the resource
// folder ":/config/ntext/" (see SymbolTableData), read once on first use
// from whichever thread comes first and read-only afterwards.
class SymbolTable
{
public:
    SymbolTable() = delete;

    static const SymbolTableData &tables();

    static QString lookupSymbol(const QString &name) { return tables().lookupSymbol(name); }
    static QStringList symbolCategoryNames() { return tables().symbolCategoryNames(); }
    static const SymbolTableData::Entries &symbolsOf(const QString &category) { return tables().symbolsOf(category); }
    static QStringList templateCategoryNames() { return tables().templateCategoryNames(); }
    static const SymbolTableData::Entries &templatesOf(const QString &category)
    {
        return tables().templatesOf(category);
    }
    static std::optional<QString> iconPath(const QString &name) { return tables().iconPath(name); }
};
