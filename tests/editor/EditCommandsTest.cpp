// Paste, clear all, lock all and the metadata command of the editor.
#include "EditorTestSupport.h"

#include "action/configurer/ToolEditorRegistry.h"
#include "format/ReadLimits.h"
#include "format/XComponentTransferable.h"
#include "format/ZdqFragmentReader.h"
#include "gui/CanvasPanel.h"
#include "gui/ClipboardImageReader.h"
#include "gui/Layer.h"
#include "gui/MessageBoxPrompter.h"
#include "gui/dialog/PasteImageDialog.h"
#include "support/ModalDialogScript.h"
#include "support/ScriptedPrompter.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XText.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Clipboard contents that carry an image only as encoded bytes, as another
// program's do; decoding them through imageData() is counted.
class EncodedImageData : public QMimeData
{
public:
    // The encoded bytes are kept as given, and each later request is answered from them, so one
    // object can serve both as raw PNG and as a decoded image.
    explicit EncodedImageData(QByteArray png) : m_png(std::move(png)) {}

    // Both forms are advertised, as a system clipboard does for a foreign image: the raw PNG bytes
    // and Qt's own decoded form. A reader can therefore choose the cheap form and measure the
    // image before it asks for the decoded one.
    QStringList formats() const override
    {
        return {QStringLiteral("image/png"), QStringLiteral("application/x-qt-image")};
    }
    bool hasFormat(const QString &format) const override { return formats().contains(format); }

    // Mutable because retrieveData() is const yet has to count. The huge image test expects this
    // to stay 0.
    mutable int decodes = 0;

protected:
    // QMimeData routes data() and imageData() through this method, so the requested format tells
    // which way the reader took. Formats other than the two advertised go to the base class.
    QVariant retrieveData(const QString &format, QMetaType type) const override
    {
        if (format == QLatin1String("image/png"))
            return m_png;
        // imageData() asks for this format, so only a real decode raises the counter; fetching the
        // PNG bytes above leaves it alone.
        if (format == QLatin1String("application/x-qt-image")) {
            ++decodes;
            return QImage::fromData(m_png);
        }
        return QMimeData::retrieveData(format, type);
    }

private:
    QByteArray m_png;
};

// A PNG of a 20000 x 20000 image whose pixel data is cut short: enough to
// be measured, far too large to paste.
QByteArray hugePng()
{
    // The length is passed explicitly because the data holds zero bytes. Without it QByteArray
    // would stop at the first zero and keep only the start of the header.
    return QByteArray("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x4e\x20\x00\x00\x4e"
                      "\x20\x08\x06\x00\x00\x00\xe3\x70\x46\x39\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x40"
                      "\x05\x00\x00\x10\x00\x01\x39\xbd\x8f\x65\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
                      68);
}

// Parses a fragment that must hold exactly one element. None or several give null, so a mistake in
// a test's markup shows up as a null pointer instead of a wrong element.
XComponentPtr readOne(const QString &fragment)
{
    const XComponentList elements = ZdqFragmentReader::readFragment(fragment);
    return elements.size() == 1 ? elements.first() : nullptr;
}

// Measures where a text element sits before anything has moved it. The top left corner of a text
// depends on the font, so tests subtract this value and compare only the distance moved.
QPointF freshTextLocation(const QString &text)
{
    XText fresh;
    fresh.setText(text);
    return fresh.getBounds2D().topLeft();
}

// Gives each test an editor bound to an open window, a tool that logs when it is cancelled and a
// prompter that answers dialogs from a script. The helpers go through the frame pointer, so they
// work only once SetUp() has run.
class EditCommandsTest : public EditorTest
{
protected:
    void SetUp() override
    {
        frame = openWindow();
        editor().setWorkingCanvasFrame(frame);
        // Start from an unmodified document, so that a later "not saved" state can only come from
        // the command under test.
        editor().setDocumentModified(false);
        ToolEditorRegistry::showEditorFor(tool.get());
        // The log is shared between the fixture and the prompter. Ownership of the prompter moves
        // into Prompter::install(), and this pointer is what lets a test still script answers and
        // read what was asked.
        dialogs = std::make_shared<ScriptedPrompter::Log>();
        Prompter::install(std::make_unique<ScriptedPrompter>(dialogs));
    }
    // The clipboard belongs to the whole process, so contents left behind would be visible to the
    // next test.
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    CanvasPanel &canvas() { return *frame->getCanvas(); }
    UndoManager &manager() { return *frame->getUndoManager(); }
    // A reference to the canvas's live list, not a snapshot: its size and last element change with
    // each command, so tests store the size beforehand when they need it.
    XComponentList &objects() { return canvas().getObjectList(); }
    QString undoLabel() { return editor().getUndoItem()->text(); }

