#pragma once

#include "filter/FilterDefinition.h"
#include "format/Delayable.h"
#include "paint/PaintAgent.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/XComponent.h"

#include <QList>
#include <QString>

#include <any>
#include <concepts>
#include <memory>
#include <type_traits>

class PresentationModel;
class PropertyMap;
class ReadValue;
class SlideModel;

using PropertyMapPtr = std::shared_ptr<PropertyMap>;
using ValueList = QList<ReadValue>;
using ValueListPtr = std::shared_ptr<ValueList>;
using DelayablePtr = std::shared_ptr<Delayable>;

// One value of a read: what an attribute parser or a child element gave, or
// an entry of the read's context. It holds nothing (a parser's "no value",
// such as "none" for a paint) or one object of any kind; the families the
// framework itself deals in (elements, paints, strokes, filters, pages, the
// presentation, property maps, value lists, delayed objects and texts) are stored as their base
// pointer, so that a shape is found as an element and a gradient as a paint.
//
// Access is checked: asking for a kind the value does not hold answers null
// (or an empty text), never undefined behaviour.
class ReadValue
{
public:
    // Nothing.
    ReadValue() = default;
    ReadValue(std::nullptr_t) {}
    ReadValue(const QString &text) : m_value(text) {}
    ReadValue(const char16_t *text) : m_value(QString::fromUtf16(text)) {}

    template <typename T>
        requires std::derived_from<T, XComponent>
    ReadValue(std::shared_ptr<T> element)
    {
        storePointer(XComponentPtr(std::move(element)));
    }
    template <typename T>
        requires std::derived_from<T, PaintAgent>
    ReadValue(std::shared_ptr<T> paint)
    {
        storePointer(PaintAgentPtr(std::move(paint)));
    }
    template <typename T>
        requires std::derived_from<T, GenericStroke>
    ReadValue(std::shared_ptr<T> stroke)
    {
        storePointer(GenericStrokePtr(std::move(stroke)));
    }
    ReadValue(FilterDefinitionPtr filter) { storePointer(std::move(filter)); }
    ReadValue(std::shared_ptr<SlideModel> page) { storePointer(std::move(page)); }
    ReadValue(std::shared_ptr<PresentationModel> presentation)
    {
        storePointer(std::move(presentation));
    }
    ReadValue(PropertyMapPtr map) { storePointer(std::move(map)); }
    ReadValue(ValueListPtr list) { storePointer(std::move(list)); }
    // A delayed object that is not an element (an element placeholder is
    // stored as the element it is).
    template <typename T>
        requires(std::derived_from<T, Delayable> && !std::derived_from<T, XComponent>)
    ReadValue(std::shared_ptr<T> delayable)
    {
        storePointer(DelayablePtr(std::move(delayable)));
    }

    // Any other kind of value (numbers, flags, colours, transforms, pages,
    // records of the value parsers), stored as it is given and found only
    // as that very type. A null shared pointer is stored as nothing.
    template <typename T>
    static ReadValue of(T value)
    {
        ReadValue result;
        if constexpr (IsSharedPointer<T>::value) {
            if (!value)
                return result;
        }
        result.m_value = std::move(value);
        return result;
    }

    bool isNull() const { return !m_value.has_value(); }

    // The value as a T, or null when it holds another kind.
    template <typename T>
    const T *get() const
    {
        return std::any_cast<T>(&m_value);
    }
    template <typename T>
    bool is() const
    {
        return get<T>() != nullptr;
    }

    bool isText() const { return is<QString>(); }
    // The text, or a null text when the value is not one.
    QString text() const;
    XComponentPtr element() const { return pointer<XComponentPtr>(); }
    PaintAgentPtr paint() const { return pointer<PaintAgentPtr>(); }
    GenericStrokePtr stroke() const { return pointer<GenericStrokePtr>(); }
    FilterDefinitionPtr filter() const { return pointer<FilterDefinitionPtr>(); }
    std::shared_ptr<SlideModel> page() const { return pointer<std::shared_ptr<SlideModel>>(); }
    std::shared_ptr<PresentationModel> presentation() const
    {
        return pointer<std::shared_ptr<PresentationModel>>();
    }
    PropertyMapPtr map() const { return pointer<PropertyMapPtr>(); }
    ValueListPtr list() const { return pointer<ValueListPtr>(); }
    // A delayed object: one stored as such, or an element that is one.
    DelayablePtr delayable() const;

    // A short name of the kind held ("nothing", "text", "element", "paint",
    // "stroke", "filter", "page", "presentation", "map", "list", "delayed
    // object", "value"), for messages.
    QString kindName() const;

private:
    template <typename T>
    struct IsSharedPointer : std::false_type
    {
    };
    template <typename T>
    struct IsSharedPointer<std::shared_ptr<T>> : std::true_type
    {
    };

    template <typename P>
    void storePointer(P pointer)
    {
        if (pointer)
            m_value = std::move(pointer);
    }
    template <typename P>
    P pointer() const
    {
        if (const P *stored = get<P>())
            return *stored;
        return nullptr;
    }

    std::any m_value;
};
