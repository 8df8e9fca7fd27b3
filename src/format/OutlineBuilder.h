#pragma once

#include "util/GeneralPath.h"
#include "xcomponent/ShapeOrigin.h"

#include <QString>

#include <optional>

class PropertyMap;

// The outline of a path or shape element from its property map: "d" holds
// a GeneralPath (path data, polylines, polygons) or the ShapeOrigin of a
// basic shape; "fill-rule" sets the winding rule of a general path; the
// SubOutline records under "appendPath.list" are combined with it into an
// area (which forgets what built "d").
class OutlineBuilder
{
public:
    OutlineBuilder() = delete;

    static inline const QString OUTLINE_KEY = QStringLiteral("d");
    static inline const QString FILL_RULE_KEY = QStringLiteral("fill-rule");
    static inline const QString APPEND_LIST_KEY = QStringLiteral("appendPath.list");

    struct Outline {
        GeneralPath path;
        ShapeOrigin origin;
    };

    // Nothing when the map holds neither an outline nor a record: the
    // element then gives nothing.
    static std::optional<Outline> build(const PropertyMap &properties);
};
