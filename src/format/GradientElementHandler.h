#pragma once

#include "format/ElementHandler.h"
#include "paint/PaintAgent.h"

#include <QTransform>

#include <optional>

// What the gradient elements share: their "stop" children, read by the
// stop handler and collected under STOP_LIST_KEY (other children are
// skipped), and the registration of the paint they make under its id.
class GradientElementHandler : public ElementHandler
{
public:
    static inline const QString STOP_LIST_KEY = QStringLiteral("gradientStop.list");
    static inline const QString ID_KEY = QStringLiteral("id");
    static inline const QString TRANSFORM_KEY = QStringLiteral("gradientTransform");
    static inline const QString INTERPOLATION_KEY = QStringLiteral("color-interpolation");

    QString getListKey(const QString &childName) const override;
    const TagHandler *getChildHandler(const ReadContext &context, const QString &childName) const override;

protected:
    // A non-empty "id" becomes the paint's id and its entry in the read's
    // context. Answers paint.
    static ReadValue registerPaint(ReadContext &context, const PropertyMap &properties, const PaintAgentPtr &paint);
    // The parsed "gradientTransform", if any.
    static std::optional<QTransform> transformOf(const PropertyMap &properties);
};