    // Pastes the text and answers the element it added.
    XComponentPtr pasteText(const QString &text)
    {
        // Goes through the menu action instead of calling the editor directly, so the connection
        // from the entry to the command is covered too.
        QGuiApplication::clipboard()->setText(text);
        const qsizetype before = objects().size();
        editor().getPasteItem()->trigger();
        // Null unless exactly one element was added. The new element is expected at the end of the
        // list, which is where callers find it.
        return objects().size() == before + 1 ? objects().last() : nullptr;
    }

    // Built from the log of the base class, which is constructed before the members here, so the
    // initialiser can rely on it.
    std::shared_ptr<CancelLoggingTool> tool = std::make_shared<CancelLoggingTool>(log);
    std::shared_ptr<ScriptedPrompter::Log> dialogs;
    CanvasInternalFrame *frame = nullptr;
};

// --- Paste ------------------------------------------------------------------------

TEST_F(EditCommandsTest, PastedTextStepsAlongAndWrapsAfterSeventeenPastes)
{
    // The unmoved position is the same for each paste, so it is measured once.
    const QPointF fresh = freshTextLocation(QStringLiteral("hello"));
    // Eighteen rounds are one more than the cycle of seventeen: rounds 0 to 16 use n = 0 to 16,
    // and round 17 has to start again at n = 0.
    for (int paste = 0; paste < 18; ++paste) {
        const int n = paste % 17;
        // The counter is read before the paste, because the paste itself uses this value for its
        // offset and then advances it.
        EXPECT_EQ(editor().getPasteCounter(), n);
        const XComponentPtr pasted = pasteText(QStringLiteral("hello"));
        ASSERT_TRUE(pasted) << "paste " << paste;
        auto *text = dynamic_cast<XText *>(pasted.get());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getText(), QStringLiteral("hello"));
        const QPointF moved = pasted->getBounds2D().topLeft() - fresh;
        // (30, 30) and (10n, 10n) for a new text element, then the paste offset.
        const double expected = 30 + 10 * n + (10 * n + 10);
        // With n = 0 the text moves by 30 + 0 + 10 = 40, with n = 3 by 30 + 30 + 40 = 100 and with
        // n = 16 by 30 + 160 + 170 = 360. Round 17 is back at 40. The small tolerance allows for
        // rounding in the bounds.
        EXPECT_NEAR(moved.x(), expected, 1e-3) << "paste " << paste;
        EXPECT_NEAR(moved.y(), expected, 1e-3) << "paste " << paste;
    }
    // Eighteen pastes leave 18 % 17 = 1. The undo label counts records instead, so it does not
    // wrap and shows 18.
    EXPECT_EQ(editor().getPasteCounter(), 1);
    EXPECT_EQ(undoLabel(), QStringLiteral("Undo Paste (18)"));
    EXPECT_FALSE(editor().isDocumentSaved());

    // Remember the element before undoing, because afterwards it is no longer in the list to be
    // looked up.
    const XComponentPtr last = objects().last();
    editor().getUndoItem()->trigger();
    EXPECT_FALSE(canvas().containsObject(last));
    EXPECT_EQ(objects().size(), 17);
    editor().getRedoItem()->trigger();
    EXPECT_TRUE(canvas().containsObject(last));
}

TEST_F(EditCommandsTest, TheFirstPasteIsRecordedAsOnePaste)
{
    ASSERT_TRUE(pasteText(QStringLiteral("hello")));
    // The number in brackets follows the undo records and starts at 1. The tool tip of the button
    // has to carry the same text as the menu item.
    EXPECT_EQ(undoLabel(), QStringLiteral("Undo Paste (1)"));
    EXPECT_EQ(editor().getUndoButton()->toolTip(), QStringLiteral("Undo Paste (1)"));
}

