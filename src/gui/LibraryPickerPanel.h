#pragma once

#include <QWidget>

class ObjectLibraryPicker;
class QButtonGroup;
class QToolButton;

// The content of the main window's "Library" tab: a "Graphic Elements"
// header above the program's one library of graphic elements.
class LibraryPickerPanel : public QWidget
{
    Q_OBJECT

public:
    explicit LibraryPickerPanel(QWidget *parent = nullptr);

    QToolButton *getHeaderButton() const { return m_headerButton; }
    ObjectLibraryPicker *getPicker() const { return m_picker; }

private:
    ObjectLibraryPicker *m_picker = nullptr;
    QButtonGroup *m_headerGroup = nullptr;
    QWidget *m_headerPanel = nullptr;
    QToolButton *m_headerButton = nullptr;
    QWidget *m_contentPanel = nullptr;
};
