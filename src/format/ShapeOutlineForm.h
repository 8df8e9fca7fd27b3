#pragma once

#include <QList>
#include <QPair>
#include <QString>

class XComponent;

// How the writer writes a shape's outline: the element of its kind and that
// kind's attributes in order. A shape whose outline a basic shape built is
// written as that shape ("xrect" with x, y, width, height and, rounded, rx
// and ry; "xellipse" with cx, cy, rx, ry; "xline" with x1, y1, x2, y2;
// "xarc" with type, cx, cy, rx, ry, angle-start, angle-extent); any other
// outline as "xshape" with its path data under "d" and fill-rule="evenodd"
// for the even-odd rule. Numbers are floats in shortest form.
class ShapeOutlineForm
{
public:
    using Attribute = QPair<QString, QString>;

    // The form of a shape element; an element of another class is written
    // by its outline's path data.
    static ShapeOutlineForm of(const XComponent &shape);
    // Its element name alone.
    static QString elementNameOf(const XComponent &shape);

    const QString &elementName() const { return m_elementName; }
    const QList<Attribute> &attributes() const { return m_attributes; }

private:
    ShapeOutlineForm() = default;
    void add(const char *name, float value);
    void add(const char *name, const QString &value);

    QString m_elementName;
    QList<Attribute> m_attributes;
};