TEST_F(EditCommandsTest, AFragmentPastesItsElementsOnTheCurrentLayer)
{
    // Choosing a layer other than 0 makes the depth check below meaningful, since the fragment
    // itself names no layer.
    canvas().setSoloLayer(20);
    const XComponentPtr pasted = pasteText(QStringLiteral("<xrect x=\"10\" y=\"20\" width=\"50\" height=\"30\"/>"));
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->getTypeName(), QStringLiteral("GeomShape"));
    // The first paste has n = 0 and moves by 10 * 0 + 10 = 10 both ways, so (10, 20) becomes (20,
    // 30) and the size stays as it was. Unlike plain text, a fragment gets no extra start
    // position.
    EXPECT_EQ(pasted->getTransformedShape().getBounds2D(), QRectF(20, 30, 50, 30));
    EXPECT_EQ(pasted->getDepth(), 20);
}

TEST_F(EditCommandsTest, ACopiedElementComesBackThroughTheProgramsOwnType)
{
    const XComponentPtr original = readOne(QStringLiteral("<xrect x=\"10\" y=\"20\" width=\"50\" height=\"30\"/>"));
    ASSERT_TRUE(original);
    // The original needs an id of its own, otherwise the comparison with the ids of the copies
    // would show nothing.
    original->setId(QStringLiteral("r"));
    canvas().addObject(original);
    // The clipboard takes ownership of the mime data, so the object is not deleted here.
    QGuiApplication::clipboard()->setMimeData(new XComponentTransferable(false, std::nullopt, original));
    // With a single format on offer, the paste below cannot succeed by way of plain text or an
    // image.
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(),
              QStringList{XComponentTransferable::ELEMENT_MIME_TYPE});

    for (int n = 0; n < 2; ++n) {
        // The clipboard is not refilled between rounds, so the same contents must be readable more
        // than once. The original is already on the canvas, hence sizes 2 and 3.
        editor().pasteFromClipboard();
        ASSERT_EQ(objects().size(), n + 2);
        const XComponentPtr copy = objects().last();
        EXPECT_NE(copy, original);
        EXPECT_FALSE(copy->getId().isEmpty());
        // A pasted copy needs an id that is neither empty nor the original's, since both elements
        // stay on the same canvas.
        EXPECT_NE(copy->getId(), original->getId());
        // Round 0 moves the copy by 10 and round 1 by 20. Both are measured from the original, not
        // from the copy before.
        EXPECT_EQ(copy->getTransformedShape().getBounds2D(),
                  original->getTransformedShape().getBounds2D().translated(10 * n + 10, 10 * n + 10));
    }
    // Index 0 is the original, so these are the two copies: they must differ from each other as
    // well.
    EXPECT_NE(objects()[1]->getId(), objects()[2]->getId());
}

TEST_F(EditCommandsTest, UnreadableOrEmptyContentsPasteNothing)
{
    struct Case
    {
        const char *name;
        // A factory instead of a ready object, because the clipboard takes ownership of what it is
        // given. The data is created only when its case runs.
        std::function<QMimeData *()> contents;
        int pasted;
    };
    // The markup is 29 bytes long and two more follow, which makes 31. The bytes 0xff and 0xfe
    // cannot occur in UTF-8, so the contents must be refused although the markup before them is
    // well formed.
    const QByteArray latin1 = QByteArray("<xrect width=\"5\" height=\"5\"/>\xff\xfe", 31);
    const std::vector<Case> cases = {
        {"nothing at all", [] { return new QMimeData(); }, 0},
        {"empty text", [] {
             auto *data = new QMimeData();
             data->setText(QString());
             return data;
         }, 0},
        {"an unknown type only", [] {
             // The data looks like a valid element, but the type is foreign: the format name
             // decides whether it is read.
             auto *data = new QMimeData();
             data->setData(QStringLiteral("application/x-other"), "<xrect/>");
             return data;
         }, 0},
        {"our type, not UTF-8", [latin1] {
             auto *data = new QMimeData();
             data->setData(XComponentTransferable::ELEMENT_MIME_TYPE, latin1);
             return data;
         }, 0},
        {"our type, empty", [] {
             auto *data = new QMimeData();
             data->setData(XComponentTransferable::ELEMENT_MIME_TYPE, QByteArray());
             return data;
         }, 0},
    };
    for (const Case &c : cases) {
        QGuiApplication::clipboard()->setMimeData(c.contents());
        editor().pasteFromClipboard();
        EXPECT_EQ(objects().size(), c.pasted) << c.name;
        EXPECT_FALSE(manager().canUndo()) << c.name;
        // A paste that adds nothing must not use up a step either, or the next real paste would
        // land further along than expected.
        EXPECT_EQ(editor().getPasteCounter(), 0) << c.name;
    }
}

