#include "gui/DimensionSetupPanel.h"

#include "action/configurer/ToolEditorRegistry.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/Prompter.h"
#include "gui/ThumbnailDisplayer.h"
#include "page/PopularDimension.h"
#include "page/PresentationModel.h"
#include "util/FontResolver.h"
#include "util/MathUtil.h"
#include "util/NumberParser.h"
#include "util/NumberText.h"
#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomBackground.h"
#include "xundo/UndoAtomBindPaint.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomMargins.h"
#include "xundo/UndoAtomPageColor.h"
#include "xundo/UndoAtomPageDimension.h"
#include "xundo/UndoAtomPageSetup.h"
#include "xundo/UndoAtomPageSetup2.h"
#include "xundo/UndoManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct LengthUnit
{
    const char *text;
    float pixels;
};

// Searched in this order: "point" before "in", which it contains.
const std::array<LengthUnit, 8> UNITS = {{{"px", 1.0f},
                                          {"\"", 96.0f},
                                          {"pt", 1.3333334f},
                                          {"point", 1.3333334f},
                                          {"in", 96.0f},
                                          {"cm", 37.795f},
                                          {"mm", 3.7795f},
                                          {"pixel", 1.0f}}};

const QString &formatsTip()
{
    static const QString text = QStringLiteral("Supported formats includes  11\", 11 in, 600 px, 500 pt,  12 cm");
    return text;
}

// The largest side a typed size may give a page.
constexpr int MAX_SIDE = 100000;

// A size typed or scaled to whole pixels, when it makes a page side.
std::optional<int> pageSide(float pixels)
{
    const int side = MathUtil::roundToInt(pixels);
    if (side < 1 || side > MAX_SIDE)
        return std::nullopt;
    return side;
}

// A page side scaled by the percentage, kept a page side.
int scaledSide(int side, float ratio)
{
    return std::clamp(MathUtil::roundToInt(float(side) * ratio), 1, MAX_SIDE);
}

QString pixelText(int value)
{
    return QString::number(value) + QStringLiteral(" px");
}

QString pixelText(float value)
{
    return NumberText::toString(value) + QStringLiteral(" px");
}

const std::array<const char *, 4> MARGIN_LABELS = {"Top margin", "Bottom margin", "Left margin", "Right margin"};
const std::array<const char *, 4> MARGIN_TEXTS = {"1\"", "0.75\"", "0.75\"", "0.75\""};
const std::array<const char *, 4> MARGIN_STATUS = {"Top margin: ", "Bottom margin: ", "Left margin: ",
                                                   "Right margin: "};
const std::array<const char *, 4> MARGIN_ERRORS = {"Invalid top margin number.", "Invalid bottom margin number.",
                                                   "Invalid left margin number.", "Invalid right margin number."};

// The pages a scope chooses, by index.
QList<int> scopePages(int scope, int count, int current)
{
    QList<int> indices;
    if (scope == 0) {
        for (int i = 0; i < count; ++i)
            indices.append(i);
    } else if (scope == 1 || scope == 2) {
        if (current >= 0 && current < count)
            indices.append(current);
    } else if (scope == 3 || scope == 4) {
        for (int i = scope == 3 ? 1 : 0; i < count; i += 2)
            indices.append(i);
    }
    return indices;
}

UndoAtomPtr compound(const QList<UndoAtomPtr> &atoms, const QString &name)
{
    auto result = std::make_shared<UndoAtomCompound>(atoms);
    result->setPresentationName(name);
    return result;
}

} // namespace

QList<int> DimensionSetupPanel::scopePages(int scope, int count, int current)
{
    return ::scopePages(scope, count, current);
}

DimensionSetupPanel *DimensionSetupPanel::getInstance()
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner ? owner->pageSetupView() : nullptr;
}

DimensionSetupPanel::DimensionSetupPanel(QWidget *parent) : QWidget(parent)
{
    buildControls();
}

QLineEdit *DimensionSetupPanel::addField(const QString &text)
{
    auto *field = new QLineEdit(text, this);
    field->setToolTip(formatsTip());
    return field;
}

