#pragma once

#include "gui/ShellThemeFontSet.h"

#include <QColor>
#include <QPalette>

// The look of the main window: the Fusion style with the shell's colours
// and fonts. The colours are the theme's three primaries (blue-greys) and
// three secondaries (warm greys).
class ShellMetalTheme
{
public:
    explicit ShellMetalTheme(const ShellThemeFontSet &fontSet);

    // The colour of the desktop behind everything; the main window's
    // message bar draws its border in it.
    static QColor desktopBackground();

    static QColor primary1() { return QColor(112, 128, 144); }
    static QColor primary2() { return QColor(172, 192, 224); }
    // primary1 brightened by dividing each channel by 0.7.
    static QColor primary3() { return QColor(160, 182, 205); }
    static QColor secondary1() { return QColor(102, 102, 102); }
    static QColor secondary2() { return QColor(176, 176, 152); }
    static QColor secondary3() { return QColor(240, 240, 226); }

    QPalette palette() const;
    const ShellThemeFontSet &getFontSet() const { return m_fontSet; }

    // Fusion, the palette, the application font and the menu and tool-tip
    // fonts. Returns false when the style cannot be made; the palette and
    // fonts are set all the same.
    bool install() const;

private:
    ShellThemeFontSet m_fontSet;
};
