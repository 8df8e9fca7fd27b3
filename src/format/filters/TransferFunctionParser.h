#pragma once

#include "filter/TransferFunction.h"

#include <QString>

#include <optional>

class ReadContext;
class XmlPullParser;
class XmlSerializer;

// One transfer-function element of a component transfer ("feFuncR",
// "feFuncG", "feFuncB", "feFuncA"), read and written.
class TransferFunctionParser
{
public:
    TransferFunctionParser() = delete;

    // The element elementName with "type" and the function's numbers as
    // float texts: "slope", "intercept" (linear); "amplitude", "exponent",
    // "offset" (gamma); "tableValues", each value followed by one blank, "0.0
    // 1.0 " for a table without values (table, discrete).
    static void write(const QString &elementName, const TransferFunction &function, XmlSerializer &out);
    // The function of the element at whose start tag the parser stands, by
    // its "type": identity, linear (slope 1, intercept 0 when missing or
    // empty), gamma (amplitude 1, exponent 1, offset 0), table or discrete
    // ("tableValues" split at blanks, commas, tabs and line ends). nullopt
    // for another type and for a table without values. A number that does
    // not parse keeps its default with a warning. The parser stays where it
    // is.
    static std::optional<TransferFunction> read(ReadContext &context, const XmlPullParser &parser);
};
