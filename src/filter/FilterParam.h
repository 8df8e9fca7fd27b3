#pragma once

#include <QString>

#include <memory>

// One primitive of a filter chain (blur, offset, flood, ...): its input names,
// the name of its result and a description; each kind adds its parameters.
// The kind key (getKind) links a primitive to its FilterGenerator.
//
// Primitives are shared between a filter and its copies, so a primitive that
// is part of a filter is never edited in place: an edit makes a new primitive
// and puts it into a copy of the filter.
class FilterParam
{
public:
    // No inputs, no description, a fresh result name ("fr_" and 7 random
    // identifier characters).
    FilterParam();
    FilterParam(const FilterParam &) = delete;
    FilterParam &operator=(const FilterParam &) = delete;
    virtual ~FilterParam();

    // The kind key ("offset", "flood", "filterByGaussianBlur", ...).
    virtual QString getKind() const = 0;

    // True when moving the filtered element leaves the primitive's result
    // valid at the new place (the result only moves with it); true here.
    virtual bool isTranslationInvariant() const;

    // The name of the first input: a standard input ("SourceGraphic",
    // "SourceAlpha", "FillPaint", "StrokePaint", "BackgroundImage",
    // "BackgroundAlpha") or an earlier primitive's result; null or empty
    // for none (the previous primitive's output).
    const QString &getIn() const { return in; }
    void setIn(const QString &name) { in = name; }
    // The second input of two-input kinds; null or empty for none.
    const QString &getIn2() const { return in2; }
    virtual void setIn2(const QString &name);
    // The name later primitives know the output by; never empty.
    const QString &getResult() const { return result; }
    // Ignores a null or empty name.
    void setResult(const QString &name);
    const QString &getDesc() const { return desc; }
    void setDesc(const QString &text) { desc = text; }

    // The description when it is not empty, else the kind key followed by
    // the result name in parentheses: "offset(r1)".
    QString toString() const;

    // The prefix of generated result names.
    static QString resultPrefix() { return QStringLiteral("fr_"); }

private:
    QString in;
    QString in2;
    QString result;
    QString desc;
};

using FilterParamPtr = std::shared_ptr<FilterParam>;
