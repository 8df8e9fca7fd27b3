#pragma once

#include <QString>

namespace testsupport {

// Keeps DocumentArchiveIO's component list, media flag and document folder
// of one test: the list is emptied and media are referenced by name while
// the scope lives, and all three are as before afterwards.
class ArchiveStateScope
{
public:
    ArchiveStateScope();
    ~ArchiveStateScope();
    ArchiveStateScope(const ArchiveStateScope &) = delete;
    ArchiveStateScope &operator=(const ArchiveStateScope &) = delete;

private:
    QString m_folder;
    bool m_byUrl;
};

} // namespace testsupport
