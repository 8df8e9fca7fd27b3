#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The six fonts of the shell theme, all of one family: the first wanted
// family that is installed, as the system spells it, else "Dialog". Sizes
// are pixels.
class ShellThemeFontSet
{
public:
    ShellThemeFontSet(const QStringList &families, int largeSize, int normalSize, int smallSize, bool boldMenus);

    // The first wanted family that matches an installed one ignoring case,
    // spelt as installed; "Dialog" when none does.
    static QString chooseFamily(const QStringList &wanted, const QStringList &installed);
    // The installed families and the logical names every system offers.
    static QStringList installedFamilies();

    const QString &getFamily() const { return m_family; }
    QFont getControlTextFont() const { return font(false, m_normalSize); }
    QFont getSystemTextFont() const { return font(false, m_normalSize); }
    QFont getUserTextFont() const { return font(false, m_normalSize); }
    QFont getMenuTextFont() const { return font(m_boldMenus, m_largeSize); }
    QFont getWindowTitleFont() const { return font(true, m_largeSize); }
    QFont getSubTextFont() const { return font(false, m_smallSize); }

private:
    QFont font(bool bold, int pixelSize) const;

    QString m_family;
    int m_largeSize;
    int m_normalSize;
    int m_smallSize;
    bool m_boldMenus;
};
