#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class TransitionCatalog;
using TransitionCatalogPtr = std::shared_ptr<TransitionCatalog>;

// One slide transition definition: the type name (for example
// "barWipe.leftToRight"), its duration in seconds, an identifier, the SVG file
// that implements the type, an index into the table of simple DHTML
// transitions and whether it runs reversed. Pages and the presentation
// template share definitions through std::shared_ptr.
class TransitionCatalog
{
public:
    // A negative duration becomes 0; an empty file name means none.
    TransitionCatalog(const QString &type, float duration, const QString &svgImplFile);
    TransitionCatalog(const QString &type, float duration, bool reverse);
    TransitionCatalog(const QString &type, float duration);
    // A string literal would otherwise pick the bool form.
    TransitionCatalog(const QString &type, float duration, const char *svgImplFile) = delete;

    TransitionCatalog(const TransitionCatalog &) = delete;
    TransitionCatalog &operator=(const TransitionCatalog &) = delete;
    virtual ~TransitionCatalog() = default;

    // A new definition of the same type, duration and file, with a new
    // identifier; keeps reverse and the DHTML index.
    virtual TransitionCatalogPtr clone() const;

    // The 24 names of the simple DHTML transitions, by index.
    static const QStringList &getDhtmlTransitions();

    const QString &getType() const { return m_type; }
    void setType(const QString &type) { m_type = type; }
    float getDuration() const { return m_duration; }
    // Not clamped.
    void setDuration(float duration) { m_duration = duration; }
    const QString &getId() const { return m_id; }
    // Takes effect only the first time.
    void setId(const QString &id);
    // The SVG implementation file as the document stores it (written back
    // unchanged); a null text when none is stored.
    const QString &getStoredSvgImplFile() const { return m_svgImplFile; }
    // The file that implements the type, for the exporters: the stored file
    // when its canonical path (a relative one taken from the transitions
    // folder) lies inside the transitions folder; else, with one warning for
    // a refused stored file, the installed catalogue's file for the type; a
    // null text when there is none.
    QString getSvgImplFile() const;
    int getDhtmlIndex() const { return m_dhtmlIndex; }
    void setDhtmlIndex(int index) { m_dhtmlIndex = index; }
    bool isReverse() const { return m_reverse; }
    void setReverse(bool reverse) { m_reverse = reverse; }
    // Reverse when the text is "reverse" in any case.
    void setReverseByName(const QString &text);

    // The index of `name` in the DHTML table, -1 when it is not there.
    void setDhtmlTransition(const QString &name);
    // The name at the DHTML index; a null text outside the table.
    QString getDhtmlTransitionName() const;
    bool hasDhtmlTransition() const;

    // The built-in flag of the type; true for a type that is not built in.
    bool isReversible() const;
    bool isBuiltInType() const;
    // The built-in type names and whether each can run reversed.
    static const QHash<QString, bool> &getBuiltInTypes();

    // --- The installed catalogue -------------------------------------------

    // The definitions file in the transitions folder.
    static inline const QString DEFINITIONS_FILE = QStringLiteral("transitionDefs.properties");
    static inline const QString FOLDER_NAME = QStringLiteral("transitions");

    // The type names of the definitions file, sorted in UTF-16 order; read
    // on first use, empty when the file cannot be read.
    static QStringList getCatalogue();
    // The catalogue's implementation file of the type; a null text for none.
    static QString getCatalogueFile(const QString &type);
    // "transitions" in the installation folder when that exists, else
    // "transitions" in the per-user folder. The working folder is never
    // searched.
    static QString getTransitionsFolder();
    // The folders searched (null texts restore the program's own) and a
    // fresh read of the catalogue at its next use.
    static void setSearchFolders(const QString &applicationHome, const QString &userFolder);
    static void reloadCatalogue();

private:
    QString m_type;
    float m_duration = 0.0f;
    QString m_id;
    QString m_svgImplFile;
    int m_dhtmlIndex = -1;
    bool m_reverse = false;
    bool m_idSet = false;
    // A refused stored file is told once.
    mutable std::atomic<bool> m_refusalTold = false;
};
