#pragma once

#include "fileIO/PreparedSave.h"
#include "fileIO/ThemeEntry.h"
#include "page/PageBackground.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <mutex>

class SlideModel;

// Reads and writes design-theme files: project archives whose first page is
// the theme, with the entries in the order document, "manifest.xml",
// "iThumb.png", media. Keeps the backgrounds read, by canonical path; a
// path written or forgotten is read afresh next time. One instance, owned by
// the application owner; the cache may be used from any thread.
class ThemeFileWriter
{
public:
    static inline const QString SAVING_MESSAGE = QStringLiteral("Saving theme file in progress...");
    static inline const QString SAVED_MESSAGE = QStringLiteral("Theme successfully created... ");
    static constexpr int SHOWN_NAME_LENGTH = 32;
    static constexpr int THUMBNAIL_WIDTH = 100;
    static constexpr int THUMBNAIL_HEIGHT = 75;
    // Larger entries are not read.
    static constexpr qint64 MAX_THUMBNAIL_BYTES = qint64(8) * 1024 * 1024;
    static constexpr qint64 MAX_MANIFEST_BYTES = qint64(1024) * 1024;

    // --- Writing ------------------------------------------------------------

    // GUI thread: the theme page (a copy of page keeping only the elements
    // that meet the page, without transition) in a presentation of its own,
    // serialised with its thumbnail; shows the progress message.
    PreparedSave prepareThemeFile(const QString &file, const SlideModel &page) const;
    // Any thread: writes what was prepared, then copies it to libraryCopy
    // when that is not empty. Answers whether everything was written; the
    // file's cached background is dropped either way.
    bool writePrepared(const PreparedSave &save, const QString &libraryCopy);
    // Both in one (GUI thread).
    bool writeThemeFile(const QString &libraryCopy, const QString &file, const SlideModel &page);

    // --- Reading --------------------------------------------------------------

    // The background of the theme file's first page; none for a missing
    // file, a folder or a file that cannot be read. Cached by path.
    PageBackgroundPtr loadTheme(const QString &file);
    // A background entry's background, else loadTheme of the entry's file.
    PageBackgroundPtr getBackground(const ThemeEntry &entry);
    // renderThumbnail of a background entry, readThumbnail of a file entry.
    QImage getThumbnail(ThemeEntry &entry) const;
    // The file's "iThumb.png" (null without one, or when it cannot be
    // read); sets the entry's dimension from "manifest.xml" (invalid when it
    // tells none).
    static QImage readThumbnail(ThemeEntry &entry, const QString &file);
    // The background on a thumbnail of at most 100 x 75.
    static QImage renderThumbnail(PageBackground &background);
    // The dimension a manifest's text tells; invalid for none.
    static QSize parseManifestDimension(const QByteArray &manifest);
    // The thumbnail scale for a page of the size.
    static double thumbnailScale(const QSize &page);

    // Drops the file's cached background.
    void forget(const QString &file);

private:
    PageBackgroundPtr readTheme(const QString &file) const;

    mutable std::mutex m_mutex;
    QHash<QString, PageBackgroundPtr> m_cache;
};
