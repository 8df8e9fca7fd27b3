#pragma once

#include "gui/configurer/PropertyEditor.h"

// The "Fill Edit" tab of shapes: the transform of a gradient or pattern
// fill. Its controls are not built yet; it keeps the shape it is loaded
// with, and the shape configurer enables it for the fills it can edit.
class PaintTransformEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static PaintTransformEditor *getInstance();

    explicit PaintTransformEditor(QWidget *parent = nullptr);
};
