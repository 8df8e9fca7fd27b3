#pragma once

#include "fileIO/LibraryDescriptor.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The modal dialog that makes a library element file of the presentation in
// the thumbnail strip: a category, an author and a description, previews of
// every element, the output file and whether a copy goes into the user's
// library. "   Ok   " writes the file on a worker behind a progress dialog;
// the open project stays as it was.
class CreateObjLibraryDialog : public QDialog
{
    Q_OBJECT

public:
    static inline const QString TITLE = QStringLiteral("Create an object library from current project");

    explicit CreateObjLibraryDialog(QWidget *owner);

    // 1 after "   Ok   ", -1 otherwise.
    int getResult() const { return m_result; }
    // Made by "   Ok   "; null before and after "Cancel".
    const LibraryDescriptorPtr &getDescriptor() const { return m_descriptor; }
    const QString &getOutputFile() const { return m_outputFile; }

    // Where a copy of the library file goes in the user's library
    // (RecentFileHistory::defaultFolder() + "/library/graphic elements", made
    // when missing): the file's name there, another name asked for while it
    // is taken; none when the question is declined.
    static QString getUserLibraryFile(const QString &file);
    // The same in the given library folder.
    static QString getUserLibraryFile(const QString &file, const QString &folder);
    // The user's library folder.
    static QString userLibraryFolder();

    // "output file": the archive chooser; a choice becomes the output file.
    void chooseOutputFile();
    // "   Ok   ".
    void createLibrary();

public slots:
    // "Cancel" and the close box.
    void reject() override;

private:
    void buildLayout();
    void fillFromProject();

    int m_result = -1;
    LibraryDescriptorPtr m_descriptor;
    QString m_outputFile;

    QLineEdit *m_category = nullptr;
    QLineEdit *m_author = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QWidget *m_previews = nullptr;
    QLineEdit *m_outputField = nullptr;
    QCheckBox *m_copy = nullptr;
};
