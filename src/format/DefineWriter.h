#pragma once

#include <QHash>
#include <QString>

#include <memory>

class XObjectWriter;

// The element writers by the element kind's type name ("GeomShape",
// "Group", ...). An element of a kind without a writer is written by the
// default writer, which fails the output with a reason naming the kind.
//
// The standard table is closed: it is built once, on first use, by one
// function that adds the writer of each kind the format writes.
class DefineWriter
{
public:
    DefineWriter() = default;
    DefineWriter(const DefineWriter &) = delete;
    DefineWriter &operator=(const DefineWriter &) = delete;

    static const DefineWriter &standard();

    // The standard table's writer for the type name, else the default
    // writer.
    static const XObjectWriter &getWriterForType(const QString &typeName);
    // The writer that fails: its definitions and its element throw a
    // DocumentWriteException naming the element's kind.
    static const XObjectWriter &defaultWriter();

    // This table's writer for the type name, else the default writer.
    const XObjectWriter &writerFor(const QString &typeName) const;
    bool hasWriterFor(const QString &typeName) const { return m_writers.contains(typeName); }
    // A writer replaces the one before.
    void registerWriter(const QString &typeName, std::shared_ptr<const XObjectWriter> writer);

private:
    QHash<QString, std::shared_ptr<const XObjectWriter>> m_writers;
};
