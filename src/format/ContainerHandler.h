#pragma once

#include "format/ElementHandler.h"

// The base of the handlers that collect drawable children, pages and
// appended filters in lists: elements under "xobject.list", pages under
// "document.page.list", "appendFilter" children under "filter".
class ContainerHandler : public ElementHandler
{
public:
    static inline const QString OBJECT_LIST_KEY = QStringLiteral("xobject.list");
    static inline const QString PAGE_LIST_KEY = QStringLiteral("document.page.list");
    static inline const QString FILTER_KEY = QStringLiteral("filter");

    // From the fixed table of child names; a null text for other names.
    QString getListKey(const QString &childName) const override;
};
