#pragma once

class ElementRegistry;

// The text elements of the format in the standard tables: "xtext" with its
// children "text-content", "text-flow-path" and "text-flow-region", the SVG
// "text", and the value parser of "font-style" and "font-weight".
class TextFormatRegistration
{
public:
    TextFormatRegistration() = delete;
    static void registerEntries(ElementRegistry &registry);
};
