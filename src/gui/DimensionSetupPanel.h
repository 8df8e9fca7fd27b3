#pragma once

#include "page/SlideModel.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class PresentationModel;
class UndoAtom;

// The page setup panel of the "Pages" panel: the size, margins and
// background colour to apply to a chosen set of pages. One shared instance,
// owned by the application owner; the thumbnail strip loads the current page
// into it.
class DimensionSetupPanel : public QWidget
{
    Q_OBJECT

public:
    // The application owner's panel; null without an owner.
    static DimensionSetupPanel *getInstance();

    explicit DimensionSetupPanel(QWidget *parent = nullptr);

    // The panel shows the page's dimension and margins.
    void loadFromPage(const SlideModelPtr &page);
    const SlideModelPtr &getLoadedPage() const { return m_page; }

    // A length typed with an optional unit, in pixels; none when the text is
    // no number or the number is not above 0.
    static std::optional<float> parseLength(const QString &text);
    // The pages a scope chooses, by index.
    static QList<int> scopePages(int scope, int count, int current);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    float getRatio() const { return m_ratio; }
    bool hasInputError() const { return m_inputError; }
    // Left, top, right, bottom.
    QList<float> getMargins() const { return {m_left, m_top, m_right, m_bottom}; }
    const QColor &getBackgroundColor() const { return m_color; }
    const QString &getPendingProperty() const { return m_pending; }

    QLabel *statusLine() const { return m_status; }
    QLineEdit *widthField() const { return m_widthField; }
    QLineEdit *heightField() const { return m_heightField; }
    QLineEdit *percentField() const { return m_percentField; }
    QCheckBox *percentBox() const { return m_percentBox; }
    QCheckBox *resizeBox() const { return m_resizeBox; }
    QComboBox *presetCombo() const { return m_presets; }
    QPushButton *swapButton() const { return m_swap; }
    QPushButton *applyDimensionButton() const { return m_applyDimension; }
    QPushButton *editColorButton() const { return m_editColor; }
    QPushButton *applyColorButton() const { return m_applyColor; }
    QPushButton *clearMarginsButton() const { return m_clearMargins; }
    QLabel *swatch() const { return m_swatch; }
    // Top, bottom, left, right, as the panel lists them.
    QLineEdit *marginField(int index) const { return m_marginFields.at(index); }
    // The scope menu; its actions apply the pending property.
    QMenu *scopeMenu() const { return m_scopeMenu; }

    // Applies the pending property to the scope (0 all pages, 1 the current
    // page, 2 the current page and the presentation's defaults, 3 the pages
    // at odd indices, 4 those at even indices).
    void applyScope(int scope);

    // The last place the scope menu was asked to open at, relative to the
    // button; for tests.
    QPoint lastMenuOffset() const { return m_menuOffset; }

private:
    void buildControls();
    QLineEdit *addField(const QString &text);
    void parseSize(QLineEdit *field, bool width);
    void parseMargin(int index);
    void parsePercent();
    void setPercentMode(bool on);
    void applyPreset(int item);
    void swapSides();
    void clearMargins();
    void editColor();
    void showSwatch();
    void openScopeMenu(QWidget *button, const QPoint &offset, const QString &property);
    void applyDimension(int scope);
    void applyBackground(int scope);
    std::shared_ptr<UndoAtom> resizePage(const SlideModelPtr &page, const QSize &newSize,
                                         QList<std::shared_ptr<UndoAtom>> &bindings) const;
    void setMarginTexts(const QString &top, const QString &bottom, const QString &left, const QString &right);

    SlideModelPtr m_page;
    int m_width = 816;
    int m_height = 1056;
    float m_ratio = 1.0f;
    bool m_percentMode = false;
    bool m_inputError = false;
    float m_left = 0;
    float m_top = 0;
    float m_right = 0;
    float m_bottom = 0;
    QColor m_color = Qt::white;
    QString m_pending;
    QPoint m_menuOffset;

    QLabel *m_status = nullptr;
    QLineEdit *m_widthField = nullptr;
    QLineEdit *m_heightField = nullptr;
    QCheckBox *m_percentBox = nullptr;
    QLineEdit *m_percentField = nullptr;
    QComboBox *m_presets = nullptr;
    QPushButton *m_swap = nullptr;
    QCheckBox *m_resizeBox = nullptr;
    QPushButton *m_applyDimension = nullptr;
    QList<QLineEdit *> m_marginFields;
    QPushButton *m_clearMargins = nullptr;
    QPushButton *m_editColor = nullptr;
    QLabel *m_swatch = nullptr;
    QPushButton *m_applyColor = nullptr;
    QMenu *m_scopeMenu = nullptr;
};
