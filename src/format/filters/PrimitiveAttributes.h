#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

class ReadContext;
class XmlPullParser;

// The attributes of a filter primitive's element (or of one of its
// children) as the readers take them: names and values in document order,
// numbers by the format's number rules. A value that does not parse is
// reported to the read as a warning and answers nullopt, so that the caller
// keeps its default; the read goes on.
class PrimitiveAttributes
{
public:
    using List = QList<std::pair<QString, QString>>;

    // Blanks, tabs, carriage returns, line feeds and commas: what separates
    // the numbers of a list value.
    static QStringView listSeparators() { return u" \t\r\n,"; }

    // The attributes of the parser's current start tag.
    PrimitiveAttributes(ReadContext &context, const XmlPullParser &parser);

    ReadContext &context() const { return m_context; }
    const List &list() const { return m_attributes; }

    // The value of the first attribute of that name, or a null text.
    QString value(const QString &name) const;
    bool contains(const QString &name) const { return !value(name).isNull(); }

    // Finite numbers; nullopt when the attribute is absent or (with a
    // warning) is no number.
    std::optional<double> toDouble(const QString &name) const;
    std::optional<float> toFloat(const QString &name) const;
    // A decimal whole number.
    std::optional<int> toInt(const QString &name) const;
    // The numbers of a list split at separators; nullopt when the attribute
    // is absent. Pieces that are no number are left out with one warning.
    std::optional<QList<float>> toFloatList(const QString &name, QStringView separators = listSeparators()) const;

    // One double of text (the value of name), with the warning when it is
    // no finite number; nullopt for a null text.
    static std::optional<double> toDouble(ReadContext &context, const QString &name, const QString &text);
    // The warning for a value of name that cannot be read.
    static void warnUnreadable(ReadContext &context, const QString &name, const QString &text);
    // The double whose shortest text is that of v: a float read from a file
    // ("0.1") kept as the double the file meant, so that it is written back
    // as it was read.
    static double widened(float v);

private:
    ReadContext &m_context;
    List m_attributes;
};
