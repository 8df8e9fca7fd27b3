#pragma once

// Makes the application that glyph outlines, text layout and widgets need
// (the benchmark main makes none), offscreen unless QT_QPA_PLATFORM says
// otherwise. Calling it again does nothing more.
void ensureBenchApplication();
