#pragma once

#include "export/PsPageProfile.h"
#include "export/PsPaintRules.h"

#include <QBrush>
#include <QPaintEngine>
#include <QPen>

// The paint engine of PsPageAnalyzer: it records nothing but how the page
// paints, into a PsPageProfile, by the rules the PostScript engine follows.
class PsAnalysisEngine : public QPaintEngine
{
public:
    PsAnalysisEngine();

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &sr) override;
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags flags) override;
    void drawTiledPixmap(const QRectF &r, const QPixmap &pixmap, const QPointF &s) override;
    void drawTextItem(const QPointF &p, const QTextItem &textItem) override;
    Type type() const override;

    const PsPageProfile &profile() const { return m_profile; }
    void reset() { m_profile = {}; }

private:
    // A paint of the given kind and coverage about to be applied.
    void notePaint(PsPaintRules::BrushKind kind, PsPaintRules::Coverage coverage);
    void noteBrush(const QBrush &brush);
    void notePen();
    void noteImageCoverage(PsPaintRules::Coverage coverage);
    bool composes() const;

    PsPageProfile m_profile;
    QPen m_pen;
    QBrush m_brush;
    qreal m_opacity = 1.0;
    QPainter::CompositionMode m_composition = QPainter::CompositionMode_SourceOver;
};
