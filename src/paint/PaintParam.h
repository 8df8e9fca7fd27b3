#pragma once

#include <QString>

// What an editor fills in to ask PaintAgentFactory for a paint object of one
// kind. The alpha is carried along but no paint uses it: opacity is given to
// fill and draw by the element.
class PaintParam
{
public:
    virtual ~PaintParam() = default;

    // The kind name of the paint this record describes.
    virtual QString getKind() const = 0;

    float getAlpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = alpha; }
    bool isAntiAliasing() const { return m_antiAliasing; }

protected:
    PaintParam() = default;
    PaintParam(const PaintParam &) = default;
    PaintParam &operator=(const PaintParam &) = default;

    void setAntiAliasing(bool antiAliasing) { m_antiAliasing = antiAliasing; }

private:
    float m_alpha = 1.0f;
    bool m_antiAliasing = true;
};
