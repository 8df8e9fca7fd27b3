/*
 * Maps the rows of a combo box to the cutter's option codes, with one set of row texts for erasing
 * and one for trimming that share a single code table.
 */
#include "action/configurer/CutModeBox.h"

#include "util/FontResolver.h"

#include <QFont>

#include <array>

namespace {

// Indexed by box row, so both text lists must keep this order: row 3, "mask path & area", gives
// code 5, and row 6, "opacity mask", gives code 6.
constexpr std::array<int, CutModeBox::MODE_COUNT> codes = {2, 1, 0, 5, 4, 3, 6};

} // namespace

int CutModeBox::codeOf(int index)
{
    // An empty selection in a QComboBox has index -1, which yields code 2 here instead of reading
    // outside the table.
    return index >= 0 && index < MODE_COUNT ? codes[std::size_t(index)] : codes[0];
}

const QStringList &CutModeBox::eraserTexts()
{
    static const QStringList texts = {
        QStringLiteral("erase path & area"), QStringLiteral("erase area"),       QStringLiteral("erase path"),
        QStringLiteral("mask path & area"),  QStringLiteral("mask area"),        QStringLiteral("mask path"),
        QStringLiteral("opacity mask"),
    };
    return texts;
}

const QStringList &CutModeBox::trimTexts()
{
    static const QStringList texts = {
        QStringLiteral("trim path & area"), QStringLiteral("trim area"),  QStringLiteral("trim path"),
        QStringLiteral("mask path & area"), QStringLiteral("mask area"),  QStringLiteral("mask path"),
        QStringLiteral("opacity mask"),
    };
    return texts;
}

CutModeBox::CutModeBox(const QStringList &texts, QWidget *parent) : QComboBox(parent)
{
    QFont boxFont(FontResolver::resolveFamily(QStringLiteral("default")));
    boxFont.setBold(true);
    boxFont.setPixelSize(12);
    setFont(boxFont);
    addItems(texts);
    setCurrentIndex(0);
}
