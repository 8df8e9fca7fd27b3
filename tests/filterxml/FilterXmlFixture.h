#pragma once

// Reading and writing filters over the standard tables: a filter element
// read on its own, a small document of test elements ("zdq" root, "testobj"
// elements taking the common attributes and "appendFilter" children), and a
// filter written to text.

#include "util/WarningCollector.h"
#include "filter/FilterDefinition.h"
#include "format/ElementRegistry.h"
#include "format/ReadContext.h"
#include "format/XObjectWriter.h"
#include "page/PresentationModel.h"
#include "xcomponent/XComponent.h"

#include <QString>

class FilterTestElement : public XComponent
{
public:
    FilterTestElement();
    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    GeneralPath getShape() const override { return shape; }
    QString getTypeName() const override { return QStringLiteral("GeomShape"); }
    void paintContent(QPainter &, bool) override {}
    void setShape(const GeneralPath &newShape) override { shape = newShape; }
    GeneralPathD updateShape() override;
    void updateFilterResult() override {}

private:
    GeneralPath shape;
};

// Writes a FilterTestElement as "testobj" with the common attributes.
class FilterTestElementWriter : public XObjectWriter
{
public:
    void writeContent(const XComponentPtr &, WrittenMap &, XmlSerializer &) const override {}
    void writeAttributes(const XComponentPtr &, WrittenMap &, XmlSerializer &) const override {}
    QString elementName(const XComponent &) const override { return QStringLiteral("testobj"); }
};

// The standard tables with a "zdq" root, "define" and "testobj" added.
const ElementRegistry &filterTestRegistry();

class FilterReader
{
public:
    FilterReader();
    // Reads a document: xml is wrapped in <zdq>...</zdq>.
    PresentationModelPtr read(const QString &xml);
    // Reads one element (a "filter" or a primitive) through its handler.
    ReadValue readElement(const QString &xml);
    // The elements of the page read last.
    XComponentList elements() const;
    int warningCount() const;

    WarningCollector warnings;
    ReadContext context;
    PresentationModelPtr deck;
    QString reason;
};

// filter written through the standard definition writers into a fresh output.
QString writeFilterText(const FilterDefinitionPtr &filter);
