#pragma once

#include "notation/MarkupLineStyle.h"
#include "util/OrderedMap.h"

#include <QColor>
#include <QString>

#include <optional>
#include <variant>

// One typed value of a group's attributes: a flag, a whole number ("col",
// "index", "halign"), a float (positions, sizes, indents, spaces), a text
// ("font", "href", "autolabel"), a colour or null ("fg", "stroke", "bg") or a
// line style ("linestyle").
using MarkupAttributeValue = std::variant<bool, int, float, QString, std::optional<QColor>, MarkupLineStyle>;

// The attributes of one group of notation markup, keyed by attribute name in
// the order they were written (a key given again keeps its first place).
// The typed getters give none when the key is missing or holds a value of
// another type.
class MarkupAttributeMap : public OrderedMap<QString, MarkupAttributeValue>
{
public:
    std::optional<bool> getBool(const QString &key) const { return get<bool>(key); }
    std::optional<int> getInt(const QString &key) const { return get<int>(key); }
    std::optional<float> getFloat(const QString &key) const { return get<float>(key); }
    std::optional<QString> getString(const QString &key) const { return get<QString>(key); }
    // None also for a key that holds the null colour; contains() tells the
    // two apart.
    std::optional<QColor> getColor(const QString &key) const { return get<std::optional<QColor>>(key).value_or(std::nullopt); }
    std::optional<MarkupLineStyle> getLineStyle(const QString &key) const { return get<MarkupLineStyle>(key); }

private:
    template <typename T>
    std::optional<T> get(const QString &key) const
    {
        const MarkupAttributeValue *value = find(key);
        if (!value)
            return std::nullopt;
        if (const T *typed = std::get_if<T>(value))
            return *typed;
        return std::nullopt;
    }
};
