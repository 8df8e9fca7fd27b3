/*
 * Loads the shared tables once, registering the resources first because load reads from them.
 */
#include "notation/SymbolTable.h"

#include "config/UIResources.h"

const SymbolTableData &SymbolTable::tables()
{
    static const SymbolTableData data = [] {
        UIResources::registerResources();
        return SymbolTableData::load(QStringLiteral(":/config/ntext/"));
    }();
    return data;
}
