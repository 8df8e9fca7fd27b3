/*
 * Lets the user choose page size, margins and background and writes them to the presentation on OK
 * or Next. The pixel values in m_width, m_height and m_margins are what gets applied; the fields
 * hold text in the unit m_unit, and the handlers for typing, unit change and switching update
 * both. m_error blocks applyOk() and applyNext() while it is set. buildRows() has to run before
 * fill(), which writes to the widgets made there.
 */
#include "gui/dialog/PresentationSetupDialog.h"

#include "gui/FileOperations.h"
#include "gui/Prompter.h"
#include "gui/ShellPanel.h"
#include "page/PopularDimension.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "util/MathUtil.h"
#include "util/NumberParser.h"
#include "util/NumberText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString MESSAGE_TITLE = QStringLiteral("Message");

// The largest side a page may be given.
constexpr int MAX_SIDE = 100000;

QString integerText(int value)
{
    return QString::number(value);
}

std::optional<float> readNumber(const QString &text)
{
    return NumberParser::parseFiniteFloat(text);
}

QString notANumber(const QString &text)
{
    return QStringLiteral("Not a number: \"") + text + u'"';
}

QPushButton *sizedButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(76, 24);
    // Enter in one of the number fields must not press a button, so none of them is auto-default.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// A name's position is the unit's number in m_unit and in both indexes of UNIT_FACTORS. Pixel has
// to stay first: chooseDimension() sets unit 0, and column 0 of the factors is used to get pixels.
const QStringList PresentationSetupDialog::UNIT_NAMES = {QStringLiteral("pixel"), QStringLiteral("point"),
                                                         QStringLiteral("inch"), QStringLiteral("cm")};

PresentationSetupDialog::PresentationSetupDialog(QWidget *owner, PresentationModel &presentation)
    : QDialog(owner), m_presentation(presentation)
{
    setModal(true);
    setWindowTitle(QStringLiteral("New Project - Master Layout Editor"));
    // This size is only a starting value, as fill() ends by choosing the first popular dimension
    // in its place.
    const QSize dimension = presentation.getDefaultDimension();
    m_width = dimension.width();
    m_height = dimension.height();
    buildRows();
    fill();
    adjustSize();
    FileOperations::centreOnScreen(this);
}

