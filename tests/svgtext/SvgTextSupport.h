#pragma once

#include "page/SlideModel.h"
#include "support/XmlElements.h"
#include "xcomponent/XText.h"

#include <QSize>
#include <QString>

#include <memory>

namespace svgtext {

using testsupport::elementsNamed;
using testsupport::elementsOf;
using testsupport::XmlElement;

// The family the tests name, installed wherever they run.
inline const QString kFamily = QStringLiteral("DejaVu Sans");

// A plain text element in kFamily of that point size (and 4/3 as many
// pixels), black, laid out.
std::shared_ptr<XText> plainText(const QString &text, float points = 12.0f);

// A white page of that size without border holding the elements.
SlideModelPtr pageOf(const QSize &size, const XComponentList &elements);

// The element through its writer, in an "svg" root declaring the
// document's prefixes: a "defs" with its definitions written `definitions`
// times (twice stands for an element in two lists), then the element.
QString writtenElement(const XComponentPtr &element, int definitions = 1);

// The whole SVG document of a presentation of the page, as the exporter
// writes it (indented).
QString exportedPage(const SlideModelPtr &page);

// The raw text from the first "<text" up to and with its "</text>"; empty
// when there is none.
QString firstTextElement(const QString &document);

} // namespace svgtext
