/*
 * Starts a document's metadata with a default title, and lets an empty text replace the title or
 * abstract while a null one changes nothing.
 */
#include "page/PresentationMetaData.h"

QString PresentationMetaData::defaultTitle()
{
    return QStringLiteral("A Stellarc Presentation");
}

PresentationMetaData::PresentationMetaData()
    : m_title(defaultTitle()), m_abstractText(QLatin1String(""))
{
}

void PresentationMetaData::setTitle(const QString &title)
{
    if (!title.isNull())
        m_title = title;
}

void PresentationMetaData::setAbstractText(const QString &text)
{
    if (!text.isNull())
        m_abstractText = text;
}
