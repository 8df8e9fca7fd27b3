#pragma once

#include "paint/PaintAgent.h"

#include <QObject>

#include <functional>

// Where a pattern paint made from objects goes: it becomes the current fill
// of the general style editor and joins the paint chooser's paints. Each of
// the two installs its receiver with an owner; the receiver leaves with its
// owner. GUI thread only.
class PatternPaintOffer
{
public:
    using Receiver = std::function<void(const PaintAgentPtr &paint)>;

    PatternPaintOffer() = delete;

    // The general style editor's half: the paint becomes the current fill.
    // A later receiver replaces an earlier one; a null owner removes it.
    static void setCurrentFillReceiver(QObject *owner, Receiver receiver);
    // The paint chooser's half: the paint joins the chooser's paints.
    static void setPaintListReceiver(QObject *owner, Receiver receiver);
    // Whether a paint offered now reaches anyone.
    static bool isAvailable();
    // Hands the paint to the current fill, then to the paint list, each
    // when installed. False for a null paint or when neither is.
    static bool offer(const PaintAgentPtr &paint);
};
