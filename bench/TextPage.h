#pragma once

#include "xcomponent/XText.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

// The text page of the text benchmarks: 200 one-line text elements of 9 px
// down a page of 2000 x 2000.
namespace textpage {

constexpr int Lines = 200;
constexpr int PageSize = 2000;

// One text element per line, placed down the page; syntax says whether the
// texts are notation markup.
std::vector<std::shared_ptr<XText>> layOutPage(const std::vector<QString> &texts, bool syntax = false);
void paintPage(QImage &page, const std::vector<std::shared_ptr<XText>> &texts);

} // namespace textpage
