#pragma once

#include "fileIO/ChooserFileFilter.h"

#include <QString>

// A chooser filter of one extension: it takes folders and the files whose
// name ends in "." + extension (ignoring case); its description is the
// given one + " (." + extension + ")".
class ExtensionFileFilter : public ChooserFileFilter
{
public:
    ExtensionFileFilter(const QString &extension, const QString &description);

    bool accept(const QString &file) const override;
    const QString &getExtension() const { return m_extension; }

private:
    QString m_extension;
};
