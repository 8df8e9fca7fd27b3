/*
 * Draws a background element on a page, or copies it into a page's element list, in one of three
 * ways: stretched to the page, tiled over it, or placed once at an offset. The painting and the
 * copying take their geometry from the same helpers, so a change there moves both alike. Painting
 * runs under a saved painter state with the page as clip and skips what falls outside. The
 * position names at the end correspond to the codes by their index in one list.
 */
#include "page/PageBackground.h"

#include "page/SlideModel.h"
#include "util/IdGenerator.h"
#include "util/MathUtil.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

QString newBackgroundId()
{
    return QStringLiteral("Theme_") + IdGenerator::newId(QStringLiteral("Theme_"));
}

QString newElementId()
{
    return QStringLiteral("Obj_") + IdGenerator::newId(QStringLiteral("Obj_"));
}

// What painting the element covers: its bounds, and its filter region when a
// filter effect paints beyond them.
QRectF paintedBounds(XComponent &element)
{
    QRectF bounds = element.getBounds2D();
    if (element.hasFilterEffect())
        bounds = bounds.united(element.getPaintedFilterRegion());
    return bounds;
}

// The cells 0..count-1 of size `cell` along one axis whose copy of an element
// spanning [low, high] within its cell may meet [clipLow, clipHigh]:
// cell * n + high > clipLow and cell * n + low < clipHigh.
std::pair<int, int> visibleCells(int count, int cell, double low, double high, double clipLow, double clipHigh)
{
    // With 5 cells of 100, an element from 0 to 100 and a clip from 150 to 250, this gives cells 0
    // to 3, although only 1 and 2 show. The range may be too wide, so the caller still tests each
    // copy. The cell size must be positive.
    const double first = std::floor((clipLow - high) / cell);
    const double last = std::ceil((clipHigh - low) / cell);
    // Limited as doubles before the conversion to int. A clip beyond the last cell gives from =
    // count, and one before the first gives to = -1; either way the caller's loop does not run.
    const int from = first <= 0 ? 0 : MathUtil::toInt(std::min(first, double(count)));
    const int to = last >= count - 1 ? count - 1 : MathUtil::toInt(std::max(last, -1.0));
    return {from, to};
}

void paintOne(XComponent &element, QPainter &graphics)
{
    element.prepareForPaint(graphics);
    XComponent::paintElement(element, graphics, false);
}

} // namespace

PageBackground::PageBackground()
    : m_id(newBackgroundId())
{
}

PageBackground::PageBackground(const XComponentPtr &element)
    : PageBackground()
{
    takeElements(element ? XComponentList{element} : XComponentList{});
}

PageBackground::PageBackground(const XComponentList &elements)
    : PageBackground()
{
    takeElements(elements);
}

// Takes the page's own elements, not clones, and changes the page: fitted copies of its old
// background are put in front of its elements first, so that they are taken as well.
PageBackground::PageBackground(SlideModel &page)
    : PageBackground()
{
    const auto source = std::dynamic_pointer_cast<PageBackground>(page.getBackground());
    if (source && source->m_element)
        fitOntoPage(*source, page);
    takeElements(page.getElements());
    m_color = page.getBackgroundColor();
    setDimension(page.getDimension());
}

void PageBackground::takeElements(const XComponentList &elements)
{
    XComponentList kept;
    for (const XComponentPtr &element : elements) {
        if (element)
            kept.append(element);
    }
    // With nothing to hold, the element stays null and painting draws nothing.
    if (kept.isEmpty())
        return;
    if (kept.size() == 1) {
        m_element = kept.first();
    } else {
        auto group = std::make_shared<XCompound>();
        group->setChildren(kept);
        m_element = group;
    }
    // A single element is renamed itself, which shows wherever else it is held. With several, only
    // the new group gets the identifier and the members keep theirs.
    m_element->setId(newElementId());
}

