#pragma once

#include "filter/FilterImage.h"

#include <QRect>

#include <vector>

// The bump map of a lighting primitive over one band of rows of the
// region: the input's alpha A (transparent outside the input), the height
// Z = surfaceScale * A and the unit surface normals
// N = (-surfaceScale * FACTORx * Nx, -surfaceScale * FACTORy * Ny, 1) / |..|
// by the Sobel kernels of SVG: the full 3 x 3 kernels inside the region and,
// on the region's border rows, columns and corners, the kernels without the
// missing neighbours, with the factors 1/4, 1/3, 1/2 and 2/3 that keep
// them a slope. A region one pixel wide (or high) has no slope across it.
// Each band reads its alpha rows (and the one above and below) once. Made
// per band and used by one thread.
class LightingSurface
{
public:
    // Rows firstRow .. endRow - 1 of the region (counted from its top).
    LightingSurface(const FilterImage &input, const QRect &region, double surfaceScale, int firstRow, int endRow);

    // The normals of a row of the band: x, y and z per pixel, one row of the
    // region's width. Valid until the next call.
    const double *normals(int row);
    // The height of pixel x of a row of the band.
    double height(int row, int x) const { return m_heightScale * double(alphaRow(row)[x]); }

    // The scales actually used: surfaceScale within +-1e150 for the normals
    // (beyond, every slope of a float alpha already stands vertical) and
    // within +-1e300 for the heights; NaN counts as 0.
    static double normalScale(double surfaceScale);
    static double heightScale(double surfaceScale);

private:
    const float *alphaRow(int row) const
    {
        return m_alpha.data() + std::size_t(row - m_firstLoaded) * std::size_t(m_width);
    }
    void edgeNormal(const float *up, const float *mid, const float *down, int x, double *n) const;

    int m_width;
    int m_height;
    int m_firstLoaded;
    double m_normalScale;
    double m_heightScale;
    std::vector<float> m_alpha;
    std::vector<double> m_normals;
};