void PresentationSetupDialog::buildRows()
{
    auto *layout = new QVBoxLayout(this);

    auto *popularRow = new QHBoxLayout;
    popularRow->addWidget(new QLabel(QStringLiteral("Popular dimensions: "), this));
    m_popular = new QComboBox(this);
    m_popular->setObjectName(QStringLiteral("popular"));
    popularRow->addWidget(m_popular);
    popularRow->addWidget(new QLabel(QStringLiteral("      Unit"), this));
    m_units = new QComboBox(this);
    m_units->setObjectName(QStringLiteral("unit"));
    m_units->setMinimumSize(56, 20);
    popularRow->addWidget(m_units);
    popularRow->addStretch(1);
    layout->addLayout(popularRow);

    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(QStringLiteral("Page width"), this));
    m_widthField = new QLineEdit(QStringLiteral("648"), this);
    m_widthField->setObjectName(QStringLiteral("width"));
    m_widthField->setFixedWidth(50);
    sizeRow->addWidget(m_widthField);
    sizeRow->addWidget(new QLabel(QStringLiteral("      Page height"), this));
    m_heightField = new QLineEdit(QStringLiteral("486"), this);
    m_heightField->setObjectName(QStringLiteral("height"));
    m_heightField->setFixedWidth(50);
    sizeRow->addWidget(m_heightField);
    sizeRow->addWidget(new QLabel(QStringLiteral("    "), this));
    auto *switchButton = new QPushButton(QStringLiteral("switch dimension"), this);
    switchButton->setObjectName(QStringLiteral("switch"));
    switchButton->setAutoDefault(false);
    sizeRow->addWidget(switchButton);
    sizeRow->addStretch(1);
    layout->addLayout(sizeRow);

    // Hidden once filled; its fields still take part in every conversion.
    auto *marginBox = new QGroupBox(this);
    auto *marginGrid = new QGridLayout(marginBox);
    struct MarginRow
    {
        const char *label;
        const char *name;
        Margin margin;
    };
    const std::array<MarginRow, 4> marginRows = {{{"Top margin", "top", Top},
                                                  {"Bottom margin", "bottom", Bottom},
                                                  {"Left margin", "left", Left},
                                                  {"Right margin", "right", Right}}};
    for (int i = 0; i < 4; ++i) {
        const MarginRow &row = marginRows[size_t(i)];
        const Margin margin = row.margin;
        // Two margins share a grid row, each with a label and a field: i = 3 puts the label in row
        // 1, column 2 and the field in column 3.
        marginGrid->addWidget(new QLabel(QString::fromLatin1(row.label), marginBox), i / 2, (i % 2) * 2);
        auto *field = new QLineEdit(QStringLiteral("0"), marginBox);
        field->setObjectName(QString::fromLatin1(row.name));
        marginGrid->addWidget(field, i / 2, (i % 2) * 2 + 1);
        // Stored by the margin's own value and not by i, so the order of the rows above may differ
        // from that of the enum. m_margins uses the same index.
        m_marginFields[size_t(margin)] = field;
        connect(field, &QLineEdit::textEdited, this, [this, margin] { marginTyped(margin); });
    }
    layout->addWidget(marginBox);

    auto *backgroundRow = new QHBoxLayout;
    backgroundRow->addWidget(new QLabel(QStringLiteral("Background: "), this));
    auto *group = new QButtonGroup(this);
    auto *defaultButton = new QRadioButton(QStringLiteral("default"), this);
    auto *transparentButton = new QRadioButton(QStringLiteral("transparent"), this);
    auto *customButton = new QRadioButton(QStringLiteral("custom"), this);
    defaultButton->setChecked(true);
    for (QRadioButton *button : {defaultButton, transparentButton, customButton}) {
        button->setObjectName(button->text());
        group->addButton(button);
        backgroundRow->addWidget(button);
    }
    m_swatch = new ShellPanel(this);
    m_swatch->setObjectName(QStringLiteral("swatch"));
    m_swatch->setFixedSize(10, 10);
    m_swatch->setBackground(Qt::white);
    m_swatch->setLineBorder(QColor(153, 153, 153));
    backgroundRow->addWidget(m_swatch);
    backgroundRow->addStretch(1);
    layout->addLayout(backgroundRow);

    layout->addStretch(1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    QPushButton *nextButton = sizedButton(QStringLiteral("Next>>"), this);
    QPushButton *okButton = sizedButton(QStringLiteral("   OK   "), this);
    QPushButton *cancelButton = sizedButton(QStringLiteral("Cancel"), this);
    nextButton->setObjectName(QStringLiteral("next"));
    okButton->setObjectName(QStringLiteral("ok"));
    cancelButton->setObjectName(QStringLiteral("cancel"));
    for (QPushButton *button : {nextButton, okButton, cancelButton})
        buttonRow->addWidget(button);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);

    // activated is sent for a choice by the user, even of the row already shown, so choosing the
    // same dimension again restores its values after an edit.
    connect(m_popular, &QComboBox::activated, this, &PresentationSetupDialog::chooseDimension);
    connect(m_units, &QComboBox::activated, this, [this](int unit) { changeUnit(unit); });
    // textEdited is sent for the user's typing and not for setText(), so the handlers can write to
    // the fields without being called again.
    connect(m_widthField, &QLineEdit::textEdited, this, &PresentationSetupDialog::widthTyped);
    connect(m_heightField, &QLineEdit::textEdited, this, &PresentationSetupDialog::heightTyped);
    connect(switchButton, &QPushButton::clicked, this, &PresentationSetupDialog::switchDimension);
    connect(defaultButton, &QRadioButton::clicked, this, [this] { m_background = Qt::white; });
    connect(transparentButton, &QRadioButton::clicked, this, [this] { m_background = QColor(0, 0, 0, 0); });
    // clicked is also sent when the button is already checked, so a second click opens the colour
    // choice again.
    connect(customButton, &QRadioButton::clicked, this, &PresentationSetupDialog::chooseCustomBackground);
    connect(nextButton, &QPushButton::clicked, this, &PresentationSetupDialog::applyNext);
    connect(okButton, &QPushButton::clicked, this, &PresentationSetupDialog::applyOk);
    connect(cancelButton, &QPushButton::clicked, this, &PresentationSetupDialog::cancel);

    marginBox->hide();
}

void PresentationSetupDialog::fill()
{
    {
        const QSignalBlocker blockPopular(m_popular);
        const QSignalBlocker blockUnits(m_units);
        // The rows keep the order of the lists, because chooseDimension() and changeUnit() use the
        // row number as an index into them.
        for (const PopularDimension &dimension : POPULAR_DIMENSIONS)
            m_popular->addItem(dimension.getName());
        m_units->addItems(UNIT_NAMES);
        m_popular->setCurrentIndex(0);
        m_units->setCurrentIndex(0);
    }
    m_widthField->setText(integerText(m_width));
    m_heightField->setText(integerText(m_height));
    // Selecting the first row is handled as the user's choice would be.
    chooseDimension(0);
}

