#pragma once

#include "notation/TextRun.h"
#include "util/GeneralPath.h"
#include "util/GlyphRun.h"
#include "util/TextFont.h"
#include "xcomponent/TextPathRecord.h"
#include "xcomponent/XComponent.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class XTextArt;

// Text paths are immutable and shared between elements and undo records.
using TextPathRecordPtr = std::shared_ptr<const TextPathRecord>;

// The element that shows a block of text: plain lines, or notation markup
// when the syntax flag is on; optionally set along a text path or flowed into
// regions, horizontally or in vertical columns. The text is painted with the
// fill paint.
//
// Layout is device independent (document pixels, the calling thread's
// measuring surface) and happens at once whenever a layout property changes;
// painting never lays out. The layout results (lines or laid-out runs, the
// path shape, the glyph runs drawn) are kept until the next change; the
// bounds and the clipped outline are computed from them when first asked.
class XText : public XComponent
{
public:
    XText();
    // Takes the values as they are, without laying out (clone uses it).
    XText(int alignment, float lineSpacing, bool syntax, bool antiAliasing, const TextFont &pixelFont,
          const TextFont &pointFont, const TextRunList &layoutLines, const QStringList &lines,
          const QString &text);

    // "Times New Roman", plain, 12 pt and the same font in pixels (16).
    static const TextFont &defaultPointFont();
    static const TextFont &defaultPixelFont();

    // --- XComponent -----------------------------------------------------------

    XComponentPtr clone() const override;
    QRectF getBounds2D() override;
    // The clipped outline when a clip is set, else the bounds rectangle.
    GeneralPath getShape() const override;
    QString getTypeName() const override;
    // Text is always stroked precisely; setting it does nothing.
    int getStrokeControl() const override;
    void setStrokeControl(int strokeControl) override;
    // Every transform operation also switches anti-aliasing on: a text that
    // has once been moved, scaled, rotated or sheared is drawn smoothly.
    void scaleAbout(double sx, double sy, double px, double py) override;
    void rotateAbout(double angle, double px, double py) override;
    void translate(double dx, double dy) override;
    void rotate(double angle) override;
    void flipHorizontal(float px, float py) override;
    void shearAbout(double shx, double shy, double px, double py) override;
    void scale(double sx, double sy) override;
    void flipVertical(float px, float py) override;
    void shear(double shx, double shy) override;
    void setTransformValues(const QTransform &transform) override;
    void setTransform(const std::optional<QTransform> &transform) override;
    // Both set the fill paint, which the text is painted with; null is ignored.
    void setFillPaint(const PaintAgentPtr &paint) override;
    void setStrokePaint(const PaintAgentPtr &paint) override;
    // Text has no arrowheads.
    void setArrowStyles(const QList<ArrowStyle> &arrowStyles) override;
    // To a text target also the orientation, the line spacing and the
    // wrapping, without laying the target out again.
    void copyAttributesTo(XComponent &target) const override;
    void paintContent(QPainter &graphics, bool flag) override;
    // The outline follows from the layout: setting one does nothing.
    void setShape(const GeneralPath &shape) override;
    // The clip through the transform when a clip is set, else the bounds
    // through the transform.
    GeneralPathD updateShape() override;
    // Drops the clipped outline and the bounds and tells the listeners.
    void setClip(const std::optional<GeneralPath> &clip) override;
    bool hasSeparateTransform() const override;
    void dispose() override;

    // --- Layout properties ------------------------------------------------------

    virtual void setSyntax(bool syntax);
    virtual void setText(const QString &text);
    // A negative value changes nothing.
    virtual void setLineSpacing(float lineSpacing);
    // Null removes the text path.
    virtual void setTextPath(const TextPathRecordPtr &textPath);
    // With pixelSize the font becomes the pixel font and the point font is
    // derived at 0.75 times its size; otherwise it becomes the point font and
    // the pixel font is derived at 4/3 of its size. None changes neither
    // font; the text is laid out again either way.
    virtual void setFont(bool pixelSize, const std::optional<TextFont> &font);
    // An empty list removes the regions.
    virtual void setFlowRegions(const QList<QRect> &flowRegions);

