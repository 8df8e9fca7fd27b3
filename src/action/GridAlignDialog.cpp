/*
 * Asks for the rows, spacings and object anchor of a grid alignment and keeps the answers in the
 * dialog's own fields. The constructor fills the inputs from those fields, anchor clicks are
 * stored at once, and confirm() reads the numbers back. The result field is 0 after Ok and -1
 * after a cancel or close. run() shows the dialog modally unless a runner has been installed to
 * handle it.
 */
#include "action/GridAlignDialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Multiplied by the object's size, x and y lead from the anchor point to the top left corner. For
// "E" and an object of 100 by 40 that is (-100, -20).
struct Anchor {
    const char *label;
    float x;
    float y;
};

// Row by row: the factor of the object's width and height that its anchor
// lies from its top left corner, negated.
constexpr std::array<Anchor, 9> anchors = {{
    {"NW", 0.0f, 0.0f},
    {"N", -0.5f, 0.0f},
    {"NE", -1.0f, 0.0f},
    {"W", 0.0f, -0.5f},
    {"", -0.5f, -0.5f},
    {"E", -1.0f, -0.5f},
    {"SW", 0.0f, -1.0f},
    {"S", -0.5f, -1.0f},
    {"SE", -1.0f, -1.0f},
}};

// One runner is shared by all dialogs and is created empty on first use.
GridAlignDialog::Runner &installedRunner()
{
    static GridAlignDialog::Runner runner;
    return runner;
}

// Reads a decimal integer (an optional sign, then digits); false for
// anything else, the field left as it was.
bool readInteger(const QLineEdit *field, int &value)
{
    bool ok = false;
    const int read = field->text().toInt(&ok, 10);
    // Text such as "12.5", an empty field or a number too large for an int fails the conversion.
    if (ok)
        value = read;
    return ok;
}

} // namespace

GridAlignDialog::GridAlignDialog(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Grid Align"));
    setModal(true);

    m_rowsField = new QLineEdit(QString::number(rows));
    m_ySpacingField = new QLineEdit(QString::number(ySpacing));
    m_xSpacingField = new QLineEdit(QString::number(xSpacing));

    auto *anchorPanel = new QGroupBox(QStringLiteral("object anchor"));
    anchorPanel->setFixedSize(90, 90);
    auto *anchorGrid = new QGridLayout(anchorPanel);
    anchorGrid->setSpacing(0);
    anchorGrid->setContentsMargins(2, 2, 2, 2);
    m_anchors = new QButtonGroup(this);
    m_anchors->setExclusive(true);
    for (int index = 0; index < int(anchors.size()); ++index) {
        auto *button = new QToolButton;
        button->setText(QString::fromLatin1(anchors[size_t(index)].label));
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The button's id is its place in the anchors table, which anchorPressed relies on. It
        // also gives the cell: index 5, "E", lands in row 1, column 2.
        m_anchors->addButton(button, index);
        anchorGrid->addWidget(button, index / 3, index % 3);
    }
    // Checking a button from code sends no idClicked, so the anchor fields keep their initial
    // values until the user clicks.
    m_anchors->button(0)->setChecked(true);
    connect(m_anchors, &QButtonGroup::idClicked, this, &GridAlignDialog::anchorPressed);

    auto *form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Rows")), 0, 0);
    form->addWidget(m_rowsField, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Grid Y spacing")), 1, 0);
    form->addWidget(m_ySpacingField, 1, 1);
    form->addWidget(anchorPanel, 2, 0, 1, 2, Qt::AlignCenter);
    form->addWidget(new QLabel(QStringLiteral("Grid X spacing")), 3, 0);
    form->addWidget(m_xSpacingField, 3, 1);

    m_okButton = new QPushButton(QStringLiteral("  Ok  "));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"));
    connect(m_okButton, &QPushButton::clicked, this, &GridAlignDialog::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &GridAlignDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();

    // Adding the inner layouts to this one makes the dialog the parent of their widgets, which are
    // then deleted with it.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // The size has to be settled before centring, which uses width() and height(). On a screen
    // starting at x = 1920 and 1000 wide, a dialog 200 wide goes to x = 2320.
    adjustSize();
    if (QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

QAbstractButton *GridAlignDialog::getAnchorButton(int index) const
{
    return m_anchors->button(index);
}

void GridAlignDialog::anchorPressed(int index)
{
    anchorIndex = index;
    if (index >= 0 && index < int(anchors.size())) {
        anchorX = anchors[size_t(index)].x;
        anchorY = anchors[size_t(index)].y;
    } else {
        // An index outside the table falls back to the top left corner's factors.
        anchorX = 0.0f;
        anchorY = 0.0f;
    }
}

void GridAlignDialog::confirm()
{
    // The fields in their order; the first that is no integer ends it.
    if (readInteger(m_rowsField, rows) && readInteger(m_xSpacingField, xSpacing))
        readInteger(m_ySpacingField, ySpacing);
    // Zero and negative numbers are valid integers to readInteger, so the lower limit of one row
    // is applied here.
    if (rows < 1)
        rows = 1;
    result = 0;
    hide();
    done(QDialog::Accepted);
}

// Cancel is connected here, and QDialog also sends the Escape key this way.
void GridAlignDialog::reject()
{
    result = -1;
    QDialog::reject();
}

void GridAlignDialog::closeEvent(QCloseEvent *event)
{
    result = -1;
    QDialog::closeEvent(event);
}

void GridAlignDialog::run()
{
    if (const Runner &runner = installedRunner())
        runner(*this);
    else
        exec();
}

// Passing an empty runner brings back exec().
void GridAlignDialog::setRunner(Runner runner)
{
    installedRunner() = std::move(runner);
}
