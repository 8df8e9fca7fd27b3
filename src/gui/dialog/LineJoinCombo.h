#pragma once

#include "gui/dialog/StrokeConstantCombo.h"

// The line joins of a stroke: "JOIN_BEVEL", "JOIN_MITER", "JOIN_ROUND" for
// the stroke's bevel (2), miter (0) and round (1) joins; miter selected at
// first.
class LineJoinCombo : public StrokeConstantCombo
{
    Q_OBJECT

public:
    explicit LineJoinCombo(QWidget *parent = nullptr);
};
