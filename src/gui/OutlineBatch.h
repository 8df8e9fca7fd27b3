#pragma once

#include "gui/CanvasOverlay.h"

// Holds the outline changes of an overlay together while it lives, so that
// they repaint at its end and only where they differ (see
// CanvasOverlay::beginOutlineBatch). For one step of a rubber band.
class OutlineBatch
{
public:
    explicit OutlineBatch(CanvasOverlay &overlay) : m_overlay(overlay) { m_overlay.beginOutlineBatch(); }
    ~OutlineBatch() { m_overlay.endOutlineBatch(); }
    OutlineBatch(const OutlineBatch &) = delete;
    OutlineBatch &operator=(const OutlineBatch &) = delete;

private:
    CanvasOverlay &m_overlay;
};
