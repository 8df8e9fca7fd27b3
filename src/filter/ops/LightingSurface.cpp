/*
 * Derives unit surface normals from the slopes of an image's alpha, one row at a time. The
 * constructor copies the band's alpha and its neighbouring rows into m_alpha, which normals() and
 * height() then read without going back to the image. normals() sends the first and last column
 * through the general edgeNormal() and runs a tighter loop over the columns between. Its result
 * lives in one shared row buffer, so a caller must finish with a row before asking for the next.
 */
#include "filter/ops/LightingSurface.h"

#include <algorithm>
#include <cmath>

namespace {

double clampScale(double v, double limit)
{
    // NaN is tested first because std::clamp would hand it back unchanged.
    return std::isnan(v) ? 0.0 : std::clamp(v, -limit, limit);
}

// The unit vector of (-scale * sx, -scale * sy, 1); |scale * sx| stays
// within 2e150, so its square does not overflow.
inline void storeNormal(double scale, double sx, double sy, double *n)
{
    if (sx == 0.0 && sy == 0.0) {
        // Flat, as most of a shape's inside is.
        n[0] = 0.0;
        n[1] = 0.0;
        n[2] = 1.0;
        return;
    }
    // With scale 2, sx 0.5 and sy 0 the vector is (-1, 0, 1), stored as about (-0.707, 0, 0.707).
    const double x = -scale * sx;
    const double y = -scale * sy;
    const double inverse = 1.0 / std::sqrt(x * x + y * y + 1.0);
    n[0] = x * inverse;
    n[1] = y * inverse;
    n[2] = inverse;
}

} // namespace

LightingSurface::LightingSurface(const FilterImage &input, const QRect &region, double surfaceScale, int firstRow,
                                 int endRow)
    : m_width(region.width()), m_height(region.height()), m_firstLoaded(std::max(0, firstRow - 1)),
      m_normalScale(normalScale(surfaceScale)), m_heightScale(heightScale(surfaceScale))
{
    // One row beyond the band on each side, cut at the region: for height 100 and rows 16 to 31,
    // rows 15 to 32 are loaded. Asking for a row outside the band could therefore index past
    // m_alpha.
    const int lastLoaded = std::min(m_height, endRow + 1);
    // The zeros matter: pixels the input does not cover are never written below and must read as
    // transparent.
    m_alpha.assign(std::size_t(lastLoaded - m_firstLoaded) * std::size_t(m_width), 0.0f);
    m_normals.resize(std::size_t(m_width) * 3);

    const QRect inputRect = input.rect();
    const int left = std::max(region.left(), inputRect.left());
    const int right = std::min(region.right(), inputRect.right());
    for (int row = m_firstLoaded; row < lastLoaded && left <= right; ++row) {
        const int gridY = region.y() + row;
        if (gridY < inputRect.top() || gridY > inputRect.bottom())
            continue;
        // The + 3 starts at the alpha of the first shared pixel; steps of 4 then stay on alpha.
        const float *in = input.row(gridY - inputRect.y()) + qsizetype(left - inputRect.x()) * 4 + 3;
        float *out = m_alpha.data() + std::size_t(row - m_firstLoaded) * std::size_t(m_width) + (left - region.x());
        for (int x = left; x <= right; ++x, in += 4)
            *out++ = *in;
    }
}

double LightingSurface::normalScale(double surfaceScale)
{
    return clampScale(surfaceScale, 1e150);
}

double LightingSurface::heightScale(double surfaceScale)
{
    return clampScale(surfaceScale, 1e300);
}

// A null up or down marks a row outside the region. In the top left corner the x slope has weights
// 2 + 1 over a distance of 1, so its factor is 2 / 3; on the left border between the corners it is
// 2 / (4 * 1) = 1 / 2.
void LightingSurface::edgeNormal(const float *up, const float *mid, const float *down, int x, double *n) const
{
    // The neighbours that exist; a missing row or column drops out of the
    // kernel and the factor 2 / (weights * distance) keeps the slope.
    const int left = x > 0 ? x - 1 : x;
    const int right = x < m_width - 1 ? x + 1 : x;
    double sx = 0.0;
    double factorX = 0.0;
    // In a region one pixel wide left equals right, and skipping the block avoids a division by
    // zero and leaves the slope 0.
    if (right > left) {
        double weights = 2.0;
        sx = 2.0 * (double(mid[right]) - double(mid[left]));
        if (up) {
            sx += double(up[right]) - double(up[left]);
            weights += 1.0;
        }
        if (down) {
            sx += double(down[right]) - double(down[left]);
            weights += 1.0;
        }
        factorX = 2.0 / (weights * (right - left));
    }
    // Where one row is missing the middle row takes its place, so the difference spans one row and
    // distanceY is 1.
    const float *top = up ? up : mid;
    const float *bottom = down ? down : mid;
    const int distanceY = (up ? 1 : 0) + (down ? 1 : 0);
    double sy = 0.0;
    double factorY = 0.0;
    if (distanceY > 0) {
        double weights = 2.0;
        sy = 2.0 * (double(bottom[x]) - double(top[x]));
        if (x > left) {
            sy += double(bottom[left]) - double(top[left]);
            weights += 1.0;
        }
        if (x < right) {
            sy += double(bottom[right]) - double(top[right]);
            weights += 1.0;
        }
        factorY = 2.0 / (weights * distanceY);
    }
    storeNormal(m_normalScale, factorX * sx, factorY * sy, n);
}

const double *LightingSurface::normals(int row)
{
    const float *mid = alphaRow(row);
    const float *up = row > 0 ? alphaRow(row - 1) : nullptr;
    const float *down = row < m_height - 1 ? alphaRow(row + 1) : nullptr;
    double *n = m_normals.data();

    edgeNormal(up, mid, down, 0, n);
    // With a width of 1, column 0 is both borders and is already done.
    if (m_width > 1)
        edgeNormal(up, mid, down, m_width - 1, n + std::size_t(m_width - 1) * 3);
    if (m_width <= 2)
        return n;

    // The inner columns of the row: a missing row above or below counts as
    // the middle row with weight 0.
    const float *top = up ? up : mid;
    const float *bottom = down ? down : mid;
    const double upWeight = up ? 1.0 : 0.0;
    const double downWeight = down ? 1.0 : 0.0;
    // 1/4 with both neighbouring rows, 1/3 with one, 1/2 with none; the horizontal distance here
    // is always 2, so this equals edgeNormal()'s 2 / (weights * 2).
    const double factorX = 1.0 / (upWeight + 2.0 + downWeight);
    const double distanceY = upWeight + downWeight;
    // 1/4 with both rows, 1/2 with one, and 0 in a region one row high.
    const double factorY = distanceY > 0.0 ? 1.0 / (2.0 * distanceY) : 0.0;
    const double scale = m_normalScale;
    for (int x = 1; x < m_width - 1; ++x) {
        const double sx = upWeight * (double(top[x + 1]) - double(top[x - 1]))
                          + 2.0 * (double(mid[x + 1]) - double(mid[x - 1]))
                          + downWeight * (double(bottom[x + 1]) - double(bottom[x - 1]));
        // Needs no row weights: a missing row is replaced by the middle one, and factorY accounts
        // for the shorter distance.
        const double sy = (double(bottom[x - 1]) - double(top[x - 1])) + 2.0 * (double(bottom[x]) - double(top[x]))
                          + (double(bottom[x + 1]) - double(top[x + 1]));
        storeNormal(scale, factorX * sx, factorY * sy, n + std::size_t(x) * 3);
    }
    return n;
}
