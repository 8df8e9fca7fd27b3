#pragma once

#include "filter/FilterDefinition.h"
#include "filter/FilterRendering.h"
#include "xcomponent/XComponentPtr.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVariant>

class FilterPreviewRenderer;
class InOutPanel;
class PreviewLabel;
class QPushButton;
class QVBoxLayout;

// The editor dialog of one filter primitive kind: a preview of the element
// before and after the new primitive, the in/out panel that chooses its
// inputs and result name, the kind's parameter panel and "  Ok  " and
// "Cancel" (object names "okButton", "cancelButton"). A dialog always starts
// from the kind's defaults and is used once: setSourceObject, run modally,
// then getResult (0 confirmed, -1 cancelled or closed) and, on 0,
// getFilterPrimitive.
//
// Previews render off the GUI thread (FilterPreviewRenderer) on copies of
// the preview object: the source element and its filter are never changed,
// and a preview that is not rendered shows no icon and the tooltip
// "Preview not available".
//
// A subclass builds, in its constructor: its current primitive, the two
// preview labels, its InOutPanel (setInOutPanel; showIn2 for two-input
// kinds), its parameter panel, then buildLayout and its placement. Every
// widget change calls updatePreview. A primitive answered by
// getFilterPrimitive may be read by a preview worker: the dialog makes a new
// primitive for each change and never edits one it has answered.
class FilterDialog : public QDialog
{
    Q_OBJECT

public:
    // Modal on owner's window (owner may be null); previews of 80 x 80.
    explicit FilterDialog(QWidget *owner);
    ~FilterDialog() override;

    virtual PreviewLabel *getOutputPreviewLabel() const = 0;
    // The current primitive completed from the in/out panel (see
    // completeFromPanel); none when the dialog has none.
    virtual FilterParamPtr getFilterPrimitive() = 0;
    virtual PreviewLabel *getInputPreviewLabel() const = 0;
    virtual int getResult() const = 0;

    // Keeps element, makes the preview object (a clone scaled to fit the
    // preview, an image element rasterised first), renders the input
    // preview, fills the in/out lists and updates the output preview.
    virtual void setSourceObject(const XComponentPtr &element);
    // Renders the preview object through a copy of its filter with the
    // current primitive appended; no primitive removes the output icon.
    void updatePreview();

    const XComponentPtr &getSourceObject() const { return m_sourceObject; }
    const XComponentPtr &getPreviewObject() const { return m_previewObject; }
    InOutPanel *getInOutPanel() const;
    // The image of the last output preview; null before one was rendered.
    const QImage &getPreviewImage() const { return m_previewImage; }
    // The scale the preview object was made with.
    double getPreviewScale() const { return m_previewScale; }
    int previewWidth() const { return m_previewWidth; }
    int previewHeight() const { return m_previewHeight; }
    // The renderers of the two previews.
    FilterPreviewRenderer *inputRenderer() const { return m_inputRenderer; }
    FilterPreviewRenderer *outputRenderer() const { return m_outputRenderer; }

    // Moves the dialog to the middle of its screen's available area.
    void centerOnScreen();

    // The text shown instead of a preview that was not rendered.
    static QString previewUnavailableText() { return QStringLiteral("Preview not available"); }

public slots:
    // "InOutChanged" updates the output preview once a preview object
    // exists; other names are ignored.
    virtual void propertyChanged(const QString &name, const QVariant &oldValue, const QVariant &newValue);
    // Cancel and closing: result -1, previews cancelled, the dialog hidden.
    void reject() override;

protected:
    // Puts the panel into the in/out holder (the dialog owns it).
    void setInOutPanel(InOutPanel *panel);
    // Lays out the preview row, the in/out holder, parameterPanel and the
    // button row, and gives the dialog its title.
    void buildLayout(const QString &title, QWidget *parameterPanel);
    // The widget that holds the in/out panel (null before buildLayout);
    // a dialog may add its own rows below the panel.
    QWidget *inOutHolder() const;
    // Gives the in/out holder its size (at least; wider content widens it)
    // and a one-pixel grey line border.
    void frameInOutHolder(const QSize &size);
    // Before buildLayout: the size of the preview row (260 x 120 unless
    // set) and of the frame around the output preview (100 x 100).
    void setPreviewGeometry(const QSize &row, const QSize &outputFrame);
    // Sets primitive's first input (and, with twoInputs, its second) from
    // the in/out panel and its result name when the field is not empty.
    // Only for a primitive nobody else holds yet.
    void completeFromPanel(FilterParam &primitive, bool twoInputs) const;
    // "  Ok  " pressed: the subclass brings its current primitive up to
    // date; false keeps the dialog open.
    virtual bool commitWidgets() { return true; }
    // The result the subclass reports.
    void setResult(int result) { m_result = result; }
    int storedResult() const { return m_result; }
    QPushButton *okButton() const { return m_okButton; }

private:
    void okPressed();
    void cancelPreviews();
    // A copy of the preview object's filter (or a new one) with the default
    // region in bounding-box units.
    FilterDefinitionPtr previewFilter() const;
    // A copy of the preview object for a worker: image primitives of the
    // filter bound to elements get copies of them.
    XComponentPtr workerCopy(FilterDefinitionPtr &filter) const;
    static void showRendering(PreviewLabel *label, const FilterRendering &rendering, QImage *keep);

    XComponentPtr m_sourceObject;
    XComponentPtr m_previewObject;
    QPointer<InOutPanel> m_inOutPanel;
    QVBoxLayout *m_inOutHolder = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    FilterPreviewRenderer *m_inputRenderer = nullptr;
    FilterPreviewRenderer *m_outputRenderer = nullptr;
    QImage m_previewImage;
    QImage m_inputImage;
    double m_previewScale = 1.0;
    int m_previewWidth = 80;
    int m_previewHeight = 80;
    int m_result = -1;
    QSize m_previewRowSize{260, 120};
    QSize m_outputFrameSize{100, 100};
};
