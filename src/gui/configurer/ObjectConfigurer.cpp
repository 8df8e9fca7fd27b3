/*
 * Gives panes empty defaults for release and the idle display.
 */
#include "gui/configurer/ObjectConfigurer.h"

void ObjectConfigurer::release() {}

void ObjectConfigurer::showIdle() {}
