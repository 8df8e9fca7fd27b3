#pragma once

#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"
#include "xcomponent/XText.h"

#include <optional>

// Text kept as one outline of its glyphs, filled and stroked like a shape.
// It keeps every layout property of the text element and builds the outline
// (non-zero winding) after each new layout: plain lines one line pitch
// apart, vertical columns with the first baseline one font size below the
// origin, marked-up runs or the text set along its text path; a clip is cut
// out of the outline when it is built. At least one of the two paints is
// always set: a new text art is stroked with the default paint and has no
// fill.
class XTextArt : public XText
{
public:
    XTextArt();
    // Takes the values as they are, without building the outline (clone
    // uses it).
    XTextArt(float lineSpacing, bool syntax, bool antiAliasing, const TextFont &pixelFont, const TextFont &pointFont,
             const GeneralPath &outlinePath, const TextRunList &layoutLines, const QStringList &lines,
             const QString &text);

    // The type name, "TextArt".
    static QString typeName();

    // --- XComponent -----------------------------------------------------------

    // An own copy of the outline; a text path is laid out again on the copy.
    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    // The outline (own coordinates).
    GeneralPath getShape() const override;
    QString getTypeName() const override;
    // None is refused while the other paint is none.
    void setFillPaint(const PaintAgentPtr &paint) override;
    void setStrokePaint(const PaintAgentPtr &paint) override;
    // Stores the clip only: the outline is cut at its next build.
    void setClip(const std::optional<GeneralPath> &clip) override;
    void paintContent(QPainter &graphics, bool flag) override;
    // Recomputes the outline through the transform and answers it; every
    // transform operation ends here.
    GeneralPathD updateShape() override;
    // The bounds through the transform, at least 4 x 4.
    QRect getHitBounds() override;
    // The node list of the outline through the transform.
    void updateNodes() override;
    void dispose() override;

    // --- XText ------------------------------------------------------------------

    void setText(const QString &text) override;
    // The integer bounds of the outline; x -1, y -1, width 1, height 1 when
    // it is empty.
    QRect getBounds() const override;

    // --- Outline ------------------------------------------------------------------

    const GeneralPath &getOutlinePath() const { return outlinePath; }
    // The outline through the element transform, computed when missing.
    const GeneralPathD &getTransformedOutline();
    // Builds the outline from the current layout and tells the listeners.
    void buildOutline();

protected:
    void layoutChanged() override;

private:
    void initialiseArtDefaults();
    void rebuildOutline();
    void appendPlainLines();
    void refreshTransformedOutline();
    void paintOutlines(QPainter &graphics);
    void paintRuns(QPainter &graphics);

    GeneralPath outlinePath = GeneralPath(GeneralPath::WIND_NON_ZERO);
    std::optional<GeneralPathD> transformedOutline;
};
