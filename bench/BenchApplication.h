#pragma once

// Makes the GUI application that glyph outlines and text layout need (the
// benchmark main makes none), offscreen unless QT_QPA_PLATFORM says
// otherwise. Calling it again does nothing more.
void ensureBenchApplication();
