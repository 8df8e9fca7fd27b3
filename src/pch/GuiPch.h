// Precompiled header of the widget library.
#pragma once
#include "CorePch.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QWidget>
