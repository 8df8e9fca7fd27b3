#pragma once

#include "format/ReadValue.h"

class ReadContext;

// Makes (0, 0, 1, 1) the read's current view box for its lifetime, so that
// percentages read meanwhile become fractions, and puts the enclosing box
// back afterwards (or none, when there was none). The paint servers read
// their attributes and content under it.
class UnitViewBox
{
public:
    explicit UnitViewBox(ReadContext &context);
    ~UnitViewBox();
    UnitViewBox(const UnitViewBox &) = delete;
    UnitViewBox &operator=(const UnitViewBox &) = delete;

private:
    ReadContext &m_context;
    ReadValue m_saved;
};
