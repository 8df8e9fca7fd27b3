#pragma once

#include "page/PageBackground.h"

#include <QSize>
#include <QString>

#include <memory>

// One design theme of the theme list: a theme file (by its path), or a
// background taken from an open document. The dimension of a background
// entry is the background's own; a file entry keeps the one read from its
// manifest (invalid until then, or when it has none).
class ThemeEntry
{
public:
    static std::shared_ptr<ThemeEntry> forFile(const QString &file);
    static std::shared_ptr<ThemeEntry> forBackground(const PageBackgroundPtr &background);

    bool isFile() const { return !m_background; }
    // The theme file; empty for a background entry.
    const QString &getFile() const { return m_file; }
    // The background of a background entry; null for a file entry.
    const PageBackgroundPtr &getBackground() const { return m_background; }

    QSize getDimension() const;
    void setDimension(const QSize &dimension) { m_dimension = dimension; }

private:
    ThemeEntry() = default;

    QString m_file;
    PageBackgroundPtr m_background;
    QSize m_dimension;
};

using ThemeEntryPtr = std::shared_ptr<ThemeEntry>;
