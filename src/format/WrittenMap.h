#pragma once

#include "filter/FilterDefinition.h"
#include "paint/PaintAgent.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/Arrowhead.h"
#include "xcomponent/XComponentPtr.h"

#include <QHash>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

class DefinitionWriters;

// What one output (a document, a fragment) has written so far: ids to the
// objects written under them, the writer's options, and the definition
// writers the output uses.
//
// Elements, filters and arrowheads are found by identity; paints and line styles by
// their kind's own equality (two equal colour paints are one definition,
// found under the id the first was written under). Ids are unique in one
// output: an object whose own id is already taken by a different object is
// given a fresh id, which its references then use; the model is not
// changed.
class WrittenMap
{
public:
    using Object = std::variant<std::monostate, XComponentPtr, PaintAgentPtr, GenericStrokePtr,
                                FilterDefinitionPtr, ArrowheadPtr>;

    // The option under which the writer serialises for the older dialect
    // (the text is exact).
    // Set while a save writes: media files are registered with
    // DocumentArchiveIO and written under the name it gives them.
    static inline const QString REGISTER_COMPONENTS_KEY = QStringLiteral("_reserve.register.components");
    static inline const QString OLDER_DIALECT_KEY = QStringLiteral("_resereve.serialize.jqv.default");
    // Set by the SVG writers once an element or a paint refers to an image
    // file: the SVG document then needs its image loader.
    static inline const QString HAS_IMAGE_SVG_OUT_KEY = QStringLiteral("_RESERVE_HAS_IMAGE_SVG_OUT");

    // Writes with the standard definition writers.
    WrittenMap();
    // Writes with writers (which must outlive the map).
    explicit WrittenMap(const DefinitionWriters &writers);
    WrittenMap(const WrittenMap &) = delete;
    WrittenMap &operator=(const WrittenMap &) = delete;

    const DefinitionWriters &definitionWriters() const { return *m_writers; }
    // Makes room for about `elements` elements with a paint each, so that a
    // large document does not grow the tables step by step.
    void reserve(qsizetype elements);

    // --- Ids ----------------------------------------------------------------

    bool containsKey(const QString &id) const { return m_ids.contains(id); }
    // Records object under id (replacing what id held).
    void put(const QString &id, const Object &object);
    // What is recorded under id; std::monostate when nothing.
    Object get(const QString &id) const { return m_ids.value(id); }

    // --- Written objects ----------------------------------------------------

    bool isWritten(const XComponentPtr &element) const { return !writtenId(element).isNull(); }
    bool isWritten(const PaintAgentPtr &paint) const { return !writtenId(paint).isNull(); }
    bool isWritten(const GenericStrokePtr &stroke) const { return !writtenId(stroke).isNull(); }
    bool isWritten(const FilterDefinitionPtr &filter) const { return !writtenId(filter).isNull(); }
    bool isWritten(const ArrowheadPtr &arrowhead) const { return !writtenId(arrowhead).isNull(); }

    // The id the object (or, for paints and line styles, an equal one) is
    // recorded under; a null text when it is not.
    QString writtenId(const XComponentPtr &element) const;
    QString writtenId(const PaintAgentPtr &paint) const;
    QString writtenId(const GenericStrokePtr &stroke) const;
    QString writtenId(const FilterDefinitionPtr &filter) const;
    QString writtenId(const ArrowheadPtr &arrowhead) const;

    // The id to refer to the object by: the recorded one, else (for an
    // element) the reserved one, else its own.
    QString referenceId(const XComponentPtr &element) const;
    QString referenceId(const PaintAgentPtr &paint) const;
    QString referenceId(const GenericStrokePtr &stroke) const;
    QString referenceId(const FilterDefinitionPtr &filter) const;

    // Records the object as written and answers its id in this output: the
    // id it is recorded under already; else its own id when no other object
    // holds that; else a fresh id. Null gives a null text.
    QString assignId(const XComponentPtr &element);
    QString assignId(const PaintAgentPtr &paint);
    QString assignId(const GenericStrokePtr &stroke);
    QString assignId(const FilterDefinitionPtr &filter);
    QString assignId(const ArrowheadPtr &arrowhead);

    // The id the element is to be written under, kept for it (no other
    // object takes it) without recording it as written: what assignId will
    // answer for it. For what is written before the element and refers to
    // its id (its clip path).
    QString reserveId(const XComponentPtr &element);

    // An id for something written under it that no object stands for (an
    // image element, a page's clip path, a background theme): wanted when
    // no other written thing holds it, else a fresh id. The id is taken,
    // so nothing else is written under it.
    QString takeId(const QString &wanted = QString());

    // --- Elements under way ----------------------------------------------------

    // Marks an element whose definitions (or content) are being written for
    // the life of the scope. What they lead back to it meanwhile (an image
    // primitive of its own filter, or of a filter of an element that one
    // shows) refers to it by id instead of writing it a second time.
    class UnderWay
    {
    public:
        UnderWay(WrittenMap &written, const XComponentPtr &element);
        ~UnderWay();
        UnderWay(const UnderWay &) = delete;
        UnderWay &operator=(const UnderWay &) = delete;

    private:
        WrittenMap &m_written;
        const XComponent *m_element;
        bool m_entered;
    };

    bool isUnderWay(const XComponentPtr &element) const
    {
        return element && m_underWay.contains(element.get());
    }

    // --- Options ------------------------------------------------------------

    void setOption(const QString &key, bool on = true);
    bool hasOption(const QString &key) const { return m_options.contains(key); }

    // --- Texts --------------------------------------------------------------

    // Ids that writers find again by a text of their own rather than by an
    // object: in SVG the image element written for a file (key: the file's
    // local path, ImageRegistry::localPath) and the clip path of a page size.
    void putText(const QString &key, const QString &id) { m_texts.insert(key, id); }
    // What key holds; a null text when nothing.
    QString getText(const QString &key) const { return m_texts.value(key); }

    // --- Media files ----------------------------------------------------------

    // The local files the written elements show, each once, in the order
    // they were first added (for the archive that stores them beside the
    // document).
    void addMediaFile(const QString &path)
    {
        if (!m_mediaFiles.contains(path))
            m_mediaFiles.append(path);
    }
    const QStringList &mediaFiles() const { return m_mediaFiles; }

private:
    template <typename Ptr>
    QString assign(const Ptr &object, const QString &ownId);
    QString freeIdFor(const QString &ownId) const;
    void remember(const QString &id, const Object &object);

    const DefinitionWriters *m_writers;
    QHash<QString, Object> m_ids;
    QSet<QString> m_options;
    QHash<QString, QString> m_texts;
    QStringList m_mediaFiles;
    QHash<const XComponent *, QString> m_elementIds;
    QHash<const XComponent *, QString> m_reservedElementIds;
    QSet<const XComponent *> m_underWay;
    QHash<const FilterDefinition *, QString> m_filterIds;
    QHash<const Arrowhead *, QString> m_arrowheadIds;
    // Paints and line styles by their hash code, each entry an index into
    // the list of recorded ones.
    std::vector<std::pair<PaintAgentPtr, QString>> m_paints;
    QMultiHash<qint32, qsizetype> m_paintsByHash;
    std::vector<std::pair<GenericStrokePtr, QString>> m_strokes;
    QMultiHash<qint32, qsizetype> m_strokesByHash;
};
