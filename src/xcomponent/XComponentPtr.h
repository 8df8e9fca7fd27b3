#pragma once

#include <QList>

#include <memory>

// Elements are shared: pages, groups, undo records, the selection and the
// clipboard may all hold the same one. Identity is the pointer.
class XComponent;
using XComponentPtr = std::shared_ptr<XComponent>;
using XComponentList = QList<XComponentPtr>;