TEST_F(EditCommandsTest, HostileTextIsPastedAsTheTextItIs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // An absolute path to a file with a recognisable word in it: if an external entity were
    // loaded, that word would turn up in a pasted element.
    const QString secretFile = folder.filePath(QStringLiteral("secret.txt"));
    {
        // The inner scope closes the file, so its contents are on disk before the first paste.
        QFile file(secretFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("SECRET-4711");
    }
    const QString secretUrl = QStringLiteral("file://") + secretFile;

    // Builds nested entities, each of which names the one below it ten times. Level 1 stands for
    // 10 words and level 9 for 10 to the power of 9, so a reader that expanded them would run out
    // of time or memory.
    QString laughs = QStringLiteral("<!DOCTYPE lolz [<!ENTITY lol \"lol\">");
    for (int level = 1; level <= 9; ++level) {
        laughs += QStringLiteral("<!ENTITY lol%1 \"").arg(level);
        for (int i = 0; i < 10; ++i)
            laughs += level == 1 ? QStringLiteral("&lol;") : QStringLiteral("&lol%1;").arg(level - 1);
        laughs += QStringLiteral("\">");
    }
    laughs += QStringLiteral("]><xtext>&lol9;</xtext>");

    QString tooMany;
    // The comparison is <=, so the text holds maxElements + 1 elements, the smallest number past
    // the limit.
    for (qint64 i = 0; i <= ReadLimits().maxElements; ++i)
        tooMany += QStringLiteral("<g/>");
    QString tooDeep;
    // One level more than maxDepth, and the tags are left open, so the text is also not well
    // formed.
    for (int i = 0; i <= ReadLimits().maxDepth; ++i)
        tooDeep += QStringLiteral("<g>");

    const QStringList texts = {
        QStringLiteral("<!DOCTYPE x [<!ENTITY e SYSTEM \"%1\">]><xrect/>").arg(secretUrl),
        QStringLiteral("<!DOCTYPE x [<!ENTITY e SYSTEM \"/etc/hostname\">]><xrect id=\"&e;\"/>"),
        laughs,
        tooMany,
        tooDeep,
        QStringLiteral("<xrect x=\"1\" y=\"2\""),
    };
    for (const QString &text : texts) {
        // Each text has to arrive as exactly one text element. The cut to 60 characters keeps
        // failure messages readable for the very long inputs.
        const XComponentPtr pasted = pasteText(text);
        ASSERT_TRUE(pasted) << text.left(60);
        auto *element = dynamic_cast<XText *>(pasted.get());
        ASSERT_TRUE(element) << text.left(60);
        // The whole string is compared, so an entity that was replaced, or a text that was cut
        // short, would fail here.
        EXPECT_EQ(element->getText(), text) << text.left(60);
    }

    // A whole document of its own may declare an entity: it is never
    // loaded, whatever the text turns into.
    const QString declared = ZdqFragmentReader::wrap(
        QStringLiteral("<xrect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/><xtext>&e;</xtext>"));
    // A document type has to stand after the XML declaration and before the root element, so the
    // wrapped document is split right behind the "?>".
    const qsizetype declarationEnd = declared.indexOf(QStringLiteral("?>")) + 2;
    const QString document = declared.left(declarationEnd)
                             + QStringLiteral("<!DOCTYPE zdq [<!ENTITY e SYSTEM \"%1\">]>").arg(secretUrl)
                             + declared.mid(declarationEnd);
    // Guards the split. Had "?>" not been found, indexOf() would give -1 and the split would fall
    // at 1, so the document would begin with "<<!DOCTYPE" and this check would stop the test.
    ASSERT_TRUE(document.startsWith(QStringLiteral("<?xml")));
    QGuiApplication::clipboard()->setText(document);
    const qsizetype before = objects().size();
    editor().pasteFromClipboard();
    // At least one element must have been added, or the loop below would pass without looking at
    // anything.
    ASSERT_GT(objects().size(), before);
    for (qsizetype i = before; i < objects().size(); ++i) {
        EXPECT_FALSE(objects()[i]->getId().contains(QStringLiteral("SECRET")));
        if (auto *text = dynamic_cast<XText *>(objects()[i].get())) {
            EXPECT_FALSE(text->getText().contains(QStringLiteral("SECRET")));
        }
    }
}

TEST_F(EditCommandsTest, AnImageGoesThroughThePasteImageDialog)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    QGuiApplication::clipboard()->setImage(picture);

    const XComponentPtr made = readOne(QStringLiteral("<xrect x=\"0\" y=\"0\" width=\"40\" height=\"20\"/>"));
    ASSERT_TRUE(made);
    // Answers are used in order: the first dialog hands back this element and the second returns
    // null, which stands for Cancel.
    dialogs->pasteImageAnswers = {made, nullptr};

    editor().getPasteButton()->click();
    ASSERT_EQ(dialogs->pasteImages.size(), 1);
    const QImage &given = dialogs->pasteImages.first();
    EXPECT_EQ(given.size(), QSize(40, 20));
    // The clipboard held an image without an alpha channel. The dialog receives one with alpha,
    // which it needs in order to make a colour transparent.
    EXPECT_EQ(given.format(), QImage::Format_ARGB32);
    EXPECT_EQ(given.pixelColor(5, 5), QColor(10, 120, 200));
    // The element that the dialog returned is itself put on the canvas, not a copy of it.
    ASSERT_EQ(objects(), XComponentList{made});
    EXPECT_EQ(made->getTransformedShape().getBounds2D(), QRectF(0, 0, 40, 20)) << "the first paste image moves by 0";
    EXPECT_EQ(undoLabel(), QStringLiteral("Undo Paste Image (1)"));
    // Image pastes advance the same counter as the other pastes.
    EXPECT_EQ(editor().getPasteCounter(), 1);

    // Cancelled: the image form carries no element to fall back on.
    editor().pasteFromClipboard();
    // The dialog did open a second time, but elements, undo records and the counter all stay as
    // the first paste left them.
    EXPECT_EQ(dialogs->pasteImages.size(), 2);
    EXPECT_EQ(objects().size(), 1);
    EXPECT_EQ(manager().getUndoList().size(), 1);
    EXPECT_EQ(editor().getPasteCounter(), 1);
}

