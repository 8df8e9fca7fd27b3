#pragma once

#include <QPointer>
#include <QWidget>

// The program's one library of graphic elements, shown in the main window's
// "Library" tab. Empty until the library itself is built on it. Made on first
// use; it belongs to the panel it is put into, and a new one is made when
// that panel has destroyed it. GUI thread only.
class ObjectLibraryPicker : public QWidget
{
    Q_OBJECT

public:
    static ObjectLibraryPicker *getInstance();

private:
    ObjectLibraryPicker() = default;
};
