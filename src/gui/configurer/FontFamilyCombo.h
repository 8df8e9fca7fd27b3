#pragma once

#include <QComboBox>
#include <QSize>
#include <QStringList>

// The chooser of a font family: the families the platform has, in the
// order it reports them, without the logical names ("Dialog",
// "DialogInput", "SansSerif", "Serif", "Monospaced", in any case), with
// "Times New Roman" selected when it is there (else the first family).
// 136 x 22 at most, and so large unless told otherwise.
class FontFamilyCombo : public QComboBox
{
    Q_OBJECT

public:
    // The installed families (QFontDatabase::families()).
    explicit FontFamilyCombo(QWidget *parent = nullptr);
    // The given families, as if the platform had reported them.
    explicit FontFamilyCombo(const QStringList &families, QWidget *parent = nullptr);

    // The families without the logical names, in their order.
    static QStringList choosableFamilies(const QStringList &families);

    QString getSelectedFamily() const { return currentText(); }
    // The size the combo asks its layout for.
    void setPreferredSize(const QSize &size);
    QSize sizeHint() const override { return m_preferredSize; }
    QSize minimumSizeHint() const override { return m_preferredSize; }

private:
    QSize m_preferredSize;
};
