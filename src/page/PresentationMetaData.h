#pragma once

#include <QList>
#include <QString>

#include <memory>

class PresentationMetaData;
using PresentationMetaDataPtr = std::shared_ptr<PresentationMetaData>;

// The metadata of a document: its title, an abstract and the authors. A
// presentation owns one record and shares it with its clones.
class PresentationMetaData
{
public:
    struct Author {
        QString name;
        QString title;
        QString organization;

        bool operator==(const Author &other) const = default;
    };

    // The title of a new document.
    static QString defaultTitle();

    PresentationMetaData();

    const QList<Author> &getAuthors() const { return m_authors; }
    void setAuthors(const QList<Author> &authors) { m_authors = authors; }
    const QString &getTitle() const { return m_title; }
    // Ignores a null text.
    void setTitle(const QString &title);
    const QString &getAbstractText() const { return m_abstractText; }
    // Ignores a null text.
    void setAbstractText(const QString &text);

private:
    QList<Author> m_authors;
    QString m_title;
    QString m_abstractText;
};
