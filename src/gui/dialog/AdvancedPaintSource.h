#pragma once

#include "paint/PaintAgent.h"

#include <QColor>
#include <QWidget>

#include <memory>

class PaintParam;

// What the paint chooser dialog needs of its "Textures and patterns:" panel:
// the paint chosen there, the dialog's colour and opacity handed on to it,
// and new paints added by other commands (a pattern made of a selection).
// `advancePaintAgentChanged` tells that the current paint may have changed.
class AdvancedPaintSource : public QWidget
{
    Q_OBJECT

public:
    // The current paint; null when none is chosen.
    virtual PaintAgentPtr getCurrentPaint() const = 0;
    // The dialog's opacity and colour changed; an invalid colour is "no
    // paint".
    virtual void applyColor(float opacity, const QColor &color) = 0;
    // Adds a palette entry for the record and makes it current, without
    // sending `advancePaintAgentChanged`.
    virtual void addPaint(std::shared_ptr<const PaintParam> record) = 0;

signals:
    void advancePaintAgentChanged();

protected:
    explicit AdvancedPaintSource(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }
};
