#pragma once

#include "format/PropertyMap.h"
#include "format/ReadBudget.h"
#include "format/ReadLimits.h"
#include "format/ReadValue.h"

#include <QString>

class ElementRegistry;
class WarningCollector;

// Everything one document read shares between its handlers: the text-keyed
// map of the read (definitions under their ids, the framework's own keys
// below, whatever a caller put there before), the tables of handlers and
// parsers the read uses, the warning collector it reports to and its
// bounds. One per read, used on the reading thread only; the shared handler
// and parser instances keep nothing of a read themselves.
class ReadContext
{
public:
    // The keys of the framework; the texts are exact.
    // The property map of the element whose content is being read.
    static inline const QString PARENT_PROPERTIES_KEY = QStringLiteral("_RESERVE_PARENT_PROPS_AMTF");
    // The document's CSS rules: selector text to a map of properties.
    static inline const QString STYLE_SHEET_KEY = QStringLiteral("_reserve.doc.css.style");
    // The list of delayed objects, resolved after the parse.
    static inline const QString DELAYED_OBJECTS_KEY = QStringLiteral("_reserve.delayable.objects");
    // The element a handler is filling in, for the handlers of its children.
    static inline const QString CURRENT_OBJECT_KEY = QStringLiteral("CURRENT_XOBJECT");
    // The folder (or URL prefix) relative references are resolved against.
    static inline const QString DOCUMENT_BASE_KEY = QStringLiteral("DOC_BASE");
    // The presentation the root handler built.
    static inline const QString RESULT_PRESENTATION_KEY = QStringLiteral("_RESULT_PRESENATION_XYZ");

    // A read over the standard tables, reporting to the process-wide
    // collector.
    ReadContext();
    // A read over the given tables (which must outlive the context),
    // reporting to reporter, or to the process-wide collector when null.
    explicit ReadContext(const ElementRegistry &registry, WarningCollector *reporter = nullptr,
                         const ReadLimits &limits = ReadLimits());
    ReadContext(const ReadContext &) = delete;
    ReadContext &operator=(const ReadContext &) = delete;

    // --- The map of the read ----------------------------------------------

    bool contains(const QString &key) const { return m_entries.contains(key); }
    ReadValue value(const QString &key) const { return m_entries.value(key); }
    void insert(const QString &key, const ReadValue &value) { m_entries.insert(key, value); }
    void remove(const QString &key) { m_entries.remove(key); }
    PropertyMap &entries() { return m_entries; }
    const PropertyMap &entries() const { return m_entries; }

    // What is stored under an id, by kind (null when absent or of another
    // kind).
    XComponentPtr element(const QString &id) const { return m_entries.element(id); }
    PaintAgentPtr paint(const QString &id) const { return m_entries.paint(id); }
    GenericStrokePtr stroke(const QString &id) const { return m_entries.stroke(id); }
    FilterDefinitionPtr filter(const QString &id) const { return m_entries.filter(id); }
    std::shared_ptr<SlideModel> page(const QString &id) const { return m_entries.page(id); }

    // --- Framework keys, checked ------------------------------------------
    // A value of the wrong kind under one of these keys counts as absent and
    // is reported once as a warning.

    PropertyMapPtr parentProperties();
    // Null removes the entry.
    void setParentProperties(const PropertyMapPtr &properties);
    PropertyMapPtr styleSheet();
    // The list of delayed objects; with create, made when absent.
    ValueListPtr delayedObjects(bool create = false);
    void addDelayed(const DelayablePtr &delayable);
    // Adds an element placeholder (an element that is a delayed object).
    void addDelayed(const XComponentPtr &placeholder);
    XComponentPtr currentObject();
    // The document base, or a null text.
    QString documentBase();

    // The value under key when it holds a map / a list / a text; otherwise
    // null, with a warning when something else is there.
    PropertyMapPtr checkedMap(const QString &key);
    ValueListPtr checkedList(const QString &key);
    QString checkedText(const QString &key);

    // --- Read environment -------------------------------------------------

    const ElementRegistry &registry() const { return *m_registry; }
    WarningCollector &reporter() const { return *m_reporter; }
    void warn(const QString &text) const;
    ReadBudget &budget() { return m_budget; }
    const ReadLimits &limits() const { return m_budget.limits(); }

private:
    void warnWrongKind(const QString &key, const ReadValue &found, const QString &expected);

    PropertyMap m_entries;
    const ElementRegistry *m_registry;
    WarningCollector *m_reporter;
    ReadBudget m_budget;
};
