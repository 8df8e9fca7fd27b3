#pragma once

#include "gui/dialog/AdvancedPaintSource.h"

// The panel of textures and patterns while the program has none to offer:
// it never has a current paint, so the dialog's texture button stays off.
class EmptyAdvancedPaintSource final : public AdvancedPaintSource
{
    Q_OBJECT

public:
    explicit EmptyAdvancedPaintSource(QWidget *parent = nullptr);

    PaintAgentPtr getCurrentPaint() const override { return nullptr; }
    void applyColor(float, const QColor &) override {}
    void addPaint(std::shared_ptr<const PaintParam>) override {}
};
