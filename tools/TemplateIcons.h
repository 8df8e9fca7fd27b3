#pragma once

#include <QImage>
#include <QString>

// The palette icons of the notation templates: a template laid out by a
// text element with short placeholders for its long words ("num" → "a",
// "base here" → "x", ...), painted through the element's own paint path and
// scaled down to fit a transparent 25 × 25 image with a 1-pixel margin.
class TemplateIcons
{
public:
    TemplateIcons() = delete;

    static constexpr int Size = 25;

    // The markup with its placeholder words made short.
    static QString shortened(const QString &markup);
    // The icon of the markup; a null image when it leaves no ink.
    static QImage draw(const QString &markup);
};
