#pragma once

#include "gui/configurer/EditableChoiceCombo.h"

#include <QStringList>

#include <optional>

// The style editor's line width box: an editable combo box of widths,
// "line width" first and selected at first. A choice from its list and
// Enter in its field emit widthChosen with the text, once each; a text set
// by the program emits nothing.
class LineSizeCombo : public EditableChoiceCombo
{
    Q_OBJECT

public:
    explicit LineSizeCombo(QWidget *parent = nullptr);

    // The 21 items, in order.
    static const QStringList &items();
    // The width a text gives, in pixels: the number before the first "px",
    // else the number before the first "pt" times 4/3. None for a text
    // with neither unit, a number that does not parse, or a width that is
    // negative or not finite.
    static std::optional<float> parseWidth(const QString &text);

signals:
    void widthChosen(const QString &text);
};
