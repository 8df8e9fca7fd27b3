/*
 * Builds a presentation in memory whose values all follow from the page and element numbers, with
 * no random draws. Each page is a grid on which five kinds of element take turns, and the running
 * number n picks colours, gradients, opacities and text. The options change only the rectangles:
 * they can be made translucent, and the first one on a page can give way to an image.
 */
#include "svg/SvgBenchDeck.h"

#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XText.h"

namespace {

PaintAgentPtr colour(int n)
{
    // The remainders keep each channel within 0 to 255 as long as n is not negative: n = 10 gives
    // 114, 142 and 18. The colours repeat after 256 numbers.
    return std::make_shared<ColorPaintAgent>(QColor((n * 37) % 256, (n * 91) % 256, (n * 53) % 256));
}

std::shared_ptr<XShape> shape(const GeneralPath &outline, const ShapeOrigin &origin, const PaintAgentPtr &fill)
{
    auto element = std::make_shared<XShape>();
    element->setShape(outline, origin);
    element->setFillPaint(fill);
    return element;
}

} // namespace

PresentationModelPtr svgBenchDeck(const SvgBenchDeckOptions &options)
{
    QList<PaintAgentPtr> gradients;
    for (int g = 0; g < 20; ++g)
        gradients.append(std::make_shared<LinearGradientPaintAgent>(
            0.0f, 0.0f, 40.0f, 40.0f, QList<QColor>{QColor(g * 12, 40, 200), QColor(250, g * 12, 30)},
            QList<float>{0.0f, 1.0f}, 0));
    auto presentation = std::make_shared<PresentationModel>(SlideModelPtr());
    for (int p = 0; p < SVG_BENCH_PAGES; ++p) {
        auto page = std::make_shared<SlideModel>(SlideModel::defaultDimension());
        for (int e = 0; e < SVG_BENCH_ELEMENTS_PER_PAGE; ++e) {
            // Twenty columns 40 apart and ten rows 100 apart: element 47 sits at x 280, y 200. As
            // 20 is a multiple of 5, each column holds a single kind of element.
            const float x = float(e % 20) * 40.0f;
            const float y = float(e / 20) * 100.0f;
            const int n = p * SVG_BENCH_ELEMENTS_PER_PAGE + e;
            XComponentPtr element;
            switch (e % 5) {
            case 0:
                element = shape(ShapeBuilder::rectangle(x, y, 30, 20), ShapeOrigin::rectangle(x, y, 30, 20), colour(n));
                // n counts across pages and picks one of three steps: n = 5 leaves a remainder of
                // 2 and gives 0.75.
                if (options.translucentRectangles)
                    element->setFillOpacity(0.25f + float(n % 3) * 0.25f);
                // The image takes the place of the rectangle just built. Pages beyond the end of
                // the list keep their rectangle, so the list may be empty or shorter than the
                // deck.
                if (e == 0 && p < options.images.size()) {
                    auto image = std::make_shared<XImage>(options.images[p]);
                    image->translate(x, y);
                    element = image;
                }
                break;
            case 1:
                // The outline is given by corner and size, the origin by centre and radii. Both
                // have to describe the same ellipse, hence x + 15 and y + 10 for a box of 30 x 20.
                element = shape(ShapeBuilder::ellipse(x, y, 30, 20), ShapeOrigin::ellipse(x + 15, y + 10, 15, 10),
                                gradients[n % gradients.size()]);
                break;
            case 2: {
                GeneralPath path;
                path.moveTo(x, y);
                path.lineTo(x + 30, y + 5);
                path.curveTo(x + 35, y + 20, x + 10, y + 30, x, y + 20);
                path.closePath();
                element = shape(path, ShapeOrigin(), colour(n));
                break;
            }
            case 3: {
                auto group = std::make_shared<XCompound>();
                group->setChildren({shape(ShapeBuilder::rectangle(x, y, 12, 12), ShapeOrigin::rectangle(x, y, 12, 12),
                                          colour(n)),
                                    shape(ShapeBuilder::rectangle(x + 15, y, 12, 12),
                                          ShapeOrigin::rectangle(x + 15, y, 12, 12), colour(n + 1))});
                element = group;
                break;
            }
            default: {
                auto text = std::make_shared<XText>();
                text->setText(QStringLiteral("Text %1").arg(n));
                text->translate(x, y + 20);
                element = text;
                break;
            }
            }
            page->addObject(element);
        }
        presentation->addPage(page);
    }
    return presentation;
}
