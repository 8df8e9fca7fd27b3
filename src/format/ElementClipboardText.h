#pragma once

#include <QString>

class QMimeData;

// Reads back the text form of XComponentTransferable from clipboard
// contents: the element's document-format text, as UTF-8 bytes under the
// program's own MIME type.
class ElementClipboardText
{
public:
    ElementClipboardText() = delete;

    enum class Status {
        // The contents carry nothing under the program's MIME type.
        None,
        Read,
        // The bytes there are not UTF-8.
        Unreadable,
    };

    struct Reading
    {
        Status status = Status::None;
        QString text;
    };

    static Reading read(const QMimeData &contents);
};
