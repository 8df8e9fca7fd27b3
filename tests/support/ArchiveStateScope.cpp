/*
 * Guards static archive state: the constructor saves the folder and the flag before changing
 * anything, and the destructor empties the component list and puts both back.
 */
#include "support/ArchiveStateScope.h"

#include "fileIO/DocumentArchiveIO.h"

namespace testsupport {

ArchiveStateScope::ArchiveStateScope()
    : m_folder(DocumentArchiveIO::getDocumentFolder()), m_byUrl(DocumentArchiveIO::isReferenceMediaByUrl())
{
    DocumentArchiveIO::clearComponentFiles();
    DocumentArchiveIO::setReferenceMediaByUrl(false);
}

ArchiveStateScope::~ArchiveStateScope()
{
    DocumentArchiveIO::clearComponentFiles();
    DocumentArchiveIO::setReferenceMediaByUrl(m_byUrl);
    DocumentArchiveIO::setDocumentFolder(m_folder);
}

} // namespace testsupport
