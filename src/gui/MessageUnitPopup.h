#pragma once

#include <QMenu>

// The "Number Format" popup of the main window's message line: chooses the
// unit in which the message bar, the rulers and the dimension-line option
// panel show lengths. Its first item is a title that does nothing.
class MessageUnitPopup : public QMenu
{
    Q_OBJECT

public:
    explicit MessageUnitPopup(QWidget *parent = nullptr);

    // The unit code each choosable item sets: "point" 3, "inch" 1, "cm" 2.
    static int unitOf(const QString &item);

signals:
    // An item set the message bar's unit to `unit`.
    void unitChosen(int unit);
};
