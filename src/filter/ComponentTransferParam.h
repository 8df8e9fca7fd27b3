#pragma once

#include "filter/FilterParam.h"
#include "filter/TransferFunction.h"

// A component transfer primitive: one transfer function for each of red,
// green, blue and alpha, applied to straight colour.
class ComponentTransferParam : public FilterParam
{
public:
    // The identity in all four channels.
    ComponentTransferParam();
    ComponentTransferParam(const TransferFunction &red, const TransferFunction &green, const TransferFunction &blue,
                           const TransferFunction &alpha);

    QString getKind() const override;
    bool isTranslationInvariant() const override;

    TransferFunction getRed() const { return m_red; }
    TransferFunction getGreen() const { return m_green; }
    TransferFunction getBlue() const { return m_blue; }
    TransferFunction getAlpha() const { return m_alpha; }
    void setRed(const TransferFunction &function) { m_red = function; }
    void setGreen(const TransferFunction &function) { m_green = function; }
    void setBlue(const TransferFunction &function) { m_blue = function; }
    void setAlpha(const TransferFunction &function) { m_alpha = function; }

    // True when all four functions are the identity.
    bool isIdentity() const;

private:
    TransferFunction m_red;
    TransferFunction m_green;
    TransferFunction m_blue;
    TransferFunction m_alpha;
};