TEST_F(EditCommandsTest, ACancelledImageDialogFallsBackOnTheProgramsOwnType)
{
    auto *data = new QMimeData();
    data->setImageData(QImage(8, 8, QImage::Format_RGB32));
    // Both forms are on the clipboard. The image is tried first, and since no answer is scripted
    // the dialog yields nothing, so the element gets its turn.
    data->setData(XComponentTransferable::ELEMENT_MIME_TYPE, "<xrect width=\"5\" height=\"5\"/>");
    QGuiApplication::clipboard()->setMimeData(data);
    editor().pasteFromClipboard();
    EXPECT_EQ(dialogs->pasteImages.size(), 1);
    ASSERT_EQ(objects().size(), 1);
    EXPECT_EQ(objects().first()->getTypeName(), QStringLiteral("GeomShape"));
    // The label is that of an ordinary paste, which shows which of the two ways recorded the edit.
    EXPECT_EQ(undoLabel(), QStringLiteral("Undo Paste (1)"));
}

TEST_F(EditCommandsTest, AnImageTooLargeIsRefusedWithAMessage)
{
    // The limit applies to each side and includes 8192 itself. An image of 8193 x 1 has few pixels
    // and is still refused, so the area is not what counts.
    EXPECT_TRUE(ClipboardImageReader::fits(QSize(8192, 8192)));
    EXPECT_FALSE(ClipboardImageReader::fits(QSize(8193, 1)));
    EXPECT_FALSE(ClipboardImageReader::fits(QSize(1, 8193)));

    struct Case
    {
        const char *name;
        QMimeData *contents;
    };
    auto *encoded = new EncodedImageData(hugePng());
    // The clipboard owns the data and may delete it when new contents arrive. QPointer turns null
    // in that case, so the check below never reads a deleted object.
    QPointer<EncodedImageData> watched(encoded);
    auto *decoded = new QMimeData();
    decoded->setImageData(QImage(8193, 2, QImage::Format_RGB32));
    // The encoded case comes first, so its data is still on the clipboard when the counter is
    // read. The decoded one is a single pixel too wide at 8193.
    for (const Case &c : {Case{"encoded", encoded}, Case{"decoded", decoded}}) {
        // The log is shared by both cases, and each must produce exactly one message of its own.
        dialogs->records.clear();
        QGuiApplication::clipboard()->setMimeData(c.contents);
        editor().pasteFromClipboard();
        EXPECT_TRUE(dialogs->pasteImages.isEmpty()) << c.name;
        EXPECT_TRUE(objects().isEmpty()) << c.name;
        ASSERT_EQ(dialogs->records.size(), 1) << c.name;
        EXPECT_FALSE(dialogs->records.first().question);
        EXPECT_TRUE(dialogs->records.first().text.contains(QStringLiteral("too large"))) << c.name;
        if (c.contents == encoded) {
            ASSERT_TRUE(watched);
            EXPECT_EQ(watched->decodes, 0) << "measured from its header, never decoded";
        }
    }
    EXPECT_FALSE(manager().canUndo());
}

