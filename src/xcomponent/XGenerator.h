#pragma once

#include "paint/PaintAgent.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/XComponentPtr.h"

#include <QString>

#include <memory>

// The generator of one element kind, found by the kind's type name
// ("GeomShape", "Group", "Text", "TextArt", "Image"). The cutting routines,
// the tools and the readers make new, empty elements through it; reading a
// kind's objects of the older dialect is its XGeneratorReader's.
//
// The registry is a closed table: it holds the generators the program
// registers in code, and a type name read from a file only ever looks one of
// them up; an unknown name finds nothing.
class XGenerator
{
public:
    XGenerator() = default;
    XGenerator(const XGenerator &) = delete;
    XGenerator &operator=(const XGenerator &) = delete;
    virtual ~XGenerator();

    // The type name of the elements this generator makes.
    virtual QString getTypeName() const = 0;

    // A new, empty element of the kind.
    virtual XComponentPtr create() const = 0;

    // A new, empty element of the kind with a style record of the older
    // dialect: outline paint, fill paint and line style. Here: create()
    // with the three set as the element's applyStyle sets them.
    virtual XComponentPtr createStyled(const PaintAgentPtr &strokePaint, const PaintAgentPtr &fillPaint,
                                       const GenericStrokePtr &lineStyle) const;

    // The generator registered under typeName, or null.
    static std::shared_ptr<XGenerator> getGenerator(const QString &typeName);

    // A new empty element made by the generator of typeName, or null when
    // no generator is registered under that name.
    static XComponentPtr findGenerator(const QString &typeName);

    // Enters a generator under its own type name, replacing the one
    // registered there before, which is returned (null when there was none).
    // A null generator is ignored.
    static std::shared_ptr<XGenerator> registerGenerator(std::shared_ptr<XGenerator> generator);

    // Removes the generator of typeName and returns it (null when none).
    static std::shared_ptr<XGenerator> removeGenerator(const QString &typeName);
};

using XGeneratorPtr = std::shared_ptr<XGenerator>;
