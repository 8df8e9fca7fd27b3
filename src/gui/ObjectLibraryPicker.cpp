#include "gui/ObjectLibraryPicker.h"

ObjectLibraryPicker *ObjectLibraryPicker::getInstance()
{
    static QPointer<ObjectLibraryPicker> instance;
    if (instance.isNull())
        instance = new ObjectLibraryPicker;
    return instance.data();
}