TEST_F(EditCommandsTest, TheRealImageDialogPastesTheTransparifiedImage)
{
    // Takes the scripted prompter away, so that the command opens the real dialog.
    Prompter::install(nullptr);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Columns 0 to 19 become red and 20 to 39 stay white, which gives two flat areas with a sharp
    // border.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixelColor(x, y, Qt::red);

    struct Case
    {
        const char *name;
        bool ok;
    };
    // Cancel runs first and must leave the canvas empty, so the single element found after the
    // loop can only come from OK.
    for (const Case &c : {Case{"Cancel", false}, Case{"OK", true}}) {
        QGuiApplication::clipboard()->setImage(picture);
        // The handler has to be in place before the action is triggered, because the trigger does
        // not return until the modal dialog has closed.
        testsupport::whenModalShows(QStringLiteral("paste image dialog"), [&c](QWidget &modal) {
            auto *dialog = qobject_cast<PasteImageDialog *>(&modal);
            // Another window is not the awaited one, so the handler declines it.
            if (!dialog)
                return false;
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pasting Image"));
            // The point (30, 10) lies in the white half, so white is the colour that the dialog
            // makes transparent.
            QTest::mouseClick(dialog->imageLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
            QTest::mouseClick(c.ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
            return true;
        });
        editor().getPasteItem()->trigger();
        if (!c.ok) {
            EXPECT_TRUE(objects().isEmpty()) << c.name;
            EXPECT_FALSE(manager().canUndo()) << c.name;
        }
    }
    ASSERT_EQ(objects().size(), 1);
    auto *image = dynamic_cast<XImage *>(objects().first().get());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getTypeName(), QStringLiteral("Image"));
    EXPECT_EQ(image->getStrokeOpacity(), 0.0f);
    const XImage::ImageHandle pixels = image->getImage();
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->size(), QSize(40, 20));
    // Opposite corners of the red half: the colour next to the border must survive unchanged.
    for (const QPoint at : {QPoint(0, 0), QPoint(19, 19)})
        EXPECT_EQ(pixels->pixelColor(at), QColor(Qt::red));
    // Opposite corners of the white half. Only alpha is checked, because the colour of a fully
    // transparent pixel does not show.
    for (const QPoint at : {QPoint(20, 0), QPoint(39, 19)})
        EXPECT_EQ(pixels->pixelColor(at).alpha(), 0);
    EXPECT_EQ(undoLabel(), QStringLiteral("Undo Paste Image (1)"));
    const XComponentPtr pasted = objects().first();
    manager().undo();
    EXPECT_TRUE(objects().isEmpty());
    manager().redo();
    // Redo brings back the very element that was pasted, not a new one built from the image.
    EXPECT_EQ(objects(), XComponentList{pasted});
}

