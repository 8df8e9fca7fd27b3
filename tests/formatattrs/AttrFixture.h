#pragma once

// A small vocabulary over the common attributes, read over a table of the
// tests' own:
//   zdq       root: a presentation of one page of its elements
//   testobj   a test element (a rectangle of "width" by "height", 10 by 10
//             by default) that takes the common attributes and keeps its
//             property map
//   g         a group of test elements that takes the common attributes
//   filter    a filter definition under its id with "count" primitives
//   appendFilter
//             an element's own filter with "count" primitives
//   paint     a colour paint of "color" under its id
//   tooltip, desc
//             their text
// and a stroke attribute reader that makes a line style of "stroke-width".
// with the standard value parsers of the common attributes, and toy parsers
// for "fill"/"stroke" ("none", a colour name, "url(#id)" for a paint read
// before or a placeholder resolved after the read) and "background-fill"
// (a colour name).

#include "util/WarningCollector.h"
#include "format/DefinitionWriters.h"
#include "format/ElementRegistry.h"
#include "format/PropertyMap.h"
#include "format/ReadContext.h"
#include "format/WrittenMap.h"
#include "format/XObjectWriter.h"
#include "page/PresentationModel.h"
#include "xcomponent/XComponent.h"

#include <QString>

#include <memory>

class TestElement : public XComponent
{
public:
    TestElement();

    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    GeneralPath getShape() const override { return shape; }
    QString getTypeName() const override { return QStringLiteral("GeomShape"); }
    void paintContent(QPainter &, bool) override {}
    void setShape(const GeneralPath &newShape) override { shape = newShape; }
    GeneralPathD updateShape() override;
    void updateFilterResult() override { ++filterRefreshes; }

    PropertyMap properties;
    int filterRefreshes = 0;

private:
    GeneralPath shape;
};

const ElementRegistry &testRegistry();

// One read over the test table with a collector of its own.
class TestReader
{
public:
    TestReader();

    // Parses xml; a text without "<zdq" is wrapped in <zdq>...</zdq>.
    PresentationModelPtr read(const QString &xml);
    // The elements of the page read last.
    XComponentList elements() const;
    std::shared_ptr<TestElement> element(int index) const;
    QString warningText() const { return warnings.getText(); }

    WarningCollector warnings;
    ReadContext context;
    QString reason;
    PresentationModelPtr deck;
};

// Writes a test element as "testobj" with the attribute own="1" and no
// content.
class TestWriter : public XObjectWriter
{
public:
    void writeContent(const XComponentPtr &, WrittenMap &, XmlSerializer &) const override {}
    void writeAttributes(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const override;
    QString elementName(const XComponent &) const override { return QStringLiteral("testobj"); }
};

// Definition writers that write colour paints as <solidColor id=... color-value=.../>
// and clip paths as <clipPath id=.../>.
const DefinitionWriters &testWriters();

// The attribute names of the element started by the first start tag of xml
// named name, in document order.
QStringList attributeNamesOf(const QString &xml, const QString &name);
