#pragma once

#include "fileIO/MyProgressable.h"
#include "fileIO/ProgressMessage.h"
#include "page/PresentationModel.h"

#include <QColor>
#include <QImage>
#include <QRgb>
#include <QString>

#include <memory>
#include <vector>

class GifEncoder;
class QIODevice;
class QPainter;
class SlideModel;

// Writes pages as GIF files: a whole presentation as one animated GIF (a
// frame per page, the page's duration as its delay, the presentation's loop
// limit), or one page as a single-frame GIF for the page-image writer.
//
// Each page is rasterised onto the 256 colours of IndexedColorTable. A page
// whose background colour is missing or has an alpha of 24 or less is
// filled with the key colour 0xFF33FFFF (a colour of that table) and the key
// becomes the frame's transparent index. With the optimise option, a frame
// after the first carries only the pixels that changed since the previous
// page, the others turned into the key colour and drawn transparent over
// that page (never against or for a page with a transparent background).
// A frame with a transparent background, and a frame just before one, is
// disposed to the background, so that pages never pile up.
//
// Presentations whose pages sum to more than 8,192,000 (width x height x
// scale) go through the streaming encoder in two passes, smaller ones are
// held in memory; both give the same bytes.
//
// A whole-presentation run (setTask, then run on the worker of a progress
// dialog) reports its progress to the listener and ends by reporting 100,
// with the failure when it failed. Pages are always painted on the GUI
// thread (GuiThreadCall): the worker maps and encodes what the GUI thread
// painted, and never paints after its report of 99, after which the dialog
// closes and the GUI thread waits for the worker. The file is replaced only
// when it was written whole.
class GifWriter : public MyProgressable
{
public:
    static constexpr QRgb KEY_ARGB = 0xFF33FFFF;
    static inline const QString COMMENT = QStringLiteral("Graphics created using Varnhold Group Stellarc");
    // Above this sum of page areas the two-pass writer is used.
    static constexpr double TWO_PASS_AREA = 8192000.0;
    // The largest frame rendered (64 Mpx); the GIF format itself allows at
    // most 65535 pixels a side.
    static constexpr qint64 MAX_FRAME_PIXELS = qint64(64) * 1024 * 1024;
    // The delay of a page without duration when the default is below 1.
    static constexpr int FALLBACK_DELAY = 20;
    static constexpr int TRANSPARENT_ALPHA = 24;
    static constexpr int OPAQUE_ALPHA = 249;

    explicit GifWriter(bool optimize);

    // Prepares a whole-presentation run of run().
    void setTask(const PresentationModelPtr &presentation, const QString &file, int defaultDelay, bool noAntialias,
                 float scale);

    // Reports to the listener, when one is set.
    void fireProgress(int percent, const ProgressMessage &message = ProgressMessage::none());

    // Writes the presentation of setTask. Catches every failure, prints it
    // to the diagnostic output and reports 100 with it. Afterwards the
    // writer holds no presentation, file or listener.
    void run() override;

    // One page as a single-frame GIF, on the caller's thread, reporting 25,
    // 50 and 100. Failures are raised to the caller.
    void writePage(bool noAntialias, float sy, float sx, const QString &file, SlideModel &page);

    // Every page as one frame; an empty presentation writes no file and
    // reports 100. Failures are raised to the caller.
    void writePresentation(float scale, bool noAntialias, int defaultDelay, const QString &file,
                           const PresentationModel &presentation);

    // The page rasterised at the scales onto the colours of
    // IndexedColorTable: floor(side x scale + 0.5) pixels a side (at least
    // 1), ARGB32, opaque. Raises for a frame beyond the GIF's 65535 pixels a
    // side or beyond MAX_FRAME_PIXELS. Painted on the GUI thread.
    QImage renderPage(SlideModel &page, float sy, float sx, bool noAntialias);
    // Paints the page in page coordinates: its background by the alpha of
    // its colour (24 or less: the key colour; above 249: the colour; else
    // white, then the colour), antialiasing unless `noAntialias`, then the
    // background painter, the visible elements and the border.
    void paintPage(QPainter &graphics, SlideModel &page, bool noAntialias);
    // Turns every pixel of `image` equal to the pixel of `previous` at the
    // same place (over the rows and columns both have) into the key colour;
    // true when at least one pixel was turned.
    bool maskUnchanged(QImage &image, const QImage &previous) const;

    const QColor &getKeyColor() const { return m_keyColor; }
    bool isOptimizing() const { return m_optimize; }

    // The sum of page areas above which the two-pass writer is used.
    void setTwoPassArea(double area) { m_twoPassArea = area; }

protected:
    // The stream a run writes to (a file replaced only on commit). Tests
    // put a failing stream here.
    virtual std::unique_ptr<QIODevice> openOutput(const QString &file);

private:
    // What a run needs of each page, read before the run.
    struct FrameSpec
    {
        SlideModelPtr page;
        bool transparentBackground;
        int delay;
        int disposal;
    };

    std::vector<FrameSpec> frameSpecs(const PresentationModel &presentation, int defaultDelay) const;
    void writeInMemory(const std::vector<FrameSpec> &frames, float scale, bool noAntialias, int loopCount,
                       const QString &file);
    void writeTwoPass(const std::vector<FrameSpec> &frames, float scale, bool noAntialias, int loopCount,
                      const QString &file);
    // The rendering of frame n. With `optimize`, `base` becomes this page's
    // rendering and the frame is masked against the previous one's (from
    // the second frame on, both backgrounds opaque); `masked` tells whether
    // a pixel was turned.
    QImage renderFrame(const std::vector<FrameSpec> &frames, std::size_t n, float scale, bool noAntialias,
                       bool optimize, QImage &base, bool &masked);
    // The key colour's index when the frame is to be transparent and holds
    // the key colour; else -1.
    int transparentIndexFor(const GifEncoder &encoder, const QImage &image, bool transparent) const;
    static void commitOutput(QIODevice &output);

    bool m_optimize;
    QColor m_keyColor;
    double m_twoPassArea = TWO_PASS_AREA;

    PresentationModelPtr m_presentation;
    QString m_file;
    int m_defaultDelay = 100;
    bool m_noAntialias = false;
    float m_scale = 1.0f;
};
