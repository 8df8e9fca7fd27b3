#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QString>

class WrittenMap;
class XmlSerializer;

// The definition of an element's clip: a "clipPath" under clipId holding
// one "path" whose "d" is the clip outline (with fill-rule "evenodd" for an
// even-odd outline). Written once per output.
class ClipPathWriter
{
public:
    ClipPathWriter() = delete;

    static void write(const XComponentPtr &element, const QString &clipId, WrittenMap &written,
                      XmlSerializer &out);
};
