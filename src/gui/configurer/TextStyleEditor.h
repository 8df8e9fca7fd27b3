#pragma once

#include "gui/configurer/PropertyEditor.h"
#include "util/TextFont.h"
#include "xundo/UndoAtom.h"

#include <QString>
#include <QStringList>

class BorderToggle;
class EditableChoiceCombo;
class FontFamilyCombo;
class XComponent;
class XText;

// The "Font" tab of texts and groups: the family, size, bold and italic of
// the font, the line spacing and the anti-aliasing of the bound element,
// and the font and spacing new texts get (applyStyleTo).
//
// The editor keeps its own state (family, size in points, style, line
// spacing and the font built from them) between elements. Every choice
// changes that state and, with an element and a notifier bound, applies
// it at once: to a text, or to every text of a group (one compound
// record), each change with its record, reported to the notifier. A
// choice that changes nothing makes no record. Loading an element only
// shows it; nothing the program sets in the controls acts.
//
// One shared instance for the program; the text input dialog shows it
// too, so it assumes nothing about its parent. GUI thread only.
class TextStyleEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // From this size on (points) a size choice switches anti-aliasing on.
    static constexpr int CHOSEN_SMOOTH_SIZE = 14;
    // From this size on a new text is anti-aliased.
    static constexpr int NEW_TEXT_SMOOTH_SIZE = 18;

    // The shared editor; null without an application owner.
    static TextStyleEditor *getInstance();

    // The installed families.
    explicit TextStyleEditor(QWidget *parent = nullptr);
    // The given families, as if the platform had reported them.
    explicit TextStyleEditor(const QStringList &families, QWidget *parent = nullptr);

    // The editor's seam in the configurer: setTarget and clearTarget.
    void load(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    void clear() override;
    // 336 x 29.
    QSize sizeHint() const override;

    // Binds the element. Null does nothing. A text shows its font (as
    // setEditorFont), its line spacing and, in the anti-aliasing toggle,
    // the negation of its flag; any other element is bound without being
    // shown.
    void setTarget(ObjectEditNotifier *notifier, const XComponentPtr &element);
    // Forgets element and notifier; the controls stay as they are.
    void clearTarget();
    // Takes family, style and size of the font as the editor's and shows
    // them: the family selected ("Times New Roman" when the list lacks it),
    // the Bold and Italic toggles, the size.
    void setEditorFont(const TextFont &font);
    // Gives a new text the current font and line spacing and, unless it is
    // text art, anti-aliasing from NEW_TEXT_SMOOTH_SIZE on (below it off
    // when the text is only translated). No record, no notification;
    // anything but a text is left as it is.
    void applyStyleTo(const XComponentPtr &element);

    // The current state.
    const TextFont &getCurrentFont() const { return m_currentFont; }
    const QString &getFamily() const { return m_family; }
    int getFontSize() const { return m_size; }
    // Bit 1 bold, bit 2 italic.
    int getFontStyle() const { return m_style; }
    float getLineSpacing() const { return m_lineSpacing; }

    // The controls, left to right.
    FontFamilyCombo *familyCombo() const { return m_familyCombo; }
    EditableChoiceCombo *sizeCombo() const { return m_sizeCombo; }
    BorderToggle *antiAliasingToggle() const { return m_antiAliasingToggle; }
    BorderToggle *boldToggle() const { return m_boldToggle; }
    BorderToggle *italicToggle() const { return m_italicToggle; }
    EditableChoiceCombo *lineSpacingCombo() const { return m_lineSpacingCombo; }

signals:
    // The "ChangeFont" event: the user chose a family (also the one chosen
    // already).
    void changeFont(const QString &family);

private:
    enum class Key { Font, LineSpacing };

    void buildControls();
    void connectControls();
    void rebuildFont();
    // The element and notifier to edit, when both are there.
    bool hasTarget() const;

    void familyChosen(const QString &family);
    void styleToggled();
    void sizeChosen(const QString &text);
    void lineSpacingChosen(const QString &text);
    void antiAliasingToggled(bool selected);

    // Applies the key's value to the bound element and reports it with its
    // record; nothing when no text changed.
    void applyToTarget(Key key);
    // Collects the records of the element's texts (the element itself or
    // the members of a group, recursively).
    void applyToElement(Key key, const XComponentPtr &element, QList<UndoAtomPtr> &records);
    // The record of the change, null when the text has the value already.
    UndoAtomPtr applyToText(Key key, const std::shared_ptr<XText> &text);

    FontFamilyCombo *m_familyCombo;
    EditableChoiceCombo *m_sizeCombo;
    BorderToggle *m_antiAliasingToggle;
    BorderToggle *m_boldToggle;
    BorderToggle *m_italicToggle;
    EditableChoiceCombo *m_lineSpacingCombo;

    QString m_family;
    int m_size = 12;
    int m_style = 0;
    float m_lineSpacing = 1.0f;
    TextFont m_currentFont;
};