void PageBackground::fitOntoPage(const PageBackground &source, SlideModel &page)
{
    const int width = page.getWidth();
    const int height = page.getHeight();
    const int position = page.getBackgroundPosition();
    XComponentList fitted;

    if (position == STRETCH) {
        XComponentPtr copy = source.m_element->clone();
        const QSize size = source.referenceSize(width, height);
        if (copy && size != QSize(width, height)) {
            // Scaled about the page origin: a reference size of 400 by 300 on a page of 800 by 600
            // gives a factor of 2 both ways.
            copy->scaleAbout(double(width) / size.width(), double(height) / size.height(), 0.0, 0.0);
            copy->invalidateRendering();
        }
        fitted.append(copy);
    } else if (position == TILE) {
        const QSize size = source.referenceSize(width, height);
        const QSize grid = source.tileGrid(width, height);
        // Copies beyond the limit cannot be made and are skipped.
        const qint64 wanted = qint64(grid.width()) * qint64(grid.height());
        const qint64 made = std::min<qint64>(wanted, MAX_TILE_COPIES);
        for (qint64 n = 0; n < made; ++n) {
            // Numbered row by row: in a grid 3 wide, copy 4 lies in row 1, column 1. A limit
            // therefore cuts off the bottom rows first.
            const qint64 row = n / grid.width();
            const qint64 column = n % grid.width();
            XComponentPtr copy = source.m_element->clone();
            if (!copy)
                continue;
            copy->translate(double(column) * size.width(), double(row) * size.height());
            fitted.append(copy);
        }
    } else {
        XComponentPtr copy = source.m_element->clone();
        if (copy) {
            const QPoint offset = source.offsetFor(position, height, width);
            if (!offset.isNull())
                copy->translate(offset.x(), offset.y());
        }
        fitted.append(copy);
    }

    XComponentList &elements = page.getElements();
    qsizetype at = 0;
    // The index advances only for copies that exist, so a failed clone leaves no gap and the
    // copies keep their order.
    for (const XComponentPtr &copy : std::as_const(fitted)) {
        if (copy)
            elements.insert(at++, copy);
    }
}

QSize PageBackground::referenceSize(int pageWidth, int pageHeight) const
{
    return hasDimension() ? m_dimension : QSize(pageWidth, pageHeight);
}

QSize PageBackground::tileGrid(int pageWidth, int pageHeight) const
{
    // Without a dimension the background covers the page once.
    if (!hasDimension() || pageWidth < 0 || pageHeight < 0)
        return QSize(1, 1);
    // The added one covers the remainder: a page 250 wide with tiles of 100 gets 3 columns. A
    // width of 200 also gives 3, the last starting at the page's edge.
    return QSize(pageWidth / m_dimension.width() + 1, pageHeight / m_dimension.height() + 1);
}

// --- Painting -------------------------------------------------------------------

void PageBackground::paint(QPainter &graphics, int width, int height, int position)
{
    // Nothing of an empty page can show.
    if (!m_element || width <= 0 || height <= 0)
        return;
    if (position == STRETCH)
        paintStretched(graphics, width, height);
    else if (position == TILE)
        paintTiled(graphics, width, height);
    else
        paintPlaced(graphics, width, height, position);
}

void PageBackground::paintStretched(QPainter &graphics, int width, int height)
{
    graphics.save();
    graphics.setClipRect(QRect(0, 0, width, height), Qt::IntersectClip);
    const QSize size = referenceSize(width, height);
    if (size != QSize(width, height))
        graphics.scale(double(width) / size.width(), double(height) / size.height());
    // The painter reports its clip in logical coordinates, so after the scaling it can be compared
    // directly with the element's unscaled bounds.
    if (!graphics.hasClipping() || graphics.clipBoundingRect().intersects(paintedBounds(*m_element)))
        paintOne(*m_element, graphics);
    graphics.restore();
}

void PageBackground::paintTiled(QPainter &graphics, int width, int height)
{
    graphics.save();
    graphics.setClipRect(QRect(0, 0, width, height), Qt::IntersectClip);
    const QSize cell = referenceSize(width, height);
    const QSize grid = tileGrid(width, height);
    const QRectF bounds = paintedBounds(*m_element);
    // Read before the tiles are moved, so it is in page coordinates, like the moved bounds it is
    // compared with.
    const QRectF clip = graphics.clipBoundingRect();
    if (!bounds.isEmpty() && !clip.isEmpty() && cell.width() > 0 && cell.height() > 0) {
        const auto [firstColumn, lastColumn] = visibleCells(grid.width(), cell.width(), bounds.left(),
                                                            bounds.right(), clip.left(), clip.right());
        const auto [firstRow, lastRow] = visibleCells(grid.height(), cell.height(), bounds.top(),
                                                      bounds.bottom(), clip.top(), clip.bottom());
        const QTransform base = graphics.worldTransform();
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const QPointF move(double(column) * cell.width(), double(row) * cell.height());
                if (!clip.intersects(bounds.translated(move)))
                    continue;
                // Starts again from the page's transform for each tile; otherwise the moves would
                // add up.
                graphics.setWorldTransform(base);
                graphics.translate(move);
                paintOne(*m_element, graphics);
            }
        }
    }
    graphics.restore();
}

