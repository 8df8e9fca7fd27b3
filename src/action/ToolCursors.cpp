/*
 * Turns a ToolCursor into a QCursor: standard kinds map straight to Qt's shapes, the others go
 * through customIndex to one of the cursors loaded from images. The static cursor() prefers the
 * application owner's set and builds a temporary one when there is none. customIndex, the image
 * list and CUSTOM_COUNT must change together.
 */
#include "action/ToolCursors.h"

#include "gui/ApplicationOwner.h"

#include <QPixmap>
#include <QString>

// The images live in a static library: registering them explicitly keeps the
// linker from dropping them.
static void registerCursorImages()
{
    // Qt's macro declares a function of the global namespace, so it has to be used outside any
    // namespace; that is why this function is static and not in the unnamed one.
    Q_INIT_RESOURCE(cursors);
}

namespace {

// In the order of ToolCursors::customIndex.
constexpr const char *cursorImages[] = {
    ":/icons/hSkewCursor.png",    ":/icons/vSkewCursor.png",    ":/icons/nwRotateCursor.png",
    ":/icons/neRotateCursor.png", ":/icons/swRotateCursor.png", ":/icons/seRotateCursor.png",
    ":/icons/hFlipCursor.png",    ":/icons/vFlipCursor.png",
};

} // namespace

ToolCursors::ToolCursors()
{
    // Must come first, because the pixmaps below are read from these resources.
    registerCursorImages();
    for (int i = 0; i < CUSTOM_COUNT; ++i) {
        const QPixmap image(QString::fromLatin1(cursorImages[i]));
        // An image that fails to load gives a cross cursor, so each slot holds a usable cursor.
        m_cursors[std::size_t(i)] = image.isNull() ? QCursor(Qt::CrossCursor) : QCursor(image, HOT_SPOT, HOT_SPOT);
    }
}

int ToolCursors::customIndex(ToolCursor kind)
{
    switch (kind) {
    case ToolCursor::HorizontalSkew:
        return 0;
    case ToolCursor::VerticalSkew:
        return 1;
    case ToolCursor::NwRotate:
        return 2;
    case ToolCursor::NeRotate:
        return 3;
    case ToolCursor::SwRotate:
        return 4;
    case ToolCursor::SeRotate:
        return 5;
    case ToolCursor::HorizontalFlip:
        return 6;
    case ToolCursor::VerticalFlip:
        return 7;
    default:
        // Marks a standard kind, which has no image. It must be tested before the value is used as
        // an index.
        return -1;
    }
}

QCursor ToolCursors::imageCursor(ToolCursor kind) const
{
    const int index = customIndex(kind);
    return index < 0 ? QCursor(Qt::ArrowCursor) : m_cursors[std::size_t(index)];
}

QCursor ToolCursors::cursor(ToolCursor kind)
{
    switch (kind) {
    case ToolCursor::Arrow:
        return QCursor(Qt::ArrowCursor);
    case ToolCursor::SizeFDiag:
        return QCursor(Qt::SizeFDiagCursor);
    case ToolCursor::SizeBDiag:
        return QCursor(Qt::SizeBDiagCursor);
    case ToolCursor::SizeVer:
        return QCursor(Qt::SizeVerCursor);
    case ToolCursor::SizeHor:
        return QCursor(Qt::SizeHorCursor);
    case ToolCursor::SizeAll:
        return QCursor(Qt::SizeAllCursor);
    default:
        // The kinds left over are those drawn from images.
        break;
    }
    if (ApplicationOwner *owner = ApplicationOwner::instance()) {
        if (const ToolCursors *set = owner->toolCursors())
            return set->imageCursor(kind);
    }
    // Loads the whole set for this one cursor. The result is returned by value, so it outlives the
    // temporary set.
    return ToolCursors().imageCursor(kind);
}
