#pragma once

// How exported SVG pages fit the viewer, for the whole process: the SVG
// export options dialog sets the values, the SVG writers read them, and the
// last choice is offered again at the next export. Safe from any thread.
class SvgExportOptions
{
public:
    SvgExportOptions() = delete;

    // Pages get a fixed width and height (initially true); otherwise they
    // adapt to the viewer's window.
    static bool isFixedSize();
    static void setFixedSize(bool fixedSize);
    // Pages that adapt to the window keep their aspect ratio (initially
    // false).
    static bool isUniformScaling();
    static void setUniformScaling(bool uniformScaling);
    // Every page gets its border rectangle; nothing changes this.
    static bool isPageBorder() { return true; }
};
