#pragma once

class QAbstractButton;
class QString;
class QWidget;
class SymbolTableData;
class TextInputDialog;

// The group toggles of the text input dialog's palette bar: one per symbol
// group, then one per template group, in the tables' order, each with the
// group's icon and display name. A toggle opens its group's palette in the
// dialog's palette area (or closes it when it is the one shown), and what
// the palette fires goes in at the caret.
class NotationPaletteBar
{
public:
    NotationPaletteBar() = delete;

    static void install(TextInputDialog &dialog, const SymbolTableData &tables);

    // The name shown for a group or template key: "_" becomes a blank.
    static QString displayName(const QString &key);
    // The palette of a group by its display name; null for an unknown or
    // empty group.
    static QWidget *buildPalette(const SymbolTableData &tables, const QString &displayName);
};
