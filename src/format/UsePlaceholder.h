#pragma once

#include "format/DelayedObject.h"

#include <optional>

// The placeholder of a reference element ("useObj", "cloneObj", SVG
// "use"): a DelayedObject that also keeps the reference element's own
// attributes that a placeholder does not record (its id, depth, flags,
// tooltip, link, background fill, filter and clip) and gives them to the
// copy once it is resolved. Transforms of enclosing elements are taken onto
// the recorded transform after it (the reference's own transform first).
//
// An id the read does not hold once the document has been read leaves the
// placeholder unresolved (the reader then removes it) and reports the
// not-rendered warning.
class UsePlaceholder : public DelayedObject
{
public:
    // The attributes of the reference element that go to the copy.
    enum Replayed {
        ID = 0x1,
        DEPTH = 0x2,
        VISIBLE = 0x4,
        LOCKED = 0x8,
        LAZY_AREA = 0x10,
        TOOLTIP = 0x20,
        LINK = 0x40,
        BACKGROUND_FILL = 0x80,
        FILTER = 0x100,
        CLIP = 0x200,
    };

    explicit UsePlaceholder(const QString &referenceId);

    static std::shared_ptr<UsePlaceholder> create(const QString &referenceId);

    // Which of the attributes set on the placeholder go to the copy.
    void setReplayed(int replayed) { m_replayed = replayed; }
    int getReplayed() const { return m_replayed; }

    // The recorded transform becomes "recorded first, then transform";
    // once resolved, the copy takes it.
    void preConcatenateTransform(const QTransform &transform);

    // DelayedObject::resolve, then the replayed attributes go to the copy;
    // without a copy, the not-rendered warning. A call while resolving (a
    // reference that closes a cycle) and a second call do nothing.
    void resolve(ReadContext &context) override;

    void setLocked(bool locked) override;
    void setClip(const std::optional<GeneralPath> &clip) override;

private:
    void replayOn(XComponent &copy) const;

    int m_replayed = 0;
    bool m_recordedLocked = false;
    std::optional<GeneralPath> m_recordedClip;
    bool m_resolving = false;
    bool m_done = false;
};
