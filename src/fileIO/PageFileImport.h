#pragma once

#include "page/PresentationModel.h"

#include <QString>
#include <QStringList>

class MyProgressListener;
class WarningCollector;

// Reads graphic files as pages for the import commands: a bitmap becomes one
// page holding its image, a document (plain, compressed or an archive) gives
// its pages. Safe on a worker thread: each read takes the file's folder as
// its own document base, reports to the caller's collector and changes no
// process-wide state (the shared document folder stays as it is).
class PageFileImport
{
public:
    PageFileImport() = delete;

    // The pages of the file, named after it: the first page takes the file's
    // bare name, page i (i >= 1) the name + "_" + i. By the suffix, ignoring
    // case: "png", "jpg", "jpeg", "gif" give one page of the image's size
    // holding the image (decoded within the image bounds); "svg" and "svgz"
    // the pages of the document; "zdq" and "zdqa" the pages of the archive's
    // main document (a file that is no archive is read as a plain
    // document). Any other suffix gives no page. A file that cannot be read
    // throws a StellarcException with the reason a user can read.
    static SlideModelList readPagesFromFile(const QString &file, WarningCollector &warnings);

    // What a folder import read: the pages in file order and the warnings
    // of its files, each block "\n*******************************\n" +
    // "Warnings for file: " + name + "\n" + warnings.
    struct FolderPages
    {
        SlideModelList pages;
        QString warnings;
    };
    // Reads the files in order, each with a collector of its own; a file
    // that fails gives its reason as its warnings. Reports "Reading file: "
    // + name before each file and "Rendering......" at the end, the
    // progress scaled so that the reports never close the dialog.
    static FolderPages importFolderFiles(MyProgressListener &progress, const QStringList &files);

    // The percent of `step` out of `count` as a folder import reports it:
    // 0 to 98, below the closing report of a progress dialog.
    static int progressPercent(int step, int count);

private:
    static SlideModelList readImagePage(const QString &file);
    static SlideModelList readDocumentPages(const QString &file, bool archive, WarningCollector &warnings);
};
