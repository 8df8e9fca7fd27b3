#pragma once

#include <QString>

// A short text a tool asks the canvas to show at a point of the page.
struct CanvasNote
{
    QString text;
    float x = 0.0f;
    float y = 0.0f;
};
