#include "notation/RadicalSign.h"

RadicalSign::RadicalSign()
{
    setGlyphFont(TextFont(QStringLiteral("Lucida Sans"), false, false, 12.0f));
}
