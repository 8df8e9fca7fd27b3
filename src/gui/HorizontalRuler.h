#pragma once

#include "gui/Ruler.h"

// The ruler above the canvas, 17 pixels high, along the page's x axis.
class HorizontalRuler : public Ruler
{
public:
    explicit HorizontalRuler(QWidget *parent = nullptr);

    void refreshFromCanvas() override;
    void rebuildTicks() override;
};
