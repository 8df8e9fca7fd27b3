#pragma once

#include "notation/MarkupScanner.h"

// Text mode: one TEXT token of the longest run without "&", "\", "{", "}"
// and script groups (a "^" or "_" not followed by "{" is plain text).
class TextModeScanner : public MarkupScanner
{
public:
    Run scan(QStringView text, qsizetype from) const override;
};
