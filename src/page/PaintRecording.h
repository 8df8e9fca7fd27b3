#pragma once

#include <QBrush>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <variant>
#include <vector>

// What a painter painted, as commands that paint the same again on any
// painter, on any thread: state changes, clips and drawings with their
// paths, images and brushes held by value. Text is held as the outlines of
// its glyphs, pixmaps as images. Made by PaintRecorder.
class PaintRecording
{
public:
    // Paints the recording on the painter, in the painter's coordinates as
    // the recorder's were; the painter's state is restored afterwards.
    void play(QPainter &graphics) const;

    bool isEmpty() const { return m_commands.empty(); }
    std::size_t size() const { return m_commands.size(); }

    struct State {
        QPaintEngine::DirtyFlags flags;
        QTransform transform;
        QPen pen;
        QBrush brush;
        QPointF brushOrigin;
        QBrush background;
        Qt::BGMode backgroundMode = Qt::TransparentMode;
        qreal opacity = 1.0;
        QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
        QPainter::RenderHints hints;
    };
    struct Clip {
        QTransform transform;
        QPainterPath path;
        Qt::ClipOperation operation;
    };
    struct ClipEnabled {
        bool enabled;
    };
    struct Path {
        QPainterPath path;
    };
    struct Polygon {
        QPolygonF points;
        QPaintEngine::PolygonDrawMode mode;
    };
    struct Rects {
        std::vector<QRectF> rects;
    };
    struct Image {
        QRectF target;
        QImage image;
        QRectF source;
        Qt::ImageConversionFlags flags;
    };
    struct TiledImage {
        QRectF target;
        QImage image;
        QPointF offset;
    };
    using Command = std::variant<State, Clip, ClipEnabled, Path, Polygon, Rects, Image, TiledImage>;

    void append(Command command) { m_commands.push_back(std::move(command)); }

private:
    std::vector<Command> m_commands;
};
