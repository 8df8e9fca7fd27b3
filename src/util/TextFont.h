#pragma once

#include <QString>
#include <QtGlobal>

// A font as the document keeps it: the family as it was named (resolved to an
// installed family only when measuring or drawing), bold, italic and a size
// that may be fractional. The model never holds a QFont: a QFont rounds pixel
// sizes to whole pixels.
class TextFont
{
public:
    // The size range a document keeps, in points: the reader clamps a
    // stored size into it, the editors refuse sizes outside it.
    static constexpr float SMALLEST_SIZE = 1.0f;
    static constexpr float LARGEST_SIZE = 10000.0f;

    TextFont() = default;
    TextFont(const QString &family, bool bold, bool italic, float size);

    const QString &family() const { return m_family; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    float size() const { return m_size; }

    // The same family and style at another size.
    TextFont withSize(float size) const;

    friend bool operator==(const TextFont &a, const TextFont &b) = default;

private:
    QString m_family;
    bool m_bold = false;
    bool m_italic = false;
    float m_size = 0.0f;
};

size_t qHash(const TextFont &font, size_t seed = 0);
