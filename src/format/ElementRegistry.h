#pragma once

#include <QHash>
#include <QString>

#include <memory>

class AttributeParser;
class StrokeAttributeReader;
class TagHandler;

// The tables a read dispatches by name: element names to their handlers,
// the names of document roots ("zdq", "svg") to the root handlers, and
// attribute names to their value parsers. Every entry is a shared instance
// made in code.
//
// The standard tables are closed: they are built once, on first use, by one
// function that calls the registration function of each area of the format,
// and never change afterwards; a name read from a document only ever looks
// an entry up. A test builds a table of its own and reads over it.
class ElementRegistry
{
public:
    ElementRegistry() = default;
    ElementRegistry(const ElementRegistry &) = delete;
    ElementRegistry &operator=(const ElementRegistry &) = delete;

    // The standard tables of the program.
    static const ElementRegistry &standard();

    // The handler for an element name, or null (the element is skipped).
    const TagHandler *getHandler(const QString &name) const;
    // The handler for a document root of that name, or null.
    const TagHandler *getRootHandler(const QString &name) const;
    // The parser for an attribute name, or null (the text is kept).
    const AttributeParser *getAttributeParser(const QString &name) const;
    // The reader that turns an element's stroke attributes into a line
    // style, or null (they are then not read).
    const StrokeAttributeReader *getStrokeAttributeReader() const { return m_strokeAttributeReader.get(); }

    // Building a table. An entry replaces one of the same name.
    void registerHandler(const QString &name, std::shared_ptr<const TagHandler> handler);
    void registerRootHandler(const QString &name, std::shared_ptr<const TagHandler> handler);
    void registerAttributeParser(const QString &name, std::shared_ptr<const AttributeParser> parser);
    void registerStrokeAttributeReader(std::shared_ptr<const StrokeAttributeReader> reader);

    qsizetype handlerCount() const { return m_handlers.size(); }
    qsizetype attributeParserCount() const { return m_parsers.size(); }

private:
    QHash<QString, std::shared_ptr<const TagHandler>> m_handlers;
    QHash<QString, std::shared_ptr<const TagHandler>> m_rootHandlers;
    QHash<QString, std::shared_ptr<const AttributeParser>> m_parsers;
    std::shared_ptr<const StrokeAttributeReader> m_strokeAttributeReader;
};
