#pragma once

#include <QString>

class PresentationModel;
class QWidget;

// The check of an identifier the user typed for an element or a page: it
// must hold only letters, digits and "_", and no page, element, paint or
// filter of the document may use it. A refused identifier is told in a
// message over the owner.
class IdEntryCheck
{
public:
    static inline const QString INVALID_MESSAGE =
        QStringLiteral("Invalid ID. A valid ID can only have symbols from [0-9], [a-z], [A-Z] and _");
    static inline const QString USED_MESSAGE = QStringLiteral("This ID has been assigned. Please try a new one.");

    IdEntryCheck() = delete;

    // True when the identifier may be given; otherwise the first rule it
    // breaks is told (INVALID_MESSAGE, else USED_MESSAGE) and false is
    // answered. Without a document only the characters are checked. The
    // empty text passes the character rule: callers decide it first.
    static bool accepts(QWidget *owner, const PresentationModel *document, const QString &id);
};
