/*
 * Times the reading of a generated SVG page from a string to a finished presentation. The pull
 * parser feeds the document reader, the registry supplies the handlers, and the root handler
 * gathers the values collected under it into one page. The registry is built once and serves all
 * iterations, while the context and the parser are made anew for each read, inside the timing. The
 * markup is built before the loop, so its cost stays out of the figure.
 */
#include "format/CommonAttributeRegistration.h"
#include "format/ContainerHandler.h"
#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/FrameworkRegistration.h"
#include "format/PaintFormatRegistration.h"
#include "format/ShapeFormatRegistration.h"
#include "format/TextFormatRegistration.h"
#include "format/ReadContext.h"
#include "format/XmlPullParser.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"

#include "BenchApplication.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// An "svg" root that gathers its elements into one page.
class PageRootHandler : public ContainerHandler
{
public:
    bool keepsParentProperties() const override { return true; }
    ReadValue createResult(ReadContext &context, XmlPullParser &, PropertyMap &properties) const override
    {
        XComponentList elements;
        // Without a list the page simply stays empty, and values that hold no element are skipped.
        if (const ValueListPtr list = properties.list(OBJECT_LIST_KEY)) {
            for (const ReadValue &value : *list) {
                if (XComponentPtr element = value.element())
                    elements.append(element);
            }
        }
        auto page = std::make_shared<SlideModel>();
        page->setElements(elements);
        auto presentation = std::make_shared<PresentationModel>(SlideModelPtr());
        presentation->addPage(page);
        // The presentation leaves by two ways: under the result key in the context and as the
        // handler's return value.
        context.insert(ReadContext::RESULT_PRESENTATION_KEY, presentation);
        return presentation;
    }
};

const ElementRegistry &benchRegistry()
{
    // Filled on the first call and never deleted, so the returned reference stays valid until the
    // program ends.
    static const ElementRegistry *const registry = [] {
        auto *table = new ElementRegistry;
        FrameworkRegistration::registerEntries(*table);
        CommonAttributeRegistration::registerEntries(*table);
        PaintFormatRegistration::registerEntries(*table);
        ShapeFormatRegistration::registerEntries(*table);
        TextFormatRegistration::registerEntries(*table);
        table->registerRootHandler(QStringLiteral("svg"), std::make_shared<PageRootHandler>());
        return table;
    }();
    return *registry;
}

QString pageOfTexts(int count)
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"6000\">");
    // Texts stand 30 apart: with a count of 200 the first has y = 30 and the last y = 6000, the
    // height given in the root element.
    for (int i = 0; i < count; ++i)
        svg += QStringLiteral("<text x=\"10\" y=\"%1\" font-family=\"sans-serif\" font-size=\"14\">"
                              "Line %2 of the page, <tspan font-weight=\"bold\">with a span</tspan></text>")
                   .arg(30 * (i + 1))
                   .arg(i);
    return svg + QStringLiteral("</svg>");
}

// Reading an SVG page of 200 one-line texts.
void BM_ReadSvgTexts(benchmark::State &state)
{
    ensureBenchApplication();
    const QString svg = pageOfTexts(200);
    for (auto _ : state) {
        ReadContext context(benchRegistry());
        XmlPullParser parser;
        DocumentReader::prepareParser(context, parser);
        parser.setInput(svg);
        benchmark::DoNotOptimize(DocumentReader::parseDocument(context, parser));
    }
}
BENCHMARK(BM_ReadSvgTexts)->Unit(benchmark::kMillisecond);

} // namespace
