/*
 * Holds the descriptive texts of a library file, normalizes them in the setters and renders them
 * as XML or as a readable summary.
 */
#include "fileIO/LibraryDescriptor.h"

#include "util/BlankTrim.h"

#include <QFileInfo>

LibraryDescriptor::LibraryDescriptor(const QString &file) : m_file(file) {}

// A null text replaces the default with an empty one, whereas setAuthor ignores null.
void LibraryDescriptor::setDescription(const QString &description)
{
    m_description = description.isNull() ? QString() : description.toLower();
}

void LibraryDescriptor::setCategory(const QString &category)
{
    // Trimming comes before the empty test, so a category of blanks also keeps the old value.
    const QString value = BlankTrim::trim(category).toLower();
    if (!value.isEmpty())
        m_category = value;
}

void LibraryDescriptor::setAuthor(const QString &author)
{
    if (!author.isNull())
        m_author = author;
}

QString LibraryDescriptor::toXml() const
{
    return QStringLiteral("<?xml version=\"1.0\" ?> \n<library-desc>\n<description> ") + m_description.toHtmlEscaped()
           + QStringLiteral("</description> \n<category> ") + m_category.toHtmlEscaped()
           + QStringLiteral("</category> \n<author> ") + m_author.toHtmlEscaped()
           + QStringLiteral("</author> \n</library-desc>");
}

QString LibraryDescriptor::getSummary() const
{
    const QString name = QFileInfo(m_file).fileName();
    // Only the last dot counts: "shapes.v2.zdqa" gives "shapes.v2", and a name without a dot is
    // kept whole.
    const qsizetype dot = name.lastIndexOf(u'.');
    return QStringLiteral("Name: ") + (dot < 0 ? name : name.left(dot)) + QStringLiteral(";\nCategory: ") + m_category
           + QStringLiteral(";\nDescription: ") + m_description + QStringLiteral(";\nAuthor: ") + m_author;
}
