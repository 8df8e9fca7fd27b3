#pragma once

// The "edit-control" flags of an element: locked, lazy area, shown.
struct EditControlValue
{
    bool lock = false;
    bool lazyArea = false;
    bool shown = true;

    bool operator==(const EditControlValue &) const = default;
};
