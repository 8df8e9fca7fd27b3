#pragma once

#include <QString>
#include <QStringList>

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
    // The stored SVG implementation file; a null text when none is stored.
    const QString &getSvgImplFile() const { return m_svgImplFile; }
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

private:
    QString m_type;
    float m_duration = 0.0f;
    QString m_id;
    QString m_svgImplFile;
    int m_dhtmlIndex = -1;
    bool m_reverse = false;
    bool m_idSet = false;
};
