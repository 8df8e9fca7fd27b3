#pragma once

#include "util/TextFont.h"

#include <QStringList>

// The state of one notation layout: the font that runs without a font of
// their own are laid out in, and the paragraphs the parse produced. Every
// layout makes its own context, so texts may be laid out on several threads
// at once.
class NotationLayoutContext
{
public:
    NotationLayoutContext() = default;
    explicit NotationLayoutContext(const TextFont &font)
        : m_font(font)
    {
    }

    const TextFont &getFont() const { return m_font; }
    void setFont(const TextFont &font) { m_font = font; }

    const QStringList &getParagraphs() const { return m_paragraphs; }
    void setParagraphs(const QStringList &paragraphs) { m_paragraphs = paragraphs; }

private:
    TextFont m_font;
    QStringList m_paragraphs;
};
