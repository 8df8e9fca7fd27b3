#pragma once

#include <QString>

// Maps a family name from a document to an installed family, the same way on
// every machine that has the fonts the project installs:
//  1. a logical or display name of the font-name bundle ("Serif", "Dialog",
//     "monospaced" ...) stands for the family the bundle gives, which is then
//     resolved by the steps below;
//  2. an installed family is taken as it is;
//  3. a fixed table of metric-compatible families ("Times New Roman" ->
//     "Liberation Serif", "Arial" and "Helvetica" -> "Liberation Sans",
//     "Courier New" and "Courier" -> "Liberation Mono");
//  4. anything else falls back to "Dialog", as the platform does for an
//     unknown family.
// Every lookup ignores case. Logical names come first because fontconfig
// lists aliases such as "Serif" among the installed families, and those
// differ between machines. Safe from any thread; answers are kept.
class FontResolver
{
public:
    FontResolver() = delete;

    static QString resolveFamily(const QString &family);

    // The family that stands in for an unknown one.
    static QString fallbackFamily();
};
