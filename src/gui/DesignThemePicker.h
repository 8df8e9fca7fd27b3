#pragma once

#include "fileIO/ThemeFileWriter.h"
#include "fileIO/ThemeTable.h"
#include "page/PresentationModel.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;

// The background-theme panel of the "Pages" panel: lists the design themes
// (theme files of the built-in and the per-user "designTheme" folders, and
// backgrounds of opened documents), previews the selected one and applies
// it, with a position, to a chosen set of pages as one undoable edit.
class DesignThemePicker : public QWidget
{
    Q_OBJECT

public:
    static inline const QString BLANK = QStringLiteral("BLANK");
    static inline const QString EDIT_NAME = QStringLiteral("Background Theme");

    // The built-in folder of the installation and the per-user one.
    static QString builtInThemeFolder();
    static QString userThemeFolder();

    // Loads the list from both folders (empty: the defaults) and registers
    // itself with LayerBrowser.
    explicit DesignThemePicker(QWidget *parent = nullptr, const QString &builtInFolder = QString(),
                               const QString &userFolder = QString());
    ~DesignThemePicker() override;

    // The registered picker; null for none.
    static DesignThemePicker *getInstance();

    void showPreview(const QString &name);
    // Scope 0 all pages, 1 the current page, 2 the current page and the
    // template, 3 the pages at indices 1, 3, ..., 4 those at 0, 2, ...
    void applyTheme(int scope);
    void addPresentationBackgrounds(const PresentationModelPtr &presentation);
    void deleteTheme();
    // Writes the current page as a theme file (and a library copy) on a
    // worker and lists what was written.
    void createThemeFromPage();
    // Turns a chosen graphic or document file into a listed theme and
    // offers a copy in the user library.
    void importThemeFile();
    // Where a copy of the file goes in the per-user theme folder; asks for
    // another name while that is taken; empty when cancelled.
    QString findLibraryDestination(const QString &file);
    // The typed name as one safe file name component; empty for none.
    static QString safeThemeName(const QString &typed);

    // The listed names in order, "BLANK" first.
    QStringList names() const;
    const ThemeTable &table() const { return m_table; }
    QListWidget *nameList() const { return m_list; }
    QLabel *preview() const { return m_preview; }
    QComboBox *positionCombo() const { return m_position; }
    QPushButton *applyButton() const { return m_apply; }
    QMenu *scopeMenu() const { return m_scopeMenu; }
    QScrollArea *scrollPane() const { return m_scroll; }
    ThemeFileWriter &writer();

private:
    void buildControls();
    void loadFolder(const QString &folder);
    void openScopeMenu();
    QString addEntry(const QString &name, const ThemeEntryPtr &entry);
    void selectLast();
    // The chosen file as a theme file; empty when it cannot be one.
    static QString themeFileOf(const QString &chosen);
    // The position combo's guess for a theme of the dimension.
    void guessPosition(const QSize &theme);

    ThemeTable m_table;
    ThemeFileWriter m_ownWriter;
    QString m_current;
    bool m_filling = false;
    QListWidget *m_list = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_preview = nullptr;
    QComboBox *m_position = nullptr;
    QPushButton *m_apply = nullptr;
    QMenu *m_scopeMenu = nullptr;
};
