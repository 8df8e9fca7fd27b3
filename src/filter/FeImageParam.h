#pragma once

#include "filter/FilterParam.h"
#include "xcomponent/XComponentPtr.h"

#include <QString>

// An image primitive: another drawing element of the document, named by a
// reference ("#" and its id), painted as it paints (its transform, clip and
// own filter) at its page position and used as an input of the chain. Until
// the reference is bound to an element the primitive passes its input on. A
// read binds it once the whole document is read (FeImageResolution).
class FeImageParam : public FilterParam
{
public:
    FeImageParam() = default;
    explicit FeImageParam(const QString &href);

    static QString kindKey() { return QStringLiteral("convertToImage"); }
    QString getKind() const override { return kindKey(); }
    // The element may move apart from the filtered one.
    bool isTranslationInvariant() const override { return false; }

    // The reference as read.
    const QString &getHref() const { return href; }
    void setHref(const QString &text) { href = text; }
    // The element shown, or none (also once an element held weakly is gone).
    XComponentPtr getElement() const { return element ? element : weakElement.lock(); }
    // The element when it is held strongly; null when it is held weakly or
    // none is bound.
    const XComponentPtr &getStrongElement() const { return element; }
    // Binds the element. It is held weakly when holding it would close a
    // loop of references (the element reaches this primitive through its
    // own filter, a group's members, the content of the patterns it is
    // painted with or further image primitives: a rectangle whose filter
    // shows the rectangle itself), so such elements
    // are freed with their document; otherwise strongly, as an element in
    // the document's definitions has no other owner.
    void setElement(const XComponentPtr &newElement);

private:
    // True when the element, its filter's image primitives, the elements
    // they hold strongly, group members and pattern contents lead to this
    // primitive.
    bool isReachedFrom(const XComponentPtr &start) const;

    QString href;
    XComponentPtr element;
    std::weak_ptr<XComponent> weakElement;
};

using FeImageParamPtr = std::shared_ptr<FeImageParam>;