void PageBackground::paintPlaced(QPainter &graphics, int width, int height, int position)
{
    graphics.save();
    graphics.setClipRect(QRect(0, 0, width, height), Qt::IntersectClip);
    const QPoint offset = position >= CENTER && position <= SOUTHEAST ? offsetFor(position, height, width) : QPoint();
    // The painter is not yet translated at this point, so the bounds are moved instead to match
    // the clip's coordinates.
    const QRectF moved = paintedBounds(*m_element).translated(offset);
    if (!graphics.hasClipping() || graphics.clipBoundingRect().intersects(moved)) {
        graphics.translate(offset);
        paintOne(*m_element, graphics);
    }
    graphics.restore();
}

// Note the order of the arguments: height before width.
QPoint PageBackground::offsetFor(int code, int pageHeight, int pageWidth) const
{
    if (!m_element)
        return QPoint();
    // Stretching has no offset of its own, so the stored mode decides; setMode never stores
    // STRETCH.
    if (code == STRETCH)
        code = m_mode;
    const QSize size = referenceSize(pageWidth, pageHeight);
    // Negative when the background is larger than the page: 1000 on 800 gives -200, and centred it
    // starts at -100, cropped equally on both sides.
    const int dx = pageWidth - size.width();
    const int dy = pageHeight - size.height();
    switch (code) {
    case CENTER:
        return QPoint(dx / 2, dy / 2);
    case WEST:
        return QPoint(0, dy / 2);
    case EAST:
        return QPoint(dx, dy / 2);
    case NORTH:
        return QPoint(dx / 2, 0);
    case SOUTH:
        return QPoint(dx / 2, dy);
    case NORTHEAST:
        return QPoint(dx, 0);
    case SOUTHWEST:
        return QPoint(0, dy);
    case SOUTHEAST:
        return QPoint(dx, dy);
    // Any other code keeps the background at the page's origin.
    default:
        return QPoint();
    }
}

// --- Accessors and names --------------------------------------------------------

void PageBackground::setDimension(const QSize &dimension)
{
    // A size with a side of 1 or less is ignored and the former dimension stays, so no zero gets
    // in here to be divided by in the tiling and stretching.
    if (dimension.width() > 1 && dimension.height() > 1)
        m_dimension = dimension;
}

void PageBackground::setMode(int mode)
{
    // STRETCH is turned into NONE because offsetFor falls back on this mode when it is itself
    // given STRETCH.
    m_mode = mode == STRETCH ? NONE : mode;
}

void PageBackground::setModeByName(const QString &name)
{
    setMode(getPositionCode(name));
}

const QStringList &PageBackground::positionNames()
{
    // A name's index is its code, "stretch" being 0 and "tile" 11, so reordering the list changes
    // the meaning of codes and names both ways.
    static const QStringList names{
        QStringLiteral("stretch"),   QStringLiteral("center"),    QStringLiteral("west"),
        QStringLiteral("east"),      QStringLiteral("north"),     QStringLiteral("south"),
        QStringLiteral("northwest"), QStringLiteral("northeast"), QStringLiteral("southwest"),
        QStringLiteral("southeast"), QStringLiteral("none"),      QStringLiteral("tile"),
    };
    return names;
}

QString PageBackground::getPositionName(int code)
{
    // The name given for an unknown code is not in the list, so turning it back into a code gives
    // STRETCH.
    if (code < 0 || code >= POSITION_COUNT)
        return QStringLiteral("default");
    return positionNames().at(code);
}

int PageBackground::getPositionCode(const QString &name)
{
    // Locale-free lower case: in a Turkish locale "TILE" would not become "tile".
    const qsizetype code = positionNames().indexOf(name.toLower());
    // An unknown name counts as STRETCH, which setModeByName then stores as NONE.
    return code < 0 ? STRETCH : int(code);
}
