#pragma once

#include <QComboBox>
#include <QStringList>

// The mode box of the cutting tools' option panels: seven modes whose
// index maps to the cutter's option code (2, 1, 0, 5, 4, 3, 6: cut both,
// area, outline; mask both, area, outline; opacity mask). Starts at index
// 0, code 2.
class CutModeBox : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int MODE_COUNT = 7;

    // The option code of the box index; the code of index 0 for an index
    // out of range.
    static int codeOf(int index);
    static const QStringList &eraserTexts();
    static const QStringList &trimTexts();

    CutModeBox(const QStringList &texts, QWidget *parent);

    // The option code of the selected mode.
    int code() const { return codeOf(currentIndex()); }
};
