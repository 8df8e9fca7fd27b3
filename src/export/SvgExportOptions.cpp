/*
 * Holds two independent process-wide flags as atomics, so that one thread can set them while
 * another reads them, without a lock.
 */
#include "export/SvgExportOptions.h"

#include <atomic>

namespace {

std::atomic<bool> fixedSize{true};
std::atomic<bool> uniformScaling{false};

} // namespace

bool SvgExportOptions::isFixedSize()
{
    return fixedSize.load();
}

void SvgExportOptions::setFixedSize(bool value)
{
    fixedSize.store(value);
}

bool SvgExportOptions::isUniformScaling()
{
    return uniformScaling.load();
}

void SvgExportOptions::setUniformScaling(bool value)
{
    uniformScaling.store(value);
}
