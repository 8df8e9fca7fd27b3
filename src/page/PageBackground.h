#pragma once

#include "page/PageBackgroundPainter.h"
#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class SlideModel;

class PageBackground;
using PageBackgroundPtr = std::shared_ptr<PageBackground>;

// What a page paints behind its own elements: one element (or a group), a
// colour that pages take as their page colour when the background is set on
// them, the size the element was made for and a placement mode of its own.
// Pages and the presentation template share one background object through
// std::shared_ptr; an edit of it shows on all of them.
//
// A page fits the background to its size by its position code: 0 stretch,
// 1 center, 2 west, 3 east, 4 north, 5 south, 6 northwest, 7 northeast,
// 8 southwest, 9 southeast, 10 none (where it stands), 11 tile. A background
// without a dimension counts as made for the page it is painted on: it is
// painted where it stands and stretching does not scale it.
class PageBackground : public PageBackgroundPainter
{
public:
    enum Position {
        STRETCH = 0,
        CENTER = 1,
        WEST = 2,
        EAST = 3,
        NORTH = 4,
        SOUTH = 5,
        NORTHWEST = 6,
        NORTHEAST = 7,
        SOUTHWEST = 8,
        SOUTHEAST = 9,
        NONE = 10,
        TILE = 11,
    };
    static constexpr int POSITION_COUNT = 12;
    // Tiling a page into copies makes at most this many; further copies are
    // skipped.
    static constexpr int MAX_TILE_COPIES = 10000;

    // Turns a page into a background. The page's own background (when it is
    // a PageBackground with an element) is copied, fitted by the page's
    // position code and put first in the page's element list; the element is
    // then the single element of that list or a group of all of them, with a
    // new "Obj_" identifier. Colour and dimension are the page's. Pass a
    // copy of the page (SlideModel::clone): its list receives the fitted
    // background.
    explicit PageBackground(SlideModel &page);
    // The element (null for none) with a new "Obj_" identifier.
    explicit PageBackground(const XComponentPtr &element);
    // None for an empty list, the element for one, else a group of all of
    // them; the element gets a new "Obj_" identifier. Null entries are left
    // out.
    explicit PageBackground(const XComponentList &elements);
    PageBackground();

    // Nothing without an element. Code 0 stretches the element to the page,
    // 11 tiles it over the page, 1..9 move it by offsetFor, anything else
    // paints it where it stands; always within the page. The painter's
    // state is restored.
    void paint(QPainter &graphics, int width, int height, int position) override;

    // The move that places the element on a page of the given size for the
    // code; code 0 stands for the background's own mode. (0, 0) without an
    // element and for the codes that do not move it. Integer divisions.
    QPoint offsetFor(int code, int pageHeight, int pageWidth) const;

    const XComponentPtr &getElement() const { return m_element; }
    void setElement(const XComponentPtr &element) { m_element = element; }
    // Invalid when the background has no colour.
    const QColor &getColor() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    bool hasColor() const { return m_color.isValid(); }
    const QString &getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    // Invalid when the background has none.
    const QSize &getDimension() const { return m_dimension; }
    bool hasDimension() const { return m_dimension.isValid(); }
    // Ignored unless both sides are greater than 1.
    void setDimension(const QSize &dimension);
    int getMode() const { return m_mode; }
    // Code 0 stores 10 ("none").
    void setMode(int mode);
    // The code of the name; a name that gives 0 stores 10.
    void setModeByName(const QString &name);

    // The names of the position codes, by code.
    static const QStringList &positionNames();
    // The name of the code, "default" outside 0..11.
    static QString getPositionName(int code);
    // The code of the name in any case; 0 for "default", unknown and null
    // names.
    static int getPositionCode(const QString &name);

private:
    // The size the element is fitted from on a page of the given size.
    QSize referenceSize(int pageWidth, int pageHeight) const;
    // Rows and columns of the tile grid on a page of the given size.
    QSize tileGrid(int pageWidth, int pageHeight) const;
    // Fits a copy of `source` onto the page by its position code and puts
    // the result first in its element list.
    void fitOntoPage(const PageBackground &source, SlideModel &page);
    void takeElements(const XComponentList &elements);

    void paintStretched(QPainter &graphics, int width, int height);
    void paintTiled(QPainter &graphics, int width, int height);
    void paintPlaced(QPainter &graphics, int width, int height, int position);

    XComponentPtr m_element;
    QColor m_color;
    int m_mode = NONE;
    QString m_id;
    QSize m_dimension;
};