// --- Clear all --------------------------------------------------------------------

TEST_F(EditCommandsTest, ClearAllEmptiesTheActiveLayerUnderOneRecord)
{
    // Three boxes at x = 0, 30 and 60, kept in order so that the undo can be compared element by
    // element.
    XComponentList layer0;
    for (int i = 0; i < 3; ++i) {
        layer0.append(readOne(QStringLiteral("<xrect x=\"%1\" y=\"10\" width=\"20\" height=\"20\"/>").arg(30 * i)));
        canvas().addObject(layer0.last());
    }
    const XComponentPtr onLayer10 = readOne(QStringLiteral("<xrect x=\"200\" y=\"10\" width=\"20\" height=\"20\"/>"));
    onLayer10->setDepth(10);
    canvas().addObject(onLayer10, true);
    // Filling the canvas is only preparation. Records, modified flag and tool log are reset so
    // that what follows shows the effect of the command alone.
    manager().discardAllEdits();
    editor().setDocumentModified(false);
    log->clear();

    editor().getClearAllButton()->click();
    // The active tool has to let go before the elements disappear. value(0) gives an empty string
    // for an empty log, so a missing entry fails the test instead of stopping the program.
    EXPECT_EQ(log->value(0), QStringLiteral("cancel"));
    EXPECT_EQ(objects(), XComponentList{onLayer10});
    // Three elements are removed, yet there is one record, so a single undo restores them all.
    EXPECT_EQ(undoLabel(), QStringLiteral("Undo Clear All (1)"));
    EXPECT_FALSE(editor().isDocumentSaved());
    EXPECT_TRUE(editor().getSaveItem()->isEnabled());
    EXPECT_EQ(canvas().getLayer(0)->getCount(), 0);

    editor().getUndoItem()->trigger();
    // Undo has to restore the old order too. If the boxes were merely appended, the element of
    // layer 10 would come first.
    EXPECT_EQ(objects(), (XComponentList{layer0[0], layer0[1], layer0[2], onLayer10}));
    editor().getRedoItem()->trigger();
    EXPECT_EQ(objects(), XComponentList{onLayer10});

    // Nothing left on the active layer: nothing is recorded.
    const int records = manager().getUndoList().size();
    editor().clearAll();
    EXPECT_EQ(manager().getUndoList().size(), records);
    EXPECT_EQ(objects(), XComponentList{onLayer10});
}

TEST_F(EditCommandsTest, ClearAllDropsTheOldestOfThirtyRecords)
{
    // Fills the undo list up to its limit of 30, so that the next record has to push one out.
    for (int i = 0; i < 30; ++i)
        manager().addEdit(std::make_shared<NamedAtom>(log, QStringLiteral("edit %1").arg(i)));
    canvas().addObject(readOne(QStringLiteral("<xrect width=\"5\" height=\"5\"/>")));
    editor().clearAll();
    ASSERT_EQ(manager().getUndoList().size(), 30);
    // "edit 0" is gone and "edit 1" has moved to the front, while the list stays at 30 with the
    // new record last.
    EXPECT_EQ(manager().getUndoList().first()->getPresentationName(), QStringLiteral("edit 1"));
    EXPECT_EQ(manager().getUndoList().last()->getPresentationName(), QStringLiteral("Clear All"));
}

// --- Lock all ---------------------------------------------------------------------

