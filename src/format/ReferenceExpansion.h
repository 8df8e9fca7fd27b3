#pragma once

#include <QString>
#include <QtGlobal>

class ReadContext;

// How many elements a reference to an element of the read makes once every
// reference inside the referenced element is copied as well, counted up to
// a cap (references that close a cycle count nothing). Lets a reference
// whose copies would exceed the read's element limit fail before anything
// is copied.
class ReferenceExpansion
{
public:
    ReferenceExpansion() = delete;

    // At most cap.
    static qint64 elementCount(ReadContext &context, const QString &referenceId, qint64 cap);
};
