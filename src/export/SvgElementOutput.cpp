/*
 * Defines the interface's virtual destructor once, outside the header.
 */
#include "export/SvgElementOutput.h"

SvgElementOutput::~SvgElementOutput() = default;
