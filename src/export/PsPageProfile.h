#pragma once

// What the first pass over a page found: whether anything on it needs
// alpha or another composition than source over (the page is then written
// as one raster), and whether its vectors need LanguageLevel 3 (shadings,
// masked images).
struct PsPageProfile {
    bool translucent = false;
    bool needsLevel3 = false;
};
