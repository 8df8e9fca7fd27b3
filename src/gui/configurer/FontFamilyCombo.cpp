/*
 * Fills a combo box of fixed size policy with the font families left after filtering, and answers
 * the layout from a stored size.
 */
#include "gui/configurer/FontFamilyCombo.h"

#include <QFontDatabase>
#include <QSet>

namespace {

constexpr QSize largestSize(136, 22);

} // namespace

FontFamilyCombo::FontFamilyCombo(QWidget *parent) : FontFamilyCombo(QFontDatabase::families(), parent) {}

FontFamilyCombo::FontFamilyCombo(const QStringList &families, QWidget *parent)
    : QComboBox(parent), m_preferredSize(largestSize)
{
    addItems(choosableFamilies(families));
    // findText gives -1 when the family is missing; the first entry, made current by addItems,
    // then stays.
    const int preferred = findText(QStringLiteral("Times New Roman"));
    if (preferred >= 0)
        setCurrentIndex(preferred);
    setMaximumSize(largestSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QStringList FontFamilyCombo::choosableFamilies(const QStringList &families)
{
    // Entries must be lower case, because each family is lowered before the look-up.
    static const QSet<QString> logicalNames = {QStringLiteral("dialog"), QStringLiteral("dialoginput"),
                                               QStringLiteral("sansserif"), QStringLiteral("serif"),
                                               QStringLiteral("monospaced")};
    QStringList choosable;
    for (const QString &family : families) {
        if (!logicalNames.contains(family.toLower()))
            choosable << family;
    }
    return choosable;
}

void FontFamilyCombo::setPreferredSize(const QSize &size)
{
    // Each dimension is capped by itself: 200 x 20 becomes 136 x 20.
    m_preferredSize = size.boundedTo(maximumSize());
    updateGeometry();
}
