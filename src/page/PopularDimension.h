#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <array>

// One row of the table of popular page dimensions: a size and four margins
// in one unit, and the label the page setup shows for it.
class PopularDimension
{
public:
    enum Unit { Pixel = 0, Point = 1, Inch = 2, Cm = 3 };

    PopularDimension(int unit, float width, float height, float left, float top, float right, float bottom,
                     const QString &name);

    // Width and height in whole pixels, rounded half up.
    QSize getPixelSize() const;
    // The margins in whole pixels, truncated toward zero: left, top, right,
    // bottom.
    std::array<int, 4> getPixelMargins() const;
    const QString &getName() const { return m_name; }

    int getUnit() const { return m_unit; }

private:
    float pixelsPerUnit() const;

    int m_unit;
    float m_width;
    float m_height;
    float m_left;
    float m_top;
    float m_right;
    float m_bottom;
    QString m_name;
};

// The popular page dimensions, in the order the choosers list them.
extern const QList<PopularDimension> POPULAR_DIMENSIONS;