void DimensionSetupPanel::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    m_status = new QLabel(QStringLiteral("valid units: px, pt, cm, in, \""), this);
    QFont dialogFont(FontResolver::resolveFamily(QStringLiteral("Dialog")));
    m_status->setFont(dialogFont);
    m_status->setStyleSheet(QStringLiteral("color: rgb(102, 102, 102);"));
    layout->addWidget(m_status);

    auto *sizes = new QGridLayout;
    m_widthField = addField(QStringLiteral("8.5\""));
    m_heightField = addField(QStringLiteral("11\""));
    sizes->addWidget(new QLabel(QStringLiteral(" Width"), this), 0, 0);
    sizes->addWidget(m_widthField, 0, 1);
    sizes->addWidget(new QLabel(QStringLiteral(" Height"), this), 1, 0);
    sizes->addWidget(m_heightField, 1, 1);
    m_percentBox = new QCheckBox(QStringLiteral("resize to %"), this);
    QFont boxFont(FontResolver::resolveFamily(QStringLiteral("MS Sans Serif")));
    boxFont.setPixelSize(10);
    m_percentBox->setFont(boxFont);
    m_percentField = addField(QStringLiteral("100%"));
    m_percentField->setEnabled(false);
    sizes->addWidget(m_percentBox, 2, 0);
    sizes->addWidget(m_percentField, 2, 1);
    layout->addLayout(sizes);

    auto *presetRow = new QHBoxLayout;
    m_presets = new QComboBox(this);
    m_presets->addItem(QStringLiteral("Use a predefined format"));
    for (const PopularDimension &row : POPULAR_DIMENSIONS)
        m_presets->addItem(row.getName());
    m_presets->setToolTip(QStringLiteral("pull down to select predefined page layouts"));
    m_swap = new QPushButton(QIcon(QStringLiteral(":/icons/mainFrame/pageSetup.png")), QString(), this);
    m_swap->setToolTip(QStringLiteral("click to switch width and height"));
    if (m_swap->icon().isNull())
        m_swap->setText(QStringLiteral("⇅"));
    presetRow->addWidget(m_presets, 1);
    presetRow->addWidget(m_swap);
    layout->addLayout(presetRow);

    m_resizeBox = new QCheckBox(QStringLiteral("resize objects as well"), this);
    layout->addWidget(m_resizeBox);
    m_applyDimension = new QPushButton(QStringLiteral("Apply dimension"), this);
    layout->addWidget(m_applyDimension);

    auto *margins = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(QString::fromUtf8(MARGIN_LABELS[i]), this);
        QLineEdit *field = addField(QString::fromUtf8(MARGIN_TEXTS[i]));
        label->setVisible(false);
        field->setVisible(false);
        margins->addWidget(label, i, 0);
        margins->addWidget(field, i, 1);
        m_marginFields.append(field);
        connect(field, &QLineEdit::textEdited, this, [this, i] { parseMargin(i); });
    }
    m_clearMargins = new QPushButton(QStringLiteral("X"), this);
    m_clearMargins->setToolTip(QStringLiteral("Clear margins"));
    m_clearMargins->setFixedSize(21, 21);
    m_clearMargins->setVisible(false);
    margins->addWidget(m_clearMargins, 0, 2);
    layout->addLayout(margins);

    auto *background = new QGroupBox(QStringLiteral("edit background color"), this);
    background->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid rgb(204, 204, 204); margin-top: 8px; padding-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; }"));
    auto *colorRow = new QHBoxLayout(background);
    m_editColor = new QPushButton(QIcon(QStringLiteral(":/icons/mainFrame/bgEdit.png")), QStringLiteral("Edit"),
                                  background);
    m_editColor->setToolTip(QStringLiteral("Click to edit page background color"));
    m_swatch = new QLabel(background);
    m_swatch->setFixedSize(24, 18);
    m_applyColor = new QPushButton(QStringLiteral("Apply"), background);
    colorRow->addWidget(m_editColor);
    colorRow->addWidget(m_swatch);
    colorRow->addWidget(m_applyColor);
    layout->addWidget(background);
    layout->addStretch(1);
    showSwatch();

    m_scopeMenu = new QMenu(this);
    const std::array<const char *, 5> scopes = {"Apply to all", "Current page", "Current & master", "Even pages",
                                                "Odd pages"};
    for (int i = 0; i < int(scopes.size()); ++i) {
        QAction *action = m_scopeMenu->addAction(QString::fromUtf8(scopes[i]));
        action->setData(QString::number(i));
        connect(action, &QAction::triggered, this, [this, action] {
            const std::optional<qint32> scope = NumberParser::parseInt(action->data().toString());
            if (scope)
                applyScope(*scope);
        });
    }

    connect(m_widthField, &QLineEdit::textEdited, this, [this] { parseSize(m_widthField, true); });
    connect(m_heightField, &QLineEdit::textEdited, this, [this] { parseSize(m_heightField, false); });
    connect(m_percentField, &QLineEdit::textEdited, this, [this] { parsePercent(); });
    connect(m_percentBox, &QCheckBox::toggled, this, [this](bool on) { setPercentMode(on); });
    connect(m_presets, &QComboBox::activated, this, [this](int item) { applyPreset(item); });
    connect(m_swap, &QPushButton::clicked, this, [this] { swapSides(); });
    connect(m_clearMargins, &QPushButton::clicked, this, [this] { clearMargins(); });
    connect(m_applyDimension, &QPushButton::clicked, this,
            [this] { openScopeMenu(m_applyDimension, QPoint(0, 24), QStringLiteral("dimension")); });
    connect(m_applyColor, &QPushButton::clicked, this,
            [this] { openScopeMenu(m_applyColor, QPoint(0, 24), QStringLiteral("background")); });
    connect(m_editColor, &QPushButton::clicked, this, [this] { editColor(); });
}

