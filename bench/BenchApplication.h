#pragma once

// The benchmark program makes its application in its own main (offscreen
// unless QT_QPA_PLATFORM says otherwise), before any case runs. Cases that
// need it (glyph outlines, text layout, widgets) call this to say so.
void ensureBenchApplication();
