/*
 * Fills maps of symbols, templates and icons from property files and answers lookups from them.
 * load reads the symbol files, then the template files, and adds the built-in operators last, so
 * these win over a file's entry of the same name. Each symbol from a file goes into its category's
 * map and into one flat map, which lookupSymbol searches. Category and template icons share a
 * single map.
 */
#include "notation/SymbolTableData.h"

#include "notation/CharacterReference.h"
#include "util/PropertyBundle.h"

#include <QList>

#include <utility>

namespace {

const QString ICON_SUFFIX = QStringLiteral(".icon");

QString keyName(QString key)
{
    return key.replace(u' ', u'_');
}

// The entries of a property file in file order; none when it cannot be read.
QList<std::pair<QString, QString>> fileEntries(const QString &path)
{
    PropertyBundle bundle;
    if (!bundle.load(path))
        return {};
    return bundle.entries();
}

// The lookups return references, so an unknown category needs an empty map that outlives the call.
const SymbolTableData::Entries &emptyEntries()
{
    static const SymbolTableData::Entries empty;
    return empty;
}

} // namespace

SymbolTableData SymbolTableData::load(const QString &folder)
{
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    SymbolTableData data;
    data.loadSymbols(base);
    data.loadTemplates(base);
    data.addOperators();
    return data;
}

QString SymbolTableData::lookupSymbol(const QString &name) const
{
    if (name.isEmpty())
        return QString();
    // References are tried before the table, so an entry whose name reads as a reference is not
    // reached here. One that fails to decode gives an empty string.
    if (CharacterReference::isReference(name))
        return CharacterReference::decode(name).value_or(QString());
    return m_symbols.value(name);
}

const SymbolTableData::Entries &SymbolTableData::symbolsOf(const QString &category) const
{
    const Entries *entries = m_symbolCategories.find(category);
    return entries ? *entries : emptyEntries();
}

const SymbolTableData::Entries &SymbolTableData::templatesOf(const QString &category) const
{
    const Entries *entries = m_templateCategories.find(category);
    return entries ? *entries : emptyEntries();
}

std::optional<QString> SymbolTableData::iconPath(const QString &name) const
{
    if (const QString *path = m_icons.find(name))
        return *path;
    return std::nullopt;
}

bool SymbolTableData::readIcon(const QString &folder, const QString &key, const QString &value)
{
    // Both a missing suffix (-1) and a key that starts with it (0) are refused and stay ordinary
    // entries. With folder ":/a/", "Two Words.icon" = "t.png" is stored as "Two_Words" with
    // ":/a/t.png".
    const qsizetype at = key.indexOf(ICON_SUFFIX);
    if (at <= 0)
        return false;
    m_icons.insert(keyName(key.left(at)), folder + value);
    return true;
}

void SymbolTableData::loadSymbols(const QString &folder)
{
    for (const auto &[key, file] : fileEntries(folder + QStringLiteral("symbols.properties"))) {
        if (readIcon(folder, key, file))
            continue;
        Entries symbols;
        for (const auto &[name, symbol] : fileEntries(folder + file)) {
            symbols.insert(name, symbol);
            // A name used in two categories keeps both category entries, but here the later file's
            // value remains. Symbol names keep their blanks.
            m_symbols.insert(name, symbol);
        }
        // Unlike a template category, one without entries is still listed.
        m_symbolCategories.insert(keyName(key), symbols);
    }
}

void SymbolTableData::loadTemplates(const QString &folder)
{
    for (const auto &[key, file] : fileEntries(folder + QStringLiteral("templates.properties"))) {
        if (readIcon(folder, key, file))
            continue;
        const QList<std::pair<QString, QString>> entries = fileEntries(folder + file);
        if (entries.isEmpty())
            continue;
        Entries templates;
        for (const auto &[name, markup] : entries) {
            if (!readIcon(folder, name, markup))
                templates.insert(keyName(name), markup);
        }
        m_templateCategories.insert(keyName(key), templates);
    }
}

void SymbolTableData::addOperators()
{
    static const std::pair<const char *, char16_t> operators[] = {
        {"sum", u'\u2211'},     {"int", u'\u222B'},    {"iint", u'\u222C'},  {"iiint", u'\u222D'},
        {"cint", u'\u222E'},    {"surfint", u'\u222F'}, {"volint", u'\u2230'}, {"ccint", u'\u2232'},
        {"cccint", u'\u2233'},  {"prod", u'\u220F'},
    };
    for (const auto &[name, symbol] : operators)
        m_symbols.insert(QString::fromLatin1(name), QString(QChar(symbol)));
}
