#pragma once

#include "util/OrderedMap.h"

#include <QString>
#include <QStringList>

#include <optional>

// The notation's named symbols and templates, read from the property files
// of one resource folder. "symbols.properties" lists the symbol categories
// (category = file of "name = symbol" entries), "templates.properties" the
// template categories (category = file of "name = markup" entries); in
// either, a key with ".icon" after its first character names the icon of the
// part before ".icon", a path relative to the folder. Inside a template
// file such a key names the icon of a template. Category and template names
// have their blanks made "_"; every list keeps the order of the files, and
// a name given again keeps its first place and takes the later value. A
// missing or unreadable file adds nothing; a template file without entries
// adds no category. The big operator names ("sum", "int", "prod", ...) are
// symbols even when no file lists them.
//
// Read-only once loaded, so one table may serve every thread.
class SymbolTableData
{
public:
    using Entries = OrderedMap<QString, QString>;

    // An empty table.
    SymbolTableData() = default;
    // The tables of the folder (a trailing "/" is added when missing).
    static SymbolTableData load(const QString &folder);

    // The string the name stands for: a named symbol or a character
    // reference (CharacterReference); "" for a null, empty or unknown name.
    QString lookupSymbol(const QString &name) const;

    QStringList symbolCategoryNames() const { return m_symbolCategories.keys(); }
    // The symbols of a category, name to string; empty for an unknown one.
    const Entries &symbolsOf(const QString &category) const;
    QStringList templateCategoryNames() const { return m_templateCategories.keys(); }
    // The templates of a category, name to markup; empty for an unknown one.
    const Entries &templatesOf(const QString &category) const;
    // The icon resource path of a category or template, none when it has none.
    std::optional<QString> iconPath(const QString &name) const;

    // Every symbol of every category and the big operators.
    const Entries &allSymbols() const { return m_symbols; }

private:
    void loadSymbols(const QString &folder);
    void loadTemplates(const QString &folder);
    void addOperators();
    // Enters an icon key's path when key is one; false otherwise.
    bool readIcon(const QString &folder, const QString &key, const QString &value);

    OrderedMap<QString, Entries> m_symbolCategories;
    OrderedMap<QString, Entries> m_templateCategories;
    Entries m_symbols;
    Entries m_icons;
};
