#pragma once

#include <QColor>
#include <QListWidget>

// A list of the named colours, each shown over its own colour.
class NamedColorList : public QListWidget
{
    Q_OBJECT

public:
    explicit NamedColorList(QWidget *parent = nullptr);

    // The map's colour of the selected name; invalid with no selection.
    QColor getSelectedColor() const;
};
