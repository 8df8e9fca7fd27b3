#pragma once

#include "RecordingStatusSink.h"

#include "xcomponent/XComponentPtr.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class ObjectLibraryPicker;
class QModelIndex;
class QStandardItem;

namespace graphlibtest {

// A filled rectangle without an outline.
XComponentPtr rectangle(double x, double y, double width, double height);

// Writes a library file of `count` rectangles (each 20 x 10, in a row)
// whose descriptor holds the texts given; a null category writes none. A
// null description writes no descriptor entry at all.
void writeLibrary(const QString &path, const QString &category, const QString &description, int count = 1,
                  const QString &author = QStringLiteral("Ann"));

// A test with empty library caches, a status sink, a temporary folder
// holding the built-in and the user library folder (made on demand), and a
// picker on them built on demand.
class LibraryTest : public ::testing::Test
{
protected:
    LibraryTest();
    ~LibraryTest() override;

    QString builtIn() const { return m_dir.filePath(QStringLiteral("install/library/graphic elements")); }
    QString user() const { return m_dir.filePath(QStringLiteral("home/library/graphic elements")); }
    QString inBuiltIn(const QString &name);
    QString inUser(const QString &name);
    QString temp(const QString &name) const { return m_dir.filePath(name); }

    // A shown picker on both folders, its tree loaded.
    ObjectLibraryPicker &picker();
    // The labels of the item's children, each followed by its own children
    // in brackets: "science[physics[a,b]],x".
    static QString outline(const QStandardItem *item);
    // The item of the label path below the root; null when there is none.
    QStandardItem *item(const QStringList &path);
    // Clicks (count 1) or double-clicks the item's row on the tree's viewport.
    void click(QStandardItem *node);
    void doubleClick(QStandardItem *node);

private:
    testsupport::StatusSinkScope m_sink;
    QTemporaryDir m_dir;
    std::unique_ptr<ObjectLibraryPicker> m_picker;
};

} // namespace graphlibtest
