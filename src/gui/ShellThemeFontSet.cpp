/*
 * Settles on one family at construction and derives each font from it by pixel size and weight.
 * Reading the installed families needs a running QGuiApplication, so a font set must be made after
 * it.
 */
#include "gui/ShellThemeFontSet.h"

#include <QFontDatabase>

ShellThemeFontSet::ShellThemeFontSet(const QStringList &families, int largeSize, int normalSize, int smallSize,
                                     bool boldMenus)
    : m_family(chooseFamily(families, installedFamilies()))
    , m_largeSize(largeSize)
    , m_normalSize(normalSize)
    , m_smallSize(smallSize)
    , m_boldMenus(boldMenus)
{
}

QString ShellThemeFontSet::chooseFamily(const QStringList &wanted, const QStringList &installed)
{
    // The wanted list is the outer loop, so its order decides: wanted "Arial", "Verdana" against
    // installed "verdana", "arial" gives "arial".
    for (const QString &family : wanted) {
        for (const QString &name : installed) {
            if (family.compare(name, Qt::CaseInsensitive) == 0)
                return name;
        }
    }
    return QStringLiteral("Dialog");
}

QStringList ShellThemeFontSet::installedFamilies()
{
    QStringList families = QFontDatabase::families();
    // The logical names are added by hand so that they match even where the font database does not
    // list them.
    families << QStringLiteral("Dialog") << QStringLiteral("DialogInput") << QStringLiteral("Monospaced")
             << QStringLiteral("Serif") << QStringLiteral("SansSerif");
    return families;
}

QFont ShellThemeFontSet::font(bool bold, int pixelSize) const
{
    QFont result(m_family);
    result.setPixelSize(pixelSize);
    result.setBold(bold);
    return result;
}
