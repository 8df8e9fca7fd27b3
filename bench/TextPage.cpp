/*
 * Makes the page that the text benchmarks time: layOutPage() turns each string into an element of
 * its own, and paintPage() draws those elements over a white image.
 */
#include "TextPage.h"

#include <QPainter>

namespace textpage {

namespace {

const TextFont PageFont(QStringLiteral("Times New Roman"), false, false, 9.0f);

} // namespace

std::vector<std::shared_ptr<XText>> layOutPage(const std::vector<QString> &texts, bool syntax)
{
    std::vector<std::shared_ptr<XText>> page;
    page.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto text = std::make_shared<XText>();
        text->setFont(true, PageFont);
        text->setSyntax(syntax);
        text->setText(texts[i]);
        // Element 0 moves down by 10 and element 199 by 2000, the page's full height.
        text->translate(20.0, 10.0 * double(i + 1));
        page.push_back(text);
    }
    return page;
}

void paintPage(QImage &page, const std::vector<std::shared_ptr<XText>> &texts)
{
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const std::shared_ptr<XText> &text : texts)
        text->paint(painter);
}

} // namespace textpage