void PresentationSetupDialog::chooseDimension(int index)
{
    if (index < 0 || index >= POPULAR_DIMENSIONS.size())
        return;
    // Every field is given a pixel value below, so the unit goes back to
    // pixel without converting what they held.
    m_unit = 0;
    showUnit();
    const PopularDimension &dimension = POPULAR_DIMENSIONS[index];
    const QSize size = dimension.getPixelSize();
    m_width = size.width();
    m_height = size.height();
    m_widthField->setText(integerText(m_width));
    m_heightField->setText(integerText(m_height));
    const std::array<int, 4> margins = dimension.getPixelMargins();
    // The index i is shared by all three arrays, so getPixelMargins() has to give the margins in
    // the order of the Margin values.
    for (size_t i = 0; i < margins.size(); ++i) {
        m_margins[i] = margins[i];
        m_marginFields[i]->setText(integerText(margins[i]));
    }
    // All the fields have just been given new values, so an earlier input error no longer counts.
    m_error = false;
}

// Reads the fields in the old unit and rewrites them in the new one. False means that a field
// could not be used: the texts, the pixel values and m_unit are then as before, and m_error is
// set. The current unit or a number out of range changes nothing and gives true.
bool PresentationSetupDialog::changeUnit(int unit)
{
    if (unit < 0 || unit >= UNIT_NAMES.size() || unit == m_unit)
        return true;
    // The row is the unit the fields are in now, the column the unit wanted. If, say, the factor
    // to pixels were 40 and that to the new unit 2.5, a width of 10 would become the text for 25
    // and a pixel width of 400.
    const std::array<float, 4> &factors = UNIT_FACTORS[size_t(m_unit)];
    const float toPixel = factors[0];
    const float toUnit = factors[size_t(unit)];

    // Everything is converted first and shown only when all of it could be.
    const auto fail = [this](const QString &message) {
        m_error = true;
        // The user has already moved the combo box; m_unit is still the old unit, so this moves
        // the box back.
        showUnit();
        Prompter::get().inform(this, MESSAGE_TITLE, message);
        return false;
    };
    const std::array<std::pair<QLineEdit *, const char *>, 2> sides = {
        {{m_widthField, "illegal width (<=0)"}, {m_heightField, "illegal height (<=0)"}}};
    std::array<float, 2> sideValues{};
    std::array<int, 2> sidePixels{};
    for (size_t i = 0; i < sides.size(); ++i) {
        const QString text = sides[i].first->text();
        const std::optional<float> value = readNumber(text);
        if (!value)
            return fail(notANumber(text));
        if (*value <= 0.0f)
            return fail(QString::fromLatin1(sides[i].second));
        sideValues[i] = *value;
        sidePixels[i] = MathUtil::roundToInt(*value * toPixel);
    }
    std::array<float, 4> marginValues{};
    for (const Margin margin : {Top, Bottom, Left, Right}) {
        const QString text = m_marginFields[size_t(margin)]->text();
        const std::optional<float> value = readNumber(text);
        if (!value)
            return fail(notANumber(text));
        // Unlike a width or height, a negative margin is not refused but raised to 0: -3 becomes 0
        // in the field and in m_margins.
        marginValues[size_t(margin)] = std::max(*value, 0.0f);
    }

    // The text gets the product unrounded, while the pixel members are rounded to whole numbers.
    // Both come from the same number in the old unit, so the rounding of one does not enter the
    // other.
    m_widthField->setText(NumberText::toString(sideValues[0] * toUnit));
    m_heightField->setText(NumberText::toString(sideValues[1] * toUnit));
    m_width = sidePixels[0];
    m_height = sidePixels[1];
    for (size_t i = 0; i < marginValues.size(); ++i) {
        m_marginFields[i]->setText(NumberText::toString(marginValues[i] * toUnit));
        m_margins[i] = MathUtil::roundToInt(marginValues[i] * toPixel);
    }
    // Changed only after the last conversion, since pixelSide() and marginTyped() read the fields
    // by this unit.
    m_unit = unit;
    m_error = false;
    showUnit();
    return true;
}

void PresentationSetupDialog::showUnit()
{
    const QSignalBlocker block(m_units);
    m_units->setCurrentIndex(m_unit);
}

// Reads a side in the current unit. The result is empty for text that is no number, for zero or
// less and for a size outside 1 to 100000 pixels.
std::optional<int> PresentationSetupDialog::pixelSide(const QString &text) const
{
    const std::optional<float> value = readNumber(text);
    if (!value || *value <= 0.0f)
        return std::nullopt;
    const int pixels = MathUtil::roundToInt(*value * UNIT_FACTORS[size_t(m_unit)][0]);
    // The lower bound is needed besides the test above: a small positive value can round to 0
    // pixels.
    if (pixels < 1 || pixels > MAX_SIDE)
        return std::nullopt;
    return pixels;
}