    void setWrapWidth(float wrapWidth);
    void setWordWrap(bool wordWrap);
    void setAlignment(int alignment);
    void setVertical(bool vertical);
    void setLeftToRightColumns(bool leftToRightColumns);

    // Drops the layout and lays the text out again, then tells the listeners.
    void updateLayout();
    // Lays the text out on the measuring surface.
    void layout();

    // The layout bounds in the element's own coordinates (before the
    // transform), clipped when a clip is set.
    virtual QRect getBounds() const;

    const QString &getText() const { return text; }
    const QStringList &getLines() const { return lines; }
    const TextRunList &getLayoutLines() const { return layoutLines; }
    float getLineSpacing() const { return lineSpacing; }
    const TextPathRecordPtr &getTextPath() const { return textPath; }
    int getAlignment() const { return alignment; }
    float getWrapWidth() const { return wrapWidth; }
    const QList<QRect> &getFlowRegions() const { return flowRegions; }
    const TextFont &getPointFont() const { return pointFont; }
    const TextFont &getPixelFont() const { return pixelFont; }
    float getDescentLeading() const;
    const std::optional<GeneralPath> &getPathShape() const { return pathShape; }
    bool isSyntax() const { return syntax; }
    bool isVertical() const { return vertical; }
    bool isLeftToRightColumns() const { return leftToRightColumns; }
    bool isWordWrap() const { return wordWrap; }
    bool isEmpty() const { return text.isEmpty(); }
    // Markup laid out by the notation layout (not set along a path).
    bool isLaidOutAsMarkup() const { return syntax && !pathShape; }
    // The column pitch of vertical text, the pixel font's whole size times
    // the line spacing: negative for right-to-left columns.
    int columnPitch() const;

    // A text art element with this text's attributes, clip, font, spacing,
    // alignment, flow regions and text, its syntax kept only where the text
    // is not set along a path, its outline built (null when no generator is
    // registered for "TextArt").
    static std::shared_ptr<XTextArt> toTextArt(const XText &text);
    // A shape element ("GeomShape") of the element's attributes whose
    // outline is the glyph outline: of a text art its outline; of a text the
    // outline of its text art (text path included), filled with the text's
    // fill and without outline paint. Null for any other element.
    static XComponentPtr toShape(const XComponent &element);

protected:
    // Called after every new layout (the layout properties and the text),
    // before the listeners are told; kinds that derive more from the layout
    // refresh it here.
    virtual void layoutChanged();

private:
    void initialiseDefaults();
    bool hasTextPath() const { return textPath && textPath->hasPath(); }
    void afterTransformChange();
    void computeLines();
    void buildGlyphRuns();
    void layoutMarkup();
    void dropLayout();
    void computeBounds() const;
    QRect plainBounds() const;
    QRect verticalBounds() const;
    void paintPlainLines(QPainter &graphics) const;
    void paintVerticalLines(QPainter &graphics) const;

    // Fields, in storage order after those of XComponent.
    mutable std::optional<GeneralPath> outline;
    std::optional<GeneralPath> pathShape;
    QString text;
    TextRunList layoutLines;
    QStringList lines;
    QRect emptyBounds = QRect(0, 0, 1, 1);
    mutable std::optional<QRect> bounds;
    float lineSpacing = 1.0f;
    TextPathRecordPtr textPath;
    int alignment = 0;
    float wrapWidth = 508.0f;
    QList<QRect> flowRegions;
    TextFont pointFont;
    TextFont pixelFont;
    mutable float descentLeading = 0.0f;
    bool syntax = false;
    bool vertical = false;
    bool leftToRightColumns = false;
    bool wordWrap = true;

    // What painting draws: one glyph run per plain line, or per character of
    // each column of vertical text; made with the lines.
    QList<GlyphRun> lineRuns;
    QList<QList<GlyphRun>> columnRuns;
};
