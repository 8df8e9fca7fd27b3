#pragma once

#include "filter/FeImageParam.h"
#include "filter/gui/FilterDialog.h"

#include <QColor>
#include <QHash>
#include <QPainterPath>
#include <QPointer>

class CanvasPanel;
class PresentationModel;
class QComboBox;
class QLineEdit;

// The dialog of an image primitive: it shows another element of the page,
// chosen in "select object to rasterize xlink:href" (object name
// "elementList") among the elements on the working canvas. The primitive
// gets a copy of the chosen element placed where the source starts, with
// identifiers unique in the document, so later edits of the original leave
// it as it is. While the list is open the entry under the cursor is
// outlined on the canvas; closing the dialog takes the outline down and
// gives the canvas its default highlight colour back. No in/out panel: the
// result name is "resultField" ("rasterized" at start).
class FeImageDialog : public FilterDialog
{
    Q_OBJECT

public:
    static inline const QString NO_OBJECT_MESSAGE = QStringLiteral("You haven't selected any object to rasterize.");

    explicit FeImageDialog(QWidget *owner);
    ~FeImageDialog() override;

    PreviewLabel *getOutputPreviewLabel() const override { return m_outputLabel; }
    PreviewLabel *getInputPreviewLabel() const override { return m_inputLabel; }
    int getResult() const override { return storedResult(); }
    // A new image primitive of the chosen copy (none chosen: no element)
    // with the typed result name.
    FilterParamPtr getFilterPrimitive() override;

    // The previews, then the element list from the working canvas.
    void setSourceObject(const XComponentPtr &element) override;

    QComboBox *elementList() const { return m_elements; }
    QLineEdit *resultField() const { return m_resultField; }
    // The copy the primitive shows; none before a choice or after "none".
    const XComponentPtr &chosenCopy() const { return m_copy; }
    // The element outlined on the canvas, or none.
    const XComponentPtr &highlightedElement() const { return m_highlighted; }
    // The colour of the outlines.
    static QColor highlightColor() { return QColor(Qt::red); }

    void done(int result) override;

protected:
    bool commitWidgets() override;

private:
    void fillList();
    void choose(int index);
    void highlight(int index);
    void eraseHighlight();
    void releaseCanvas();

    PreviewLabel *m_outputLabel;
    PreviewLabel *m_inputLabel;
    QComboBox *m_elements;
    QLineEdit *m_resultField;
    QPointer<CanvasPanel> m_canvas;
    std::shared_ptr<PresentationModel> m_presentation;
    QHash<QString, XComponentPtr> m_named;
    XComponentPtr m_copy;
    XComponentPtr m_highlighted;
    QPainterPath m_outline;
};
