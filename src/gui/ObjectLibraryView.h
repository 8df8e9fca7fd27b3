#pragma once

#include "fileIO/LibraryDescriptor.h"

#include <QModelIndex>
#include <QString>

// What the library tree's mouse handling needs of the library panel: which
// rows are library files, and where their contents and descriptions go.
class ObjectLibraryView
{
public:
    virtual ~ObjectLibraryView() = default;

    // The library file of the row's node; null when the row is no library
    // node (a category, or no row at all).
    virtual QString libraryFileAt(const QModelIndex &index) const = 0;
    // Loads the library file's elements into the panel.
    virtual void loadLibraryFile(const QString &file) = 0;
    // Shows the descriptor (null for none) under the action's name.
    virtual void displayDescriptor(const LibraryDescriptorPtr &descriptor, const QString &action) = 0;
    // The panel's information text.
    virtual void setInformationText(const QString &text) = 0;
};
