#pragma once

#include <QColor>
#include <QComboBox>
#include <QMap>
#include <QStringList>

// A combo box of the named colours, each shown over its own colour, with
// "none" (no colour) first.
class NamedColorCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit NamedColorCombo(QWidget *parent = nullptr);

    // The map's colour of the selected name; invalid for "none" or no
    // selection.
    QColor getSelectedColor() const;

    // Name to opaque colour, the named-colour table's.
    static const QMap<QString, QColor> &colorMap();
    // "none", then the map's names in ascending order.
    static const QStringList &colorNames();
};
