#include "format/XImageWriter.h"

#include "fileIO/DocumentArchiveIO.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "xcomponent/XImage.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

// The local file a reference names, or a null text.
QString localFile(const QString &reference)
{
    if (reference.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        return QUrl(reference).toLocalFile();
    return reference;
}

} // namespace

const XImageWriter &XImageWriter::getInstance()
{
    static const XImageWriter instance;
    return instance;
}

QString XImageWriter::bareFileName(const QString &reference)
{
    const qsizetype separator = std::max(reference.lastIndexOf(u'/'), reference.lastIndexOf(u'\\'));
    return reference.mid(separator + 1);
}

void XImageWriter::writeContent(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const
{
    Q_UNUSED(object);
    Q_UNUSED(written);
    Q_UNUSED(out);
}

void XImageWriter::writeAttributes(const XComponentPtr &object, WrittenMap &written, XmlSerializer &out) const
{
    const auto image = std::dynamic_pointer_cast<XImage>(object);
    if (!image)
        return;
    const QString reference = image->getImageRef();
    if (reference.isEmpty())
        return;
    const QString file = localFile(reference);
    const QFileInfo info(file);
    // A file that is missing or does not decode travels with no document:
    // its reference is kept as it stands, so that the image finds the file
    // once it is back.
    QString name = reference;
    if (!file.isEmpty() && info.isFile() && image->getImage()) {
        const QString path = QDir::cleanPath(info.absoluteFilePath());
        written.addMediaFile(path);
        name = bareFileName(reference);
        // A save stores the file beside the document under a name of its
        // own (two files of one name from two folders get two names).
        if (written.hasOption(WrittenMap::REGISTER_COMPONENTS_KEY))
            name = DocumentArchiveIO::addComponentFile(path);
    }
    out.attribute(SOURCE_FILE, name);
}

QString XImageWriter::elementName(const XComponent &object) const
{
    Q_UNUSED(object);
    return ELEMENT_NAME;
}

bool XImageWriter::writesFill(const XComponent &object) const
{
    Q_UNUSED(object);
    return false;
}
