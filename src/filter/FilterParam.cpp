#include "filter/FilterParam.h"

FilterParam::~FilterParam() = default;
