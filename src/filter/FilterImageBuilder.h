#pragma once

#include "filter/FilterImage.h"

class FilterContext;

// The construction phase of a FilterImage: a kernel asks for the image's
// storage through the evaluation's context, fills the rows, then freezes it
// into a shared immutable image. A request beyond the size limits or the
// context's budget, or one the memory cannot satisfy, gives an invalid
// builder and records the failure in the context, which stops the evaluation.
class FilterImageBuilder
{
public:
    enum class Fill {
        Undefined,   // the kernel writes every pixel
        Transparent, // every pixel starts as transparent black
    };

    FilterImageBuilder(const QRect &rect, FilterContext &context, Fill fill = Fill::Undefined);
    FilterImageBuilder(const FilterImageBuilder &) = delete;
    FilterImageBuilder &operator=(const FilterImageBuilder &) = delete;

    bool isValid() const { return m_image != nullptr; }
    QRect rect() const { return m_rect; }
    int width() const { return m_rect.width(); }
    int height() const { return m_rect.height(); }
    qsizetype floatsPerRow() const { return qsizetype(m_rect.width()) * FilterImage::channels; }

    float *bits() { return m_image ? m_image->m_buffer.data() : nullptr; }
    // Row `row` counted from the top (0 .. height-1).
    float *row(int row) { return bits() + row * floatsPerRow(); }

    // The finished image; the builder is invalid afterwards. Null when the
    // builder is invalid.
    FilterImagePtr freeze();

private:
    QRect m_rect;
    std::shared_ptr<FilterImage> m_image;
};
