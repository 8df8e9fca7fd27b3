#pragma once

#include "gui/Ruler.h"

// The ruler left of the canvas, 17 pixels wide, along the page's y axis.
class VerticalRuler : public Ruler
{
public:
    explicit VerticalRuler(QWidget *parent = nullptr);

    void refreshFromCanvas() override;
    void rebuildTicks() override;
};
