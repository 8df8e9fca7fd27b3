#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Where the exports find their page and script templates: the first that
// exists of a file in the folder "template" of the per-user folder
// ".stellarc" in the home folder, a file in the folder "template" of the
// application's home (the executable's folder), and a resource compiled
// into the program. Nothing is ever looked up relative to the working
// folder.
class TemplateSource
{
public:
    TemplateSource() = delete;

    // ~/.stellarc/template
    static QString userTemplateFolder();
    // <application home>/template; empty when the application's home is
    // not known.
    static QString applicationTemplateFolder();

    // The path of the template used: userFolder/userName when it exists,
    // else applicationFolder/homeName when it exists, else the resource.
    static QString locate(const QString &userName, const QString &homeName, const QString &resource);

    // The file's lines read as UTF-8 (without their line ends); none when
    // it cannot be opened or read.
    static std::optional<QStringList> readLines(const QString &path);
};
