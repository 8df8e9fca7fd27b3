#pragma once

#include <QString>

#include <memory>

// What a library element file says about itself: a description (kept in
// lower case), a category (trimmed, lower case), an author, and the library
// file it describes.
class LibraryDescriptor
{
public:
    static inline const QString DEFAULT_DESCRIPTION = QStringLiteral("N/A");
    static inline const QString DEFAULT_CATEGORY = QStringLiteral("misc");
    static inline const QString DEFAULT_AUTHOR = QStringLiteral("N/A");

    explicit LibraryDescriptor(const QString &file);

    const QString &getDescription() const { return m_description; }
    // Stored in lower case; a null text stores none.
    void setDescription(const QString &description);
    const QString &getCategory() const { return m_category; }
    // Stored trimmed and in lower case; an empty result keeps the old value.
    void setCategory(const QString &category);
    const QString &getAuthor() const { return m_author; }
    // A null text keeps the old value.
    void setAuthor(const QString &author);
    const QString &getFile() const { return m_file; }

    // The "descriptor.xml" text of a library file, its three values
    // XML-escaped.
    QString toXml() const;

    // "Name: " + the file's name up to its last dot, then the category,
    // description and author, each on a line of its own, ";" between them.
    QString getSummary() const;

private:
    QString m_description = DEFAULT_DESCRIPTION;
    QString m_category = DEFAULT_CATEGORY;
    QString m_author = DEFAULT_AUTHOR;
    QString m_file;
};

using LibraryDescriptorPtr = std::shared_ptr<LibraryDescriptor>;
