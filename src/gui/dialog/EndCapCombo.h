#pragma once

#include "gui/dialog/StrokeConstantCombo.h"

// The end caps of a stroke: "CAP_BUTT", "CAP_SQUARE", "CAP_ROUND" for the
// stroke's butt (0), square (2) and round (1) caps; butt selected at first.
class EndCapCombo : public StrokeConstantCombo
{
    Q_OBJECT

public:
    explicit EndCapCombo(QWidget *parent = nullptr);
};
