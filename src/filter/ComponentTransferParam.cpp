/*
 * Holds the four transfer functions of a component transfer primitive and answers what a caller
 * asks about them. Each output pixel depends only on the same input pixel, hence the constant
 * answer on translation.
 */
#include "filter/ComponentTransferParam.h"

ComponentTransferParam::ComponentTransferParam() = default;

ComponentTransferParam::ComponentTransferParam(const TransferFunction &red, const TransferFunction &green,
                                               const TransferFunction &blue, const TransferFunction &alpha)
    : m_red(red), m_green(green), m_blue(blue), m_alpha(alpha)
{
}

QString ComponentTransferParam::getKind() const
{
    return QStringLiteral("filterByComponentTransfer");
}

bool ComponentTransferParam::isTranslationInvariant() const
{
    return true;
}

bool ComponentTransferParam::isIdentity() const
{
    // One channel that changes values is enough for false, alpha included.
    return m_red.isIdentity() && m_green.isIdentity() && m_blue.isIdentity() && m_alpha.isIdentity();
}
