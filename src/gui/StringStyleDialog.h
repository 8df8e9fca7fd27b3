#pragma once

#include "util/OrderedMap.h"

#include <QDialog>
#include <QString>

class FontFamilyCombo;
class NamedColorCombo;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Wraps a selected text in one style run of the notation markup: the user
// picks font, size, hyperlink, flags, colours and an alignment command, the
// dialog keeps what was touched in its style table and shows the run live.
// Modal on the owner; "Ok" gives result 1 and the run through getMarkup.
class StringStyleDialog : public QDialog
{
    Q_OBJECT

public:
    using StyleTable = OrderedMap<QString, QString>;

    // The colour targets, in the order of their toggles.
    enum ColorTarget { FILL = 0, OUTLINE = 1, BACKGROUND = 2 };
    // The alignment toggles, in their order.
    enum Alignment { NO_ALIGN = 0, ALIGN_LEFT = 1, ALIGN_CENTER = 2, ALIGN_RIGHT = 3 };

    explicit StringStyleDialog(QWidget *owner);

    // Takes the text to style: an existing run "{$...$text}" is unwrapped
    // into the table and its text, anything else is plain text (an empty
    // text keeps the previous one).
    void setInput(const QString &text);

    // Rebuilds the run from the alignment, the table and the selected text
    // and shows it in the preview.
    void buildMarkup();
    // Writes the named-colour combo's colour to the selected target.
    void applyColor();

    QString getMarkup() const { return m_markup; }
    int getResult() const { return m_result; }
    const StyleTable &styleTable() const { return m_styleTable; }
    QString selectedText() const { return m_selectedText; }

    FontFamilyCombo *familyCombo() const { return m_familyCombo; }
    QComboBox *sizeCombo() const { return m_sizeCombo; }
    // The toggle carrying a flag key ("bold", "italic", "ul", "cl", "ol").
    QToolButton *flagToggle(const QString &key) const;
    QToolButton *alignmentToggle(Alignment alignment) const;
    QToolButton *colorToggle(ColorTarget target) const;
    QLabel *colorSwatch(ColorTarget target) const;
    NamedColorCombo *colorCombo() const { return m_colorCombo; }
    QLineEdit *hrefField() const { return m_hrefField; }
    QLineEdit *preview() const { return m_preview; }
    QCheckBox *optimizeBox() const { return m_optimizeBox; }
    QPushButton *resetButton() const { return m_resetButton; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    // The size combo's items.
    static const QStringList &sizes();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildFontRow();
    QWidget *buildColorRow();
    QWidget *buildHrefRow();
    QWidget *buildButtonRow();
    void connectControls();
    QToolButton *styleToggle(const QString &icon, const QString &tooltip);
    void putStyle(const QString &key, const QString &value);
    void paintSwatch(ColorTarget target, const QColor &color);
    void finish(int result);

    StyleTable m_styleTable;
    QString m_markup;
    QString m_selectedText = QStringLiteral("selected text here");
    int m_result = 0;

    FontFamilyCombo *m_familyCombo = nullptr;
    QComboBox *m_sizeCombo = nullptr;
    QList<QToolButton *> m_flagToggles;
    QButtonGroup *m_alignmentGroup = nullptr;
    QButtonGroup *m_colorGroup = nullptr;
    QList<QLabel *> m_swatches;
    NamedColorCombo *m_colorCombo = nullptr;
    QLineEdit *m_hrefField = nullptr;
    QLineEdit *m_preview = nullptr;
    QCheckBox *m_optimizeBox = nullptr;
    QPushButton *m_resetButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
