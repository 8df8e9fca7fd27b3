#pragma once

#include "format/ElementHandler.h"

// A "stop" of a gradient (zdq and SVG). Its attributes are taken in
// document order: "stop-color" (a colour), "offset" (a number or a
// percentage), "stop-opacity" (a number), and "style", whose declarations
// are merged where the attribute stands (so later attributes win). Its
// content is skipped.
//
// The result is a map with "stop-color" (a QColor, black when none was
// given; its alpha the stop opacity, clamped to 0..1, times 255, truncated,
// when an opacity was given) and, when one was given, "offset" (a double).
// A value that cannot be read is reported as
// "Something is not right at line #<line>. Message: stop...<reason>"
// and the stop keeps what it had read before.
class GradientStopHandler : public ElementHandler
{
public:
    static inline const QString COLOR_KEY = QStringLiteral("stop-color");
    static inline const QString OFFSET_KEY = QStringLiteral("offset");
    static inline const QString OPACITY_KEY = QStringLiteral("stop-opacity");

    static const GradientStopHandler &getInstance();

    QString getListKey(const QString &childName) const override;
    void readAttributes(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
    void readChildren(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
    // A stop inherits nothing from its gradient.
    void inheritFromParent(ReadContext &context, PropertyMap &properties) const override;

private:
    static void readValue(ReadContext &context, PropertyMap &stop, const QString &name, const ReadValue &value);
};
