#pragma once

#include "action/DrawAction.h"
#include "action/EditModeHandles.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class ActionEditor;
class XImage;

// The image tool: places the image chosen in its option panel as a new
// image element. The press fixes the top-left corner, the drag scales the
// image to the pointer (keeping its aspect ratio unless switched off, or at
// its natural size with "snap to original size"), shown as an XOR
// rectangle; the release adds the element, which then stays in edit mode
// with its handles whatever DrawAction::autoEditMode says.
class ActionDrawImage : public DrawAction
{
    Q_OBJECT

public:
    static QString key();

    ActionDrawImage();
    ~ActionDrawImage() override;

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;

    // The image file placements use: decoded (bounded) and kept with its
    // path. A file that does not decode to an image changes nothing and
    // answers false.
    bool setImage(const QString &file);
    void setNaturalSize(bool on) { naturalSize = on; }
    void setKeepAspect(bool on) { keepAspect = on; }
    bool isImageChosen() const { return hasImage; }
    const QString &getImageFileName() const { return imageFileName; }
    const std::shared_ptr<const QImage> &getImage() const { return image; }
    bool isNaturalSize() const { return naturalSize; }
    bool isKeepAspect() const { return keepAspect; }
    bool isEditMode() const { return editMode; }
    // The element being placed or edited; null when idle.
    const std::shared_ptr<XImage> &getElement() const { return element; }
    const QString &getEditHint() const { return editHint; }

    // Registers the tool's ImportImageEditor on the first activation.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    void updateObject(const XComponentPtr &element, const GenericStrokePtr &stroke, const QVariant &extra,
                      const UndoAtomPtr &undoAtom) override;
    void resetAction() override;
    void deactivate() override;
    // Commits the image being placed.
    void finishAction() override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

private:
    // Adds the element in progress to the canvas with a creation record and
    // keeps it in edit mode.
    void commitObject();
    bool canPlace() const;
    void toggleStartHandle();
    void togglePreview();
    void removeTransients();
    static bool isFirstButton(const CMouseEvent &event);

    bool hasImage = false;
    QString imageFileName;
    std::shared_ptr<const QImage> image;
    std::shared_ptr<XImage> element;
    int pressX = 0;
    int pressY = 0;
    float lastX = 0.0f;
    float lastY = 0.0f;
    QRect imageRect;
    std::optional<QRect> previewRect;
    QString statusText;
    bool editMode = false;
    bool naturalSize = false;
    bool keepAspect = true;
    EditModeHandles monitor;
    float lastViewX = 0.0f;
    float lastViewY = 0.0f;
    QString dimensionLabel;
    QString scaledLabel;
    QString editHint;

    // Transient overlay items the tool has put up.
    bool m_startHandleShown = false;
    bool m_previewShown = false;
};
