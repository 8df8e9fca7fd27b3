#pragma once

#include "page/PresentationModel.h"
#include "xundo/UndoAtom.h"
#include "xcomponent/XComponentPtr.h"

#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class CanvasPanel;
class DrawAction;
class QAction;

// The context menu of one object, as a tool shows it: ordering, locking,
// paint binding, conversions, patterns, clipboard copies, the object's layer
// and the pages it is copied or mirrored to. Every item's command is its
// text, and one handler runs the command of any action triggered in the
// menu, "Export Single Object" and "Print Preview Object" included, which
// the menu does not list. The layer and page items run their own move.
//
// prepare() stores the tool, object and canvas of one showing and sets the
// menu up for them; each command works on these and forgets them. Closing
// the menu resets the tool it was shown for (the menu hides before a chosen
// item runs, so an item reads the tool, object and canvas the menu keeps,
// not the tool's).
class OrderPopupMenu : public QMenu
{
    Q_OBJECT

public:
    // The entries in menu order; "separator" stands for a separator.
    static const QStringList &menuItems();
    // The entry texts a command is dispatched on.
    static inline const QString BRING_FORWARD = QStringLiteral("Bring Forward");
    static inline const QString SEND_BACKWARD = QStringLiteral("Send Backward");
    static inline const QString LOCK_OBJECT = QStringLiteral("Lock Object");
    static inline const QString UNLOCK_OBJECT = QStringLiteral("Unlock Object");
    static inline const QString BIND_PAINT = QStringLiteral("Apply Transform to Object Fill");
    static inline const QString UNBIND_PAINT = QStringLiteral("Apply Transform to Path Only");
    static inline const QString UNGROUP = QStringLiteral("Ungroup");
    static inline const QString CONVERT_TO_SHAPE = QStringLiteral("Convert to Shape");
    static inline const QString CONVERT_TO_BITMAP = QStringLiteral("Convert to Bitmap");
    static inline const QString LOOSE_PATTERN = QStringLiteral("Create Pattern/Texture (loose)");
    static inline const QString PACKED_PATTERN = QStringLiteral("Create Pattern/Texture (packed)");
    static inline const QString COPY_OBJECT = QStringLiteral("Copy Object");
    static inline const QString COPY_AS_IMAGE = QStringLiteral("Copy Object as Image");
    static inline const QString SEND_TO = QStringLiteral("Send to ");
    static inline const QString MIRROR_TO_PAGE = QStringLiteral("Mirror to Page");
    static inline const QString COPY_TO_PAGE = QStringLiteral("Copy to Page");
    static inline const QString MIRROR_TO_ALL = QStringLiteral("Mirror to All Pages");
    static inline const QString COPY_TO_ALL = QStringLiteral("Copy to All Pages");
    static inline const QString EXPORT_OBJECT = QStringLiteral("Export Single Object");
    static inline const QString PREVIEW_OBJECT = QStringLiteral("Print Preview Object");
    // Page items per submenu level before the next "More...".
    static constexpr int PAGES_PER_MENU = 12;

    // A copy of an object made for output, and the rectangle it stands in.
    struct OutputCopy {
        XComponentPtr element;
        QRect bounds;
    };
    // A clone of the object with its paint bound to its shape, moved so that
    // its filter region (without a filter its hit bounds) starts at (0, 0).
    static OutputCopy prepareOutputCopy(const XComponent &object);
    // The tile of a pattern of an output copy. Packed: the size of its
    // filtered rendering from (0, 0) when it has a filter, else its shape
    // bounds. Loose: the packed tile grown by a quarter of its width and
    // height on every side, the copy in its centre.
    static QRectF patternTile(XComponent &copy, bool loose);

    explicit OrderPopupMenu(QWidget *parent = nullptr);
    explicit OrderPopupMenu(const QString &title, QWidget *parent = nullptr);

    // The tool, the object and the canvas of this showing; enables the
    // entries for the object and rebuilds the three submenus.
    void prepare(DrawAction *tool, const XComponentPtr &object, CanvasPanel *canvas);

    // The entry with the text (an item or a submenu's action); null for
    // none.
    QAction *findEntry(const QString &text) const;
    QMenu *getSendToMenu() const { return m_sendToMenu; }
    QMenu *getCopyToPageMenu() const { return m_copyToPageMenu; }
    QMenu *getMirrorToPageMenu() const { return m_mirrorToPageMenu; }
    DrawAction *getTool() const { return m_tool; }
    const XComponentPtr &getObject() const { return m_object; }
    CanvasPanel *getCanvas() const { return m_canvas; }

private:
    void build();
    void enableEntries(const XComponent &object);
    void buildLayerMenu(int objectLayer);
    // Fills menu with the page items of the presentation from `first` on,
    // PAGES_PER_MENU of them before a nested "More...".
    void buildPageMenu(QMenu *menu, const SlideModelList &pages, qsizetype first, bool mirror);
    // The presentation of the canvas's document window; null for none.
    std::shared_ptr<PresentationModel> presentation() const;

    // Runs the command with the stored object and canvas, then forgets them.
    void commandTriggered(const QString &command);
    void runCommand(const QString &command);
    void moveToLayer(int layer);
    void toPage(const std::weak_ptr<SlideModel> &target, bool mirror);
    void toAllPages(bool mirror);
    void bringForward();
    void sendBackward();
    void bindPaint(bool bound);
    void setLocked(bool locked);
    void convertToShape();
    void ungroup();
    void convertToBitmap();
    void createPattern(bool loose);
    void copyObject();
    void copyObjectAsImage();
    void exportObject();
    void previewObject();
    // The record goes through the tool, named when a name is given.
    void record(const UndoAtomPtr &undoAtom, const QString &name = QString());
    // The object on the page of the stored canvas, as the commands need it.
    bool hasTarget() const;
    void forget();

    QMenu *m_sendToMenu = nullptr;
    QMenu *m_mirrorToPageMenu = nullptr;
    QMenu *m_copyToPageMenu = nullptr;
    QPointer<DrawAction> m_tool;
    // The tool closing this showing resets; kept apart from m_tool, which
    // a command forgets.
    QPointer<DrawAction> m_closingTool;
    XComponentPtr m_object;
    QPointer<CanvasPanel> m_canvas;
};