std::optional<float> DimensionSetupPanel::parseLength(const QString &text)
{
    std::optional<float> number;
    bool unitFound = false;
    for (const LengthUnit &unit : UNITS) {
        const qsizetype at = text.indexOf(QLatin1StringView(unit.text));
        if (at > 0) {
            unitFound = true;
            const std::optional<float> value = NumberParser::parseFiniteFloat(QStringView(text).left(at));
            if (value)
                number = *value * unit.pixels;
            break;
        }
    }
    if (!unitFound)
        number = NumberParser::parseFiniteFloat(text);
    if (!number || !(*number > 0.0f) || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

void DimensionSetupPanel::parseSize(QLineEdit *field, bool width)
{
    m_percentMode = false;
    const std::optional<float> length = parseLength(field->text());
    const std::optional<int> side = length ? pageSide(*length) : std::nullopt;
    if (!side) {
        m_status->setText(width ? QStringLiteral("Invalid width number.") : QStringLiteral("Invalid height number."));
        m_inputError = true;
        return;
    }
    (width ? m_width : m_height) = *side;
    m_inputError = false;
    m_status->setText((width ? QStringLiteral("Width: ") : QStringLiteral("Height: ")) + QString::number(*side) +
                      QStringLiteral(" pixels"));
}

void DimensionSetupPanel::parseMargin(int index)
{
    m_percentMode = false;
    const std::optional<float> length = parseLength(m_marginFields.at(index)->text());
    if (!length) {
        m_status->setText(QString::fromUtf8(MARGIN_ERRORS[index]));
        m_inputError = true;
        return;
    }
    const float value = float(MathUtil::roundToInt(*length));
    std::array<float *, 4> targets = {&m_top, &m_bottom, &m_left, &m_right};
    *targets[index] = value;
    m_inputError = false;
    m_status->setText(QString::fromUtf8(MARGIN_STATUS[index]) + NumberText::toString(value) +
                      QStringLiteral(" pixels"));
}

void DimensionSetupPanel::parsePercent()
{
    QString text = m_percentField->text();
    const qsizetype cut = text.indexOf(QLatin1Char('%'));
    if (cut >= 0)
        text.truncate(cut);
    const std::optional<float> value = NumberParser::parseFiniteFloat(text);
    if (value && *value > 0.0f)
        m_ratio = *value / 100.0f;
}

void DimensionSetupPanel::setPercentMode(bool on)
{
    m_percentMode = on;
    m_percentField->setEnabled(on);
    m_widthField->setEnabled(!on);
    m_heightField->setEnabled(!on);
    if (on) {
        m_percentField->setText(QStringLiteral("100%"));
        m_ratio = 1.0f;
    }
}

void DimensionSetupPanel::applyPreset(int item)
{
    if (item < 1 || item > POPULAR_DIMENSIONS.size())
        return;
    const PopularDimension &row = POPULAR_DIMENSIONS.at(item - 1);
    const QSize size = row.getPixelSize();
    m_width = size.width();
    m_height = size.height();
    m_widthField->setText(pixelText(m_width));
    m_heightField->setText(pixelText(m_height));
    const std::array<int, 4> margins = row.getPixelMargins();
    m_left = float(margins[0]);
    m_top = float(margins[1]);
    m_right = float(margins[2]);
    m_bottom = float(margins[3]);
    setMarginTexts(pixelText(margins[1]), pixelText(margins[3]), pixelText(margins[0]), pixelText(margins[2]));
}

void DimensionSetupPanel::setMarginTexts(const QString &top, const QString &bottom, const QString &left,
                                         const QString &right)
{
    m_marginFields[0]->setText(top);
    m_marginFields[1]->setText(bottom);
    m_marginFields[2]->setText(left);
    m_marginFields[3]->setText(right);
}

void DimensionSetupPanel::swapSides()
{
    std::swap(m_width, m_height);
    const QString widthText = m_widthField->text();
    m_widthField->setText(m_heightField->text());
    m_heightField->setText(widthText);

    const float left = m_left;
    const float top = m_top;
    const float right = m_right;
    const float bottom = m_bottom;
    m_left = bottom;
    m_top = left;
    m_right = top;
    m_bottom = right;
    const QString topText = m_marginFields[0]->text();
    const QString bottomText = m_marginFields[1]->text();
    const QString leftText = m_marginFields[2]->text();
    const QString rightText = m_marginFields[3]->text();
    setMarginTexts(leftText, rightText, bottomText, topText);
}

void DimensionSetupPanel::clearMargins()
{
    m_left = m_top = m_right = m_bottom = 0;
    setMarginTexts(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    m_percentField->setText(QStringLiteral("100%"));
    m_ratio = 1.0f;
}

void DimensionSetupPanel::loadFromPage(const SlideModelPtr &page)
{
    m_page = page;
    if (!page)
        return;
    m_left = page->getLeftMargin();
    m_right = page->getRightMargin();
    m_top = page->getTopMargin();
    m_bottom = page->getBottomMargin();
    setMarginTexts(pixelText(m_top), pixelText(m_bottom), pixelText(m_left), pixelText(m_right));
    m_width = page->getDimension().width();
    m_height = page->getDimension().height();
    m_widthField->setText(pixelText(m_width));
    m_heightField->setText(pixelText(m_height));
    m_presets->setCurrentIndex(0);
}

void DimensionSetupPanel::showSwatch()
{
    m_swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid rgb(153, 153, 153);")
                                .arg(m_color.name(QColor::HexArgb)));
}

void DimensionSetupPanel::editColor()
{
    const Prompter::ColorChoice choice = Prompter::get().chooseSolidColor(window());
    if (choice.status == -1)
        return;
    if (choice.status == 1)
        m_color = choice.color.isValid() ? choice.color : QColor(0, 0, 0, 0);
    else
        m_color = Qt::white;
    showSwatch();
    openScopeMenu(m_editColor, QPoint(-100, -50), QStringLiteral("background"));
}

void DimensionSetupPanel::openScopeMenu(QWidget *button, const QPoint &offset, const QString &property)
{
    m_pending = property;
    m_menuOffset = offset;
    m_scopeMenu->popup(button->mapToGlobal(offset));
}

void DimensionSetupPanel::applyScope(int scope)
{
    if (scope < 0 || scope > 4)
        return;
    CanvasEditor *editor = CanvasEditor::getInstance();
    CanvasInternalFrame *frame = editor ? editor->getWorkingCanvasFrame() : nullptr;
    if (!frame || !frame->getPresentation())
        return;
    if (m_pending == QLatin1String("dimension"))
        applyDimension(scope);
    else if (m_pending == QLatin1String("background"))
        applyBackground(scope);
}

UndoAtomPtr DimensionSetupPanel::resizePage(const SlideModelPtr &page, const QSize &newSize,
                                            QList<UndoAtomPtr> &bindings) const
{
    const QSize oldSize = page->getDimension();
    const bool resize = m_resizeBox->isChecked();
    if (UndoAtomPageDimension::scalesElements(resize, newSize, oldSize)) {
        const double sx = double(newSize.width()) / oldSize.width();
        const double sy = double(newSize.height()) / oldSize.height();
        for (const XComponentPtr &element : page->getElements()) {
            if (!element->isApplyTransformAll())
                bindings.append(UndoAtomBindPaint::create(page, element, true));
            element->scaleAbout(sx, sy, 0, 0);
            element->invalidateRendering();
        }
    }
    page->setDimension(newSize);
    return std::make_shared<UndoAtomPageDimension>(resize, newSize, oldSize, page);
}

void DimensionSetupPanel::applyDimension(int scope)
{
    CanvasEditor *editor = CanvasEditor::getInstance();
    CanvasInternalFrame *frame = editor->getWorkingCanvasFrame();
    const PresentationModelPtr presentation = frame->getPresentation();
    const bool percent = m_percentBox->isChecked();
    const QSize size(m_width, m_height);
    const int current = presentation->getCurrentIndex();
    const QList<int> indices = scopePages(scope, int(presentation->getPageCount()), current);

    QList<UndoAtomPtr> pageRecords;
    QList<UndoAtomPtr> bindings;
    for (int index : indices) {
        const SlideModelPtr &page = presentation->getPages().at(index);
        QSize target = size;
        if (percent) {
            const QSize old = page->getDimension();
            target = QSize(scaledSide(old.width(), m_ratio), scaledSide(old.height(), m_ratio));
        }
        pageRecords.append(resizePage(page, target, bindings));
    }
    const QString dimensionName = QStringLiteral("Page Dimension");
    UndoAtomPtr dimension;
    if (scope == 0 || scope == 2) {
        const QSize oldDefault = presentation->getDefaultDimension();
        presentation->setDefaultDimension(size);
        pageRecords.append(std::make_shared<UndoAtomPageSetup>(presentation, oldDefault, size));
        dimension = compound(pageRecords, scope == 0 ? dimensionName : QString());
    } else if (scope == 1) {
        dimension = pageRecords.value(0);
    } else {
        dimension = compound(pageRecords, dimensionName);
    }
    if (dimension && !bindings.isEmpty()) {
        bindings.append(dimension);
        dimension = compound(bindings, dimensionName);
    }

    const QList<float> margins = getMargins();
    QList<UndoAtomPtr> marginRecords;
    for (int index : indices) {
        const SlideModelPtr &page = presentation->getPages().at(index);
        const QList<float> old = {page->getLeftMargin(), page->getTopMargin(), page->getRightMargin(),
                                  page->getBottomMargin()};
        page->setMargins(m_left, m_top, m_right, m_bottom);
        page->refreshViews();
        marginRecords.append(std::make_shared<UndoAtomPageSetup2>(margins, old, page));
    }
    UndoAtomPtr marginResult;
    if (scope == 0 || scope == 2) {
        const QList<float> old = presentation->getMargins();
        presentation->setMargins(margins);
        marginRecords.append(std::make_shared<UndoAtomMargins>(presentation, old, margins));
        marginResult = compound(marginRecords, scope == 0 ? QStringLiteral("Page Margins") : QString());
    } else if (scope == 1) {
        marginResult = marginRecords.value(0);
    } else {
        marginResult = compound(marginRecords, QStringLiteral("Page Margins"));
    }

    if (dimension && marginResult)
        frame->getUndoManager()->addEdit(compound({dimension, marginResult}, dimensionName));
    editor->setDocumentModified(true);
    if (indices.contains(current)) {
        if (const SlideModelPtr page = presentation->getCurrentPage()) {
            frame->setPageSize(page->getDimension());
            if (CanvasPanel *canvas = frame->getCanvas())
                canvas->update();
        }
    }
    ToolEditorRegistry::refreshBar();
    if (ApplicationOwner *owner = ApplicationOwner::instance())
        owner->thumbnailDisplayer()->refresh();
}

void DimensionSetupPanel::applyBackground(int scope)
{
    CanvasEditor *editor = CanvasEditor::getInstance();
    CanvasInternalFrame *frame = editor->getWorkingCanvasFrame();
    const PresentationModelPtr presentation = frame->getPresentation();
    const QList<int> indices =
        scopePages(scope, int(presentation->getPageCount()), presentation->getCurrentIndex());
    QList<UndoAtomPtr> records;
    for (int index : indices) {
        const SlideModelPtr &page = presentation->getPages().at(index);
        records.append(std::make_shared<UndoAtomPageColor>(m_color, page->getBackgroundColor(), page));
        page->setBackgroundColor(m_color);
        page->refreshViews();
    }
    if (scope == 0 || scope == 2) {
        const QColor old = presentation->getDefaultBackgroundColor();
        presentation->setDefaultBackgroundColor(m_color);
        records.append(std::make_shared<UndoAtomBackground>(presentation, old, m_color));
    }
    UndoAtomPtr result = scope == 1 ? records.value(0) : compound(records, QStringLiteral("Page Background"));
    if (result)
        frame->getUndoManager()->addEdit(result);
    editor->setDocumentModified(true);
}
