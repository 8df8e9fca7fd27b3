#pragma once

#include <QString>

#include <memory>

class FilterDialog;
class QWidget;

// The editor dialogs of the primitive kinds: a closed table keyed by kind
// key (FilterParam::getKind). A name (an element name such as
// "feGaussianBlur", or a kind key) is resolved through
// FilterFactory::getGenerator; an unknown name, or a kind without a dialog
// of its own, answers none.
class FilterDialogFactory
{
public:
    FilterDialogFactory() = delete;

    // A new dialog of the kind, modal on owner.
    static std::unique_ptr<FilterDialog> openDialog(QWidget *owner, const QString &name);
    // True when openDialog would answer a dialog for name.
    static bool hasDialog(const QString &name);
};
