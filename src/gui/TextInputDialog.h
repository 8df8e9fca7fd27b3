#pragma once

#include "gui/configurer/ObjectEditNotifier.h"
#include "xundo/UndoAtom.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TextFont;
class TextInputPane;
class TextStyleEditor;
class XText;

// The modal "Input Text" dialog in which the user types the text of one
// text element. Every change is applied to the bound element at once and
// reported to the notifier with the union of the element's bounds before
// and after it: the text (on "Ok", "Clear", inserts, and on every key while
// " update canvas display dynamically" is on), the alignment, the
// auto-wrap width and the parse (notation) flag, the last three with their
// records. "Cancel" and closing skip only the final push of "Ok".
//
// The shared text style editor is shown at the top while the dialog is
// open and goes back to where it was when the dialog closes (or is
// destroyed unclosed); its font choice sets the font of the typing area.
// A new dialog is made per edit, on the stack around exec(). GUI thread
// only.
class TextInputDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RESULT_OK = 0;
    static constexpr int RESULT_CANCEL = -1;
    static constexpr int UNIT_POINT = 0;
    static constexpr int UNIT_INCH = 1;
    static constexpr int UNIT_CM = 2;

    // "point", "inch", "cm".
    static const QStringList &units();
    // The factor from one unit to another (indexes of units()).
    static double conversionFactor(int from, int to);

    // The font (the element's) has no effect.
    TextInputDialog(QWidget *owner, const TextFont &font);
    ~TextInputDialog() override;

    // Binds the element (null does nothing): its text, notation mode,
    // auto-wrap flag and width (in points), font family and alignment show
    // in the controls; the notifier hears of every change.
    void setTargetText(ObjectEditNotifier *notifier, const std::shared_ptr<XText> &element);
    // RESULT_OK after "Ok", RESULT_CANCEL after "Cancel" or closing.
    int getResult() const { return m_result; }

    // The element takes the text and is laid out again; the notifier (when
    // given) hears of it over old and new bounds, without a record.
    static void applyText(ObjectEditNotifier *notifier, XText &element, const QString &text);

    // The operations behind the controls.
    void pushText();
    void clearText();
    // "XUnicode": the text goes in at the caret and the whole text to the
    // element, whether or not the dynamic update is on.
    void insertUnicode(const QString &text);
    // "ChangeFont": the typing area's font becomes the family, plain, 14 pt.
    void changeFont(const QString &family);
    void applyAlignment(int alignment);
    void applyAutoWrap();
    void convertWrapUnit(int index);
    void applyParse();
    void updateEnabledStates();
    void openStyleDialog();
    void openFlowRegions();
    // Opens a palette group in the palette area: the toggle of the group
    // shown now empties the area; another toggle shows its palette (none
    // for a missing or empty group) and counts as the shown one.
    void showPaletteGroup(QAbstractButton *toggle, QWidget *palette);

    TextInputPane *textPane() const { return m_pane; }
    QCheckBox *autoWrapBox() const { return m_autoWrapBox; }
    QLineEdit *wrapWidthField() const { return m_wrapWidthField; }
    QComboBox *wrapUnitCombo() const { return m_unitCombo; }
    QCheckBox *parseBox() const { return m_parseBox; }
    QToolButton *alignmentToggle(int alignment) const;
    QToolButton *styleButton() const { return m_styleButton; }
    QToolButton *flowButton() const { return m_flowButton; }
    QCheckBox *dynamicUpdateBox() const { return m_dynamicBox; }
    QPushButton *clearButton() const { return m_clearButton; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QWidget *paletteBar() const { return m_paletteBar; }
    QButtonGroup *paletteToggles() const { return m_paletteToggles; }
    QWidget *paletteArea() const { return m_paletteArea; }
    // What the palette area shows, null when empty.
    QWidget *shownPalette() const;
    QAbstractButton *shownGroupToggle() const { return m_shownGroupToggle; }
    int wrapUnitIndex() const { return m_wrapUnitIndex; }

public slots:
    // As "Cancel" (also Escape and the window's close).
    void reject() override;

private:
    QWidget *buildTopArea();
    QWidget *buildOptionsRow();
    QWidget *buildButtonRow();
    QToolButton *makeIconButton(const QString &icon, const QString &tooltip, int size);
    void connectControls();
    void takeStyleEditor();
    void releaseStyleEditor();
    void finish(int result);
    void clearPaletteArea();
    // Reports the change over the bounds before it and after it.
    void report(const QRectF &before, const UndoAtomPtr &record);
    void typed();

    TextInputPane *m_pane;
    QWidget *m_styleEditorHolder = nullptr;
    QCheckBox *m_autoWrapBox = nullptr;
    QLineEdit *m_wrapWidthField = nullptr;
    QComboBox *m_unitCombo = nullptr;
    QCheckBox *m_parseBox = nullptr;
    QButtonGroup *m_alignmentGroup = nullptr;
    QToolButton *m_styleButton = nullptr;
    QToolButton *m_flowButton = nullptr;
    QWidget *m_paletteBar = nullptr;
    QButtonGroup *m_paletteToggles = nullptr;
    QWidget *m_paletteArea = nullptr;
    QCheckBox *m_dynamicBox = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;

    // The shared style editor while it is shown here, and the tab it came
    // from.
    QPointer<TextStyleEditor> m_styleEditor;
    QPointer<QTabWidget> m_styleEditorHome;
    int m_styleEditorHomeIndex = -1;
    QString m_styleEditorHomeLabel;
    bool m_styleEditorWasCurrent = false;

    std::shared_ptr<XText> m_element;
    ObjectEditNotifier::Handle m_notifier;
    QString m_text;
    QString m_tabReplacement = QStringLiteral("        ");
    int m_result = RESULT_OK;
    int m_wrapUnitIndex = UNIT_POINT;
    bool m_parseState = false;
    QPointer<QAbstractButton> m_shownGroupToggle;
};
