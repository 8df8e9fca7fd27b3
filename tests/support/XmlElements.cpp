#include "support/XmlElements.h"

#include <QXmlStreamReader>

namespace testsupport {

QList<XmlElement> elementsOf(const QString &text)
{
    QList<XmlElement> elements;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        XmlElement element;
        element.name = reader.qualifiedName().toString();
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            element.attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
        elements.append(element);
    }
    if (reader.hasError())
        return {};
    return elements;
}

QList<XmlElement> elementsNamed(const QString &text, const QString &name)
{
    QList<XmlElement> named;
    for (const XmlElement &element : elementsOf(text)) {
        if (element.name == name)
            named.append(element);
    }
    return named;
}

} // namespace testsupport
