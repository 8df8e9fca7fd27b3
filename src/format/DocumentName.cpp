#include "format/DocumentName.h"

#include "util/NumberParser.h"

#include <QFileInfo>
#include <QUrl>

DocumentName DocumentName::parse(const QString &name)
{
    DocumentName result;
    result.m_text = NumberParser::trim(name).toString();
    const QString &text = result.m_text;
    if (text.startsWith(QStringLiteral("http:")) || text.startsWith(QStringLiteral("https:"))) {
        result.m_network = true;
        const qsizetype slash = text.lastIndexOf(u'/');
        result.m_base = slash >= 0 ? text.left(slash) : QString();
        return result;
    }
    if (text.startsWith(QStringLiteral("file:")))
        result.m_localPath = QUrl(text).toLocalFile();
    else
        result.m_localPath = text;
    // absolutePath makes a relative name's folder absolute, using the current directory.
    if (!result.m_localPath.isEmpty())
        result.m_base = QFileInfo(result.m_localPath).absolutePath();
    return result;
}
