#pragma once

#include "action/DrawAction.h"
#include "action/EditModeHandles.h"

#include <QString>

#include <memory>
#include <optional>

class XText;

// The text tool: a click places a new text element of the current style at
// the point and opens the text input dialog on it; a confirmed, non-empty
// text stays in edit mode with its handles. A double click inside the text
// under edit opens the dialog on it again: a changed text is recorded, an
// emptied one is deleted, a cancelled edit puts the old text back.
//
// The dialog is modal; it runs after the canvas's mouse handler returned
// (never under the press that asks for it), and the release of that press
// is ignored.
class ActionDrawText : public DrawAction
{
    Q_OBJECT

public:
    static QString key();

    ActionDrawText();
    ~ActionDrawText() override;

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    // The type name of the elements the tool places: "Text".
    virtual QString getElementTypeKey() const;

    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    void updateObject(const XComponentPtr &element, const GenericStrokePtr &stroke, const QVariant &extra,
                      const UndoAtomPtr &undoAtom) override;
    void resetAction() override;
    void deactivate() override;
    void finishAction() override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

    bool isEditMode() const { return editMode; }
    // The element being placed or edited; between placements the template
    // the next one is copied from.
    const std::shared_ptr<XText> &getElement() const { return element; }
    const QString &getEditHint() const { return editHint; }
    // True from the press that asks for the dialog until it has run.
    bool isDialogPending() const { return m_pending.has_value(); }

protected:
    // A tool whose template is made by the generator of the type name.
    explicit ActionDrawText(const QString &elementTypeKey);

private:
    enum class Entry { NewText, ExistingText };

    // The element's current copy with the current style at (x, y), on the
    // canvas and framed.
    void placeNewText(int x, int y);
    // Runs the dialog once the mouse handler returned; with ignoreRelease
    // the release of the current press changes nothing.
    void scheduleDialog(Entry entry, bool ignoreRelease);
    void runPendingDialog();
    // What the dialog's answer does to the element.
    void decide(Entry entry, int result, const QString &oldText, bool oldSyntax);
    void restoreText(const QString &text, bool syntax);
    static bool isFirstButton(const CMouseEvent &event);

    bool editMode = false;
    std::shared_ptr<XText> element;
    int pressX = 0;
    int pressY = 0;
    EditModeHandles monitor;
    QString deleteName;
    QString editHint;

    std::optional<Entry> m_pending;
    bool m_ignoreRelease = false;
};
