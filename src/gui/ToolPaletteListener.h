#pragma once

class QAbstractButton;
class QString;

// Told of every click on a tool palette button (and of the palette's own
// choice of the edit tool): the tool key the button carries and the button.
class ToolPaletteListener
{
public:
    virtual ~ToolPaletteListener() = default;

    virtual void actionPerformed(const QString &toolKey, QAbstractButton *source) = 0;

protected:
    ToolPaletteListener() = default;
    ToolPaletteListener(const ToolPaletteListener &) = default;
    ToolPaletteListener &operator=(const ToolPaletteListener &) = default;
};
