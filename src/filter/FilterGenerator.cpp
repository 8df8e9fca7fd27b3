/*
 * Defines the abstract generator's virtual destructor out of line, once.
 */
#include "filter/FilterGenerator.h"

FilterGenerator::~FilterGenerator() = default;
