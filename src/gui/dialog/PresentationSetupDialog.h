#pragma once

#include <QColor>
#include <QDialog>
#include <QSize>
#include <QStringList>

#include <array>
#include <optional>

class PresentationModel;
class QComboBox;
class QLineEdit;
class ShellPanel;

// The modal dialog a new project opens with: the page size in a unit of
// measure or from the popular dimensions, the margins (kept hidden, but
// converted and applied) and the page background. "   OK   " applies all of
// them, "Next>>" the size and background only, before the metadata dialog.
// The presentation is left alone until one of the two.
class PresentationSetupDialog : public QDialog
{
    Q_OBJECT

public:
    // Pixel, point, inch, cm: the numbering of PopularDimension::Unit.
    static const QStringList UNIT_NAMES;
    // Row: the unit converted from, column: the unit converted to.
    static constexpr std::array<std::array<float, 4>, 4> UNIT_FACTORS = {{
        {1.0f, 0.75f, 1.0f / 96.0f, 0.0264585f},
        {4.0f / 3.0f, 1.0f, 1.0f / 72.0f, 2.54f / 72.0f},
        {96.0f, 72.0f, 1.0f, 2.5400186f},
        {37.795f, 28.34625f, 0.3936979f, 1.0f},
    }};

    static constexpr int RESULT_CANCEL = -1;
    static constexpr int RESULT_OK = 1;
    static constexpr int RESULT_NEXT = 2;

    PresentationSetupDialog(QWidget *owner, PresentationModel &presentation);

    int getResult() const { return m_result; }
    QSize getPageDimension() const { return QSize(m_width, m_height); }
    const QColor &getBackground() const { return m_background; }

private:
    enum Margin { Left = 0, Top = 1, Right = 2, Bottom = 3 };

    void buildRows();
    void fill();

    void chooseDimension(int index);
    // False (with a message, the unit and the fields as they were) when a
    // field cannot be converted.
    bool changeUnit(int unit);
    void widthTyped();
    void heightTyped();
    void marginTyped(int margin);
    void switchDimension();
    void chooseCustomBackground();
    void showUnit();
    void applyOk();
    void applyNext();
    void cancel();
    // The size, the background and the repaint both endings share.
    void applySizeAndBackground();

    // A typed page side in whole pixels, none when it makes no page side.
    std::optional<int> pixelSide(const QString &text) const;

    PresentationModel &m_presentation;
    int m_width = 0;
    int m_height = 0;
    int m_unit = 0;
    std::array<int, 4> m_margins{};
    QColor m_background = Qt::white;
    bool m_error = false;
    int m_result = RESULT_CANCEL;

    QComboBox *m_popular = nullptr;
    QComboBox *m_units = nullptr;
    QLineEdit *m_widthField = nullptr;
    QLineEdit *m_heightField = nullptr;
    std::array<QLineEdit *, 4> m_marginFields{};
    ShellPanel *m_swatch = nullptr;
};
