/*
 * Creates the presentation, applies the settings found among the properties, and hands it on
 * through the context, not through the result. A setting that is absent leaves the model as it was
 * made.
 */
#include "format/RootLayoutHandler.h"

#include "format/ReadContext.h"
#include "page/PresentationModel.h"
#include "util/MathUtil.h"

ReadValue RootLayoutHandler::createResult(ReadContext &context, XmlPullParser &,
                                          PropertyMap &properties) const
{
    auto presentation = std::make_shared<PresentationModel>();
    // The pages are the document's own.
    presentation->removeAllPages();
    if (const std::optional<float> limit = properties.get<float>(QStringLiteral("slideshow-repeat-limit")))
        presentation->setSlideshowRepeatLimit(MathUtil::toInt(double(*limit)));
    const QString position = properties.text(QStringLiteral("nav-ctrl-position"));
    // An empty text means the attribute gives no position, so no name is looked up.
    if (!position.isEmpty())
        presentation->setNavControlPositionByName(position);
    if (const SlideModelPtr templatePage = properties.page(QStringLiteral("page-template")))
        presentation->copyTemplateFrom(templatePage);
    // The context entry is the way later code reaches the presentation, since the return value is
    // empty.
    context.insert(ReadContext::RESULT_PRESENTATION_KEY, presentation);
    return ReadValue();
}
