#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace testsupport {

// One element of a written text: its qualified name and attributes
// (qualified names, "xlink:href"), in document order.
struct XmlElement
{
    QString name;
    QMap<QString, QString> attributes;

    QString operator[](const QString &attribute) const { return attributes.value(attribute); }
    bool has(const QString &attribute) const { return attributes.contains(attribute); }
};

// The elements of text; empty when it is not well-formed.
QList<XmlElement> elementsOf(const QString &text);
// The elements of that name.
QList<XmlElement> elementsNamed(const QString &text, const QString &name);

} // namespace testsupport