// Runs at each edit of the field. Input that gives no valid side is cleared at once, and so is a
// field the user empties; m_width then keeps its last valid value while m_error is set.
void PresentationSetupDialog::widthTyped()
{
    if (const std::optional<int> pixels = pixelSide(m_widthField->text())) {
        m_width = *pixels;
        m_error = false;
    } else {
        m_widthField->setText(QString());
        m_error = true;
    }
}

void PresentationSetupDialog::heightTyped()
{
    if (const std::optional<int> pixels = pixelSide(m_heightField->text())) {
        m_height = *pixels;
        m_error = false;
    } else {
        m_heightField->setText(QString());
        m_error = true;
    }
}

// Text that is no number leaves the stored margin alone and sets no error, so the field may pass
// through half-typed states such as "-".
void PresentationSetupDialog::marginTyped(int margin)
{
    if (const std::optional<float> value = readNumber(m_marginFields[size_t(margin)]->text()))
        m_margins[size_t(margin)] = MathUtil::roundToInt(*value * UNIT_FACTORS[size_t(m_unit)][0]);
}

// Swaps the pixel values and the texts separately, without reading the texts, so it works in any
// unit and rounds nothing.
void PresentationSetupDialog::switchDimension()
{
    std::swap(m_width, m_height);
    const QString widthText = m_widthField->text();
    m_widthField->setText(m_heightField->text());
    m_heightField->setText(widthText);

    // Turned a quarter: the bottom margin becomes the left one, and so on.
    const std::array<int, 4> margins = m_margins;
    std::array<QString, 4> texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_marginFields[i]->text();
    // The moves form a ring and therefore read from the copies; done in place, all four margins
    // would end up with the bottom one's value. Top 1, bottom 2, left 3, right 4 become top 3,
    // bottom 4, left 2, right 1.
    const std::array<std::pair<Margin, Margin>, 4> moves = {
        {{Left, Bottom}, {Top, Left}, {Right, Top}, {Bottom, Right}}};
    for (const auto &[to, from] : moves) {
        m_margins[size_t(to)] = margins[size_t(from)];
        m_marginFields[size_t(to)]->setText(texts[size_t(from)]);
    }
}

// Status 1 takes the chosen colour and status 0 goes back to white; any other status keeps the
// background as it was.
void PresentationSetupDialog::chooseCustomBackground()
{
    const Prompter::ColorChoice choice = Prompter::get().chooseSolidColor(this);
    if (choice.status == 1) {
        // With status 1 an invalid colour is a choice too and stands for a fully transparent
        // background.
        m_background = choice.color.isValid() ? choice.color : QColor(0, 0, 0, 0);
        // The opacity comes apart from the colour and replaces its alpha; it is clamped because
        // setAlphaF() expects 0 to 1.
        if (choice.color.isValid())
            m_background.setAlphaF(std::clamp(choice.opacity, 0.0f, 1.0f));
    }
    else if (choice.status == 0)
        m_background = Qt::white;
    m_swatch->setBackground(m_background);
}

// The presentation's defaults are set in any case, the current page only when there is one.
// Margins and the refresh are left to the callers, because applyNext() sets no margins.
void PresentationSetupDialog::applySizeAndBackground()
{
    const QSize size(m_width, m_height);
    m_presentation.setDefaultDimension(size);
    m_presentation.setDefaultBackgroundColor(m_background);
    if (const SlideModelPtr page = m_presentation.getCurrentPage()) {
        page->setDimension(size);
        page->setBackgroundColor(m_background);
    }
}

void PresentationSetupDialog::applyOk()
{
    if (m_error) {
        Prompter::get().inform(this, MESSAGE_TITLE, QStringLiteral("Please correct the error(s)."));
        return;
    }
    applySizeAndBackground();
    // Margins are picked by name, since setMargins() is given left, top, right and bottom and not
    // the order of the array.
    const auto margin = [this](Margin which) { return float(m_margins[size_t(which)]); };
    m_presentation.setMargins(margin(Left), margin(Top), margin(Right), margin(Bottom));
    if (const SlideModelPtr page = m_presentation.getCurrentPage()) {
        page->setMargins(margin(Left), margin(Top), margin(Right), margin(Bottom));
        // Refreshed last, so the views are redrawn with size, background and margins all in place.
        page->refreshViews();
    }
    // Set before accept(), which ends the modal loop, so that the caller finds the result.
    m_result = RESULT_OK;
    accept();
}

// With an error pending the dialog just stays open, without the message that applyOk() shows.
void PresentationSetupDialog::applyNext()
{
    if (m_error)
        return;
    applySizeAndBackground();
    if (const SlideModelPtr page = m_presentation.getCurrentPage())
        page->refreshViews();
    m_result = RESULT_NEXT;
    accept();
}

// Nothing has to be undone, as the presentation is written to only by applyOk() and applyNext().
void PresentationSetupDialog::cancel()
{
    m_result = RESULT_CANCEL;
    QDialog::reject();
}
