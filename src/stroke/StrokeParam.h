#pragma once

#include <QString>

// What an editor fills in to ask StrokeFactory for a stroke of one kind.
class StrokeParam
{
public:
    virtual ~StrokeParam() = default;

    // The kind name of the stroke this record describes.
    virtual QString getKind() const = 0;

protected:
    StrokeParam() = default;
    StrokeParam(const StrokeParam &) = default;
    StrokeParam &operator=(const StrokeParam &) = default;
};
