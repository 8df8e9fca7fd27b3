#pragma once

class DefinitionWriters;
class ElementRegistry;

// The colours and paint definitions in the standard tables: the "solidColor",
// "gradient", "linearGradient" and "radialGradient" elements (their "stop"
// children are read by their own handler), the colour value of "bgcolor",
// "background-fill" and "stop-color", and the paint value of "fill",
// "stroke" and "page-border-paint"; and the writer of paint definitions.
class PaintFormatRegistration
{
public:
    PaintFormatRegistration() = delete;

    static void registerEntries(ElementRegistry &registry);
    static void registerWriters(DefinitionWriters &writers);
};
