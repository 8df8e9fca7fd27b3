#include "format/ZdqFragmentReader.h"

#include "format/DocumentNamespaces.h"

QString ZdqFragmentReader::wrap(const QString &fragment)
{
    if (fragment.startsWith(QStringLiteral("<?xml")))
        return fragment;
    return QStringLiteral("<?xml version=\"1.0\" ?>") + QStringLiteral("<zdq ")
           + QStringLiteral("xmlns=\"%1\" ").arg(DocumentNamespaces::SVG)
           + QStringLiteral("xmlns:xlink=\"%1\" ").arg(DocumentNamespaces::XLINK)
           + QStringLiteral("xmlns:a=\"%1\" ").arg(DocumentNamespaces::EXTENSIONS)
           + QStringLiteral("xmlns:zdq=\"%1\" ").arg(DocumentNamespaces::ZDQ) + u'>' + fragment
           + QStringLiteral("</zdq>");
}