TEST_F(EditCommandsTest, LockAllLocksEveryElementAndLayerWithoutARecord)
{
    const QColor labelColour = canvas().getLabelColor();
    const XComponentPtr box = readOne(QStringLiteral("<xrect x=\"50\" y=\"50\" width=\"100\" height=\"60\"/>"));
    const XComponentPtr other = readOne(QStringLiteral("<xrect x=\"200\" y=\"50\" width=\"20\" height=\"20\"/>"));
    // The second element sits on another layer, so the test notices a lock that reaches only the
    // active one.
    other->setDepth(10);
    canvas().addObject(box);
    canvas().addObject(other, true);
    manager().discardAllEdits();
    // Pixels are read from a grab of the widget, so the element's bounds first have to be mapped
    // from canvas to view coordinates.
    const QRect onScreen = canvas().viewTransform().mapRect(QRectF(50, 50, 100, 60)).toRect();
    // Takes a new picture at each call and counts the pixels in the element's area that have
    // exactly the label colour.
    const auto labelPixels = [&] {
        const QImage shot = canvas().grab().toImage();
        int count = 0;
        for (int y = onScreen.top(); y <= onScreen.bottom(); ++y) {
            for (int x = onScreen.left(); x <= onScreen.right(); ++x)
                count += shot.pixelColor(x, y) == labelColour;
        }
        return count;
    };
    // The colour must be absent at first, or finding it after the lock would prove nothing.
    ASSERT_EQ(labelPixels(), 0);

    editor().getLockAllItem()->trigger();
    EXPECT_TRUE(box->isLocked());
    EXPECT_TRUE(other->isLocked());
    EXPECT_TRUE(canvas().getLayer(0)->isLocked());
    EXPECT_TRUE(canvas().getLayer(10)->isLocked());
    EXPECT_GT(labelPixels(), 0);

    editor().getUnlockAllItem()->trigger();
    EXPECT_FALSE(box->isLocked());
    EXPECT_FALSE(other->isLocked());
    EXPECT_FALSE(canvas().getLayer(0)->isLocked());
    EXPECT_FALSE(canvas().getLayer(10)->isLocked());
    EXPECT_EQ(labelPixels(), 0);
    // Neither locking nor unlocking leaves anything to undo; the list was emptied before the first
    // command.
    EXPECT_FALSE(manager().canUndo());
}

// --- Metadata ---------------------------------------------------------------------

TEST_F(EditCommandsTest, AConfirmedMetadataDialogMarksTheDocumentModified)
{
    // The first dialog is cancelled and the second confirmed. Only the second may change the
    // document's state.
    dialogs->metaDataAnswers = {false, true};
    editor().getMetaDataItem()->trigger();
    EXPECT_EQ(dialogs->dialogs.size(), 1);
    EXPECT_FALSE(editor().getSaveItem()->isEnabled());
    EXPECT_TRUE(editor().isDocumentSaved());

    editor().getMetaDataItem()->trigger();
    EXPECT_TRUE(editor().getSaveItem()->isEnabled());
    EXPECT_TRUE(editor().getSaveButton()->isEnabled());
    EXPECT_FALSE(editor().isDocumentSaved());

    // The request to close now has to ask about the unsaved change, and Cancel must keep the
    // window open.
    dialogs->answers = {Prompter::Answer::Cancel};
    EXPECT_NE(frame->requestClose(false), CanvasInternalFrame::CloseResult::Closed);
    ASSERT_FALSE(dialogs->records.isEmpty());
    EXPECT_TRUE(dialogs->records.last().text.startsWith(QStringLiteral("Save changes of ")));
}

TEST_F(EditCommandsTest, EveryCommandWaitsForABoundWindow)
{
    // The window stays open and only the binding goes, so a command that reached the canvas anyway
    // would be noticed below.
    editor().setWorkingCanvasFrame(nullptr);
    // Gives clear all and lock all something they could change.
    canvas().addObject(readOne(QStringLiteral("<xrect width=\"5\" height=\"5\"/>")));
    manager().discardAllEdits();
    // The scripted answers are confirming ones: a dialog that opened by mistake would have a
    // visible effect.
    dialogs->metaDataAnswers = {true};
    dialogs->pasteImageAnswers = {readOne(QStringLiteral("<xrect width=\"5\" height=\"5\"/>"))};

    // Text, image and the direct call are separate ways into paste, so each one is tried without a
    // bound window.
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    editor().pasteFromClipboard();
    QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
    editor().pasteFromClipboard();
    editor().pasteText(QStringLiteral("hello"));
    editor().clearAll();
    editor().lockAllObjects(true);
    editor().editMetaData();

    EXPECT_EQ(objects().size(), 1);
    EXPECT_FALSE(objects().first()->isLocked());
    EXPECT_FALSE(manager().canUndo());
    EXPECT_TRUE(dialogs->dialogs.isEmpty());
    EXPECT_EQ(editor().getPasteCounter(), 0);
    EXPECT_TRUE(log->isEmpty()) << "the tool was not asked to let go";
}

} // namespace
