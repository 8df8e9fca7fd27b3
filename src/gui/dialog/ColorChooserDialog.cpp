/*
 * Joins several ways of choosing a paint into one selection: colour, opacity and paint object.
 * Colours from the tabs meet in the ColorSelectionModel, whose signal runs colorChosen; that
 * passes the colour on to the standard tab, the textures panel when shown, and the preview.
 * Opacity travels apart from the paint, from the field through the slider to m_opacity. The blank
 * button only changes the selection, while the other buttons close the dialog through closeWith,
 * which records the status the caller reads.
 */
#include "gui/dialog/ColorChooserDialog.h"

#include "gui/DialogPlacement.h"
#include "gui/dialog/AdvancedPaintChooserComponent.h"
#include "gui/dialog/ColorSelectionModel.h"
#include "gui/dialog/NamedColorChooserPanel.h"
#include "gui/dialog/PreviewPanel.h"
#include "paint/ColorPaintAgent.h"
#include "paint/ColorPaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "util/FontResolver.h"
#include "util/MathUtil.h"
#include "util/NumberParser.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The OK button changes between these two texts, so it tells whether a colour or no paint will be
// taken.
const QString okColorText = QStringLiteral("Ok - use color");
const QString okNoPaintText = QStringLiteral("Ok - no paint");
// From this opacity on the paint counts as opaque.
constexpr float opaqueFrom = 0.98f;

// The colour paint of `color`; null for no colour.
PaintAgentPtr colorPaintOf(const QColor &color)
{
    if (!color.isValid())
        return nullptr;
    // The paint itself is made fully opaque, because the chosen opacity is kept separately in
    // m_opacity.
    ColorPaintParam param(color);
    param.setAlpha(1.0f);
    return PaintAgentFactory::createPaintAgent(param);
}

} // namespace

// The order of building matters: makeButtons asks m_advanced for its current paint, so
// makeRightPanel has to run first, and refreshPreview needs the panel made by makeCentre.
ColorChooserDialog::ColorChooserDialog(QWidget *owner)
    : QDialog(owner)
    , m_model(new ColorSelectionModel(this))
    , m_selectedPaint(PaintAgentFactory::createDefaultPaintAgent(Qt::black))
{
    setWindowTitle(QStringLiteral("Choosing paint..."));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(makeCentre(), 1);
    top->addWidget(makeRightPanel());
    layout->addLayout(top, 1);
    layout->addWidget(makeButtons());
    connect(m_model, &ColorSelectionModel::changed, this, &ColorChooserDialog::colorChosen);
    refreshPreview();
    DialogPlacement::packAndCentre(this);
}

ColorChooserDialog::~ColorChooserDialog() = default;

QWidget *ColorChooserDialog::makeCentre()
{
    auto *centre = new QWidget(this);
    auto *layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeOpacityRow(centre));

    m_tabs = new QTabWidget(centre);
    m_tabs->setObjectName(QStringLiteral("colorChooserTabs"));
    m_namedPanel = new NamedColorChooserPanel(m_model, m_tabs);
    m_namedPanel->setObjectName(QStringLiteral("namedColorChooser"));
    m_tabs->addTab(m_namedPanel, NamedColorChooserPanel::getDisplayName());
    m_standard = new QColorDialog(m_model->getSelectedColor(), m_tabs);
    m_standard->setObjectName(QStringLiteral("standardColorChooser"));
    // As a plain widget the dialog becomes a page of the tabs instead of opening a window.
    m_standard->setWindowFlags(Qt::Widget);
    // Only Qt's own version can be embedded, and its buttons would compete with the ones below.
    m_standard->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    m_tabs->addTab(m_standard, QStringLiteral("RGB/HSV"));
    // The colour comes back from the model through colorChosen; the model ignores a colour it
    // already holds, so this can't run in circles.
    connect(m_standard, &QColorDialog::currentColorChanged, this,
            [this](const QColor &color) { m_model->setSelectedColor(color); });
    // The embedded chooser is a dialog of its own: Escape or Enter inside it
    // would close it alone. It stays, and Escape closes this dialog instead.
    connect(m_standard, &QDialog::finished, this, [this](int result) {
        // Finishing a QDialog hides it, which would leave the tab empty.
        m_standard->setVisible(true);
        if (result == QDialog::Rejected)
            reject();
    });
    layout->addWidget(m_tabs, 1);

    auto *previewRow = new QWidget(centre);
    previewRow->setMinimumSize(300, 80);
    auto *previewLayout = new QHBoxLayout(previewRow);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->setSpacing(10);
    m_preview = new PreviewPanel(previewRow);
    m_preview->setObjectName(QStringLiteral("previewPanel"));
    previewLayout->addWidget(m_preview);
    layout->addWidget(previewRow);
    return centre;
}

QWidget *ColorChooserDialog::makeOpacityRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setMinimumSize(200, 40);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 5, 2, 5);
    layout->setSpacing(2);
    auto *label = new QLabel(QStringLiteral("Color opacity:"), row);
    label->setToolTip(QStringLiteral("Drag the slide in the right to change opacity"));
    layout->addWidget(label);
    m_opacityField = new QLineEdit(QStringLiteral("100"), row);
    m_opacityField->setObjectName(QStringLiteral("opacityField"));
    QFont fieldFont(FontResolver::resolveFamily(QStringLiteral("DialogInput")));
    fieldFont.setPixelSize(12);
    m_opacityField->setFont(fieldFont);
    m_opacityField->setFixedSize(32, 20);
    layout->addWidget(m_opacityField);
    m_opacitySlider = new QSlider(Qt::Horizontal, row);
    m_opacitySlider->setObjectName(QStringLiteral("opacitySlider"));
    m_opacitySlider->setRange(0, 100);
    // Set before the signal is connected: opacitySliderMoved uses the textures panel and the
    // preview, which don't exist yet.
    m_opacitySlider->setValue(100);
    m_opacitySlider->setFixedSize(120, 18);
    layout->addWidget(m_opacitySlider);
    layout->addStretch(1);
    // Typed text takes effect on Enter, not at each key, so half-typed numbers don't move the
    // slider.
    connect(m_opacityField, &QLineEdit::returnPressed, this, &ColorChooserDialog::opacityTextEntered);
    connect(m_opacitySlider, &QSlider::valueChanged, this, &ColorChooserDialog::opacitySliderMoved);
    return row;
}

QWidget *ColorChooserDialog::makeRightPanel()
{
    m_rightPanel = new QWidget(this);
    m_rightPanel->setObjectName(QStringLiteral("texturePanel"));
    m_rightPanel->setFixedWidth(176);
    auto *layout = new QVBoxLayout(m_rightPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QStringLiteral("Textures and patterns:"), m_rightPanel);
    label->setMinimumSize(107, 25);
    layout->addWidget(label);
    m_advanced = new AdvancedPaintChooserComponent(m_rightPanel);
    m_advanced->setObjectName(QStringLiteral("advancedPaintChooser"));
    layout->addWidget(m_advanced, 1);
    connectAdvancedChooser();
    return m_rightPanel;
}

QPushButton *ColorChooserDialog::makeButton(const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    // Enter in the opacity field confirms the field, never a button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QWidget *ColorChooserDialog::makeButtons()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    QPushButton *defaultButton = makeButton(QStringLiteral("defaultButton"), QStringLiteral("Default"));
    QPushButton *blankButton = makeButton(QStringLiteral("blankButton"), QStringLiteral("  blank "));
    m_blankButton = blankButton;
    blankButton->setIcon(QIcon(QStringLiteral(":/icons/dialogs/nullPaint.png")));
    blankButton->setToolTip(QStringLiteral("Use no paint or delete paint"));
    blankButton->setFixedSize(100, 23);
    m_okButton = makeButton(QStringLiteral("okButton"), okColorText);
    m_textureButton = makeButton(QStringLiteral("textureButton"), QStringLiteral("Ok - use texture"));
    m_textureButton->setToolTip(QStringLiteral("Use texture or pattern"));
    QPushButton *cancelButton = makeButton(QStringLiteral("cancelButton"), QStringLiteral(" Cancel "));
    for (QPushButton *button : {defaultButton, blankButton, m_okButton, m_textureButton, cancelButton})
        layout->addWidget(button);
    layout->addStretch(1);
    connect(defaultButton, &QPushButton::clicked, this, [this] { closeWith(STATUS_DEFAULT); });
    connect(blankButton, &QPushButton::clicked, this, &ColorChooserDialog::blankChosen);
    connect(m_okButton, &QPushButton::clicked, this, &ColorChooserDialog::okChosen);
    connect(m_textureButton, &QPushButton::clicked, this, &ColorChooserDialog::textureChosen);
    connect(cancelButton, &QPushButton::clicked, this, [this] { closeWith(STATUS_CANCEL); });
    // Sets the first state of the button; later changes come through advancePaintAgentChanged.
    updateTextureButton();
    return row;
}

void ColorChooserDialog::connectAdvancedChooser()
{
    // The connection belongs to the present chooser and ends with it, so setAdvancedPaintChooser
    // has to call this again for the new one.
    connect(m_advanced, &AdvancedPaintSource::advancePaintAgentChanged, this,
            &ColorChooserDialog::updateTextureButton);
}

void ColorChooserDialog::setAdvancedPaintChooser(AdvancedPaintSource *chooser)
{
    // Passing the present chooser again must do nothing, as the code below would delete it and
    // then go on using it.
    if (chooser == nullptr || chooser == m_advanced)
        return;
    // The new widget takes over the layout place while the old one still exists; only then is the
    // old one deleted.
    m_rightPanel->layout()->replaceWidget(m_advanced, chooser);
    delete m_advanced;
    m_advanced = chooser;
    m_advanced->setParent(m_rightPanel);
    m_advanced->show();
    connectAdvancedChooser();
    updateTextureButton();
}

void ColorChooserDialog::setSelectedPaint(const PaintAgentPtr &paint)
{
    if (!paint)
        return;
    m_selectedPaint = paint;
    // A paint of another kind is kept as the selection but leaves colour and opacity as they were.
    if (const auto *colorPaint = dynamic_cast<const ColorPaintAgent *>(paint.get())) {
        const QColor &color = colorPaint->getColor();
        if (color.isValid()) {
            // The alpha is taken off the colour here and goes to the slider, whose valueChanged
            // sets m_opacity through opacitySliderMoved.
            m_color = QColor(color.red(), color.green(), color.blue());
            // In whole numbers: alpha 128 gives 50.
            m_opacitySlider->setValue(color.alpha() * 100 / 255);
        }
    }
    refreshPreview();
}

void ColorChooserDialog::setAdvancedPaintVisible(bool visible)
{
    m_textureButton->setVisible(visible);
    m_rightPanel->setVisible(visible);
}

void ColorChooserDialog::setOpacityEnabled(bool enabled)
{
    m_opacitySlider->setEnabled(enabled);
    m_opacityField->setEnabled(enabled);
}

void ColorChooserDialog::setNullPaintAllowed(bool allowed)
{
    m_blankButton->setVisible(allowed);
}

QColor ColorChooserDialog::getSelectedColor() const
{
    if (!m_selectedPaint)
        return {};
    // The opacity of 0 to 1 is scaled to the alpha range, so 1.0 gives 255. The test above reads
    // the paint, since m_color keeps its last colour even after blank was chosen.
    return QColor(m_color.red(), m_color.green(), m_color.blue(), MathUtil::toInt(m_opacity * 255.0));
}

QColor ColorChooserDialog::getSelectedOpaqueColor() const
{
    if (!m_selectedPaint)
        return {};
    return m_color;
}

PaintAgentPtr ColorChooserDialog::getSelectedPaintAgent() const
{
    return m_selectedPaint ? m_selectedPaint->clone() : nullptr;
}

void ColorChooserDialog::setVisible(bool visible)
{
    // Runs only when the dialog goes from hidden to shown; a second call while it is open must not
    // replace the paint being chosen.
    if (visible && !isVisible()) {
        updateTextureButton();
        // A null paint passes this test untouched, so "no paint" lasts into the next showing.
        if (m_selectedPaint && m_selectedPaint->getKind() != ColorPaintAgent::kind())
            m_selectedPaint = std::make_shared<ColorPaintAgent>(m_color);
        refreshPreview();
        // setAdvancedPaintVisible may have shown or hidden the right panel in the meantime, which
        // changes the size needed.
        adjustSize();
    }
    QDialog::setVisible(visible);
}

bool ColorChooserDialog::isAdvancedShown() const
{
    // isVisible() would be false whenever the dialog itself is closed; isHidden() tells only
    // whether the panel was switched off.
    return !m_rightPanel->isHidden();
}

void ColorChooserDialog::colorChosen()
{
    m_color = m_model->getSelectedColor();
    {
        // Stops currentColorChanged from sending this colour back to the model while the change is
        // still being handled.
        const QSignalBlocker blocker(m_standard);
        m_standard->setCurrentColor(m_color);
    }
    if (isAdvancedShown())
        m_advanced->applyColor(m_opacity, m_color);
    // Tells okChosen that a colour was picked in this showing; closeWith and blankChosen clear it.
    m_colorChanged = true;
    m_selectedPaint = colorPaintOf(m_color);
    m_okButton->setText(okColorText);
    refreshPreview();
}

// Selects "no paint" but leaves the dialog open; the user still has to confirm with OK.
void ColorChooserDialog::blankChosen()
{
    m_selectedPaint = nullptr;
    // If this stayed set, okChosen would turn the null paint back into a colour paint.
    m_colorChanged = false;
    // The invalid QColor stands for no colour; m_color itself keeps its value.
    if (isAdvancedShown())
        m_advanced->applyColor(m_opacity, QColor());
    m_okButton->setText(okNoPaintText);
    refreshPreview();
}

void ColorChooserDialog::okChosen()
{
    // Without a new colour the paint stays as it is: the one set by the caller, or null after
    // blank.
    if (m_colorChanged)
        m_selectedPaint = colorPaintOf(m_color);
    closeWith(STATUS_OK);
}

void ColorChooserDialog::textureChosen()
{
    // Fetched before the slider moves, because a slider change calls applyColor on this same
    // chooser.
    m_selectedPaint = m_advanced->getCurrentPaint();
    m_opacity = 1.0f;
    // If the slider stood elsewhere this also runs opacitySliderMoved, which brings the field to
    // 100.
    m_opacitySlider->setValue(100);
    closeWith(STATUS_OK);
}

// Shared end of the default, cancel, OK and texture buttons. Default and cancel both finish as
// Rejected, so callers can tell them apart only by getStatus().
void ColorChooserDialog::closeWith(int status)
{
    // Has to be set before done(), which ends the modal loop and lets the caller go on.
    m_status = status;
    m_colorChanged = false;
    done(status == STATUS_OK ? QDialog::Accepted : QDialog::Rejected);
}

void ColorChooserDialog::opacityTextEntered()
{
    const std::optional<float> value = NumberParser::parseFloat(m_opacityField->text());
    // Text that is no number changes nothing and stays in the field. NaN needs its own test
    // because std::clamp would let it through.
    if (!value || std::isnan(*value))
        return;
    // An entry of 150 gives 1.0, moves the slider to 100 and is then rewritten as "100"; -5 ends
    // at 0 in the same way.
    m_opacity = std::clamp(*value / 100.0f, 0.0f, 1.0f);
    // The slider keeps itself within its range; a change runs
    // opacitySliderMoved.
    m_opacitySlider->setValue(MathUtil::toInt(double(*value)));
    // The field shows the whole number the slider holds, so that a value out
    // of range is not left standing beside it.
    m_opacityField->setText(QString::number(m_opacitySlider->value()));
    refreshPreview();
}

void ColorChooserDialog::opacitySliderMoved(int value)
{
    // Setting the text doesn't emit returnPressed, so the field doesn't answer back to the slider.
    m_opacityField->setText(QString::number(value));
    m_opacity = float(value) / 100.0f;
    // At 97 the opacity is 0.97; at 98 it becomes 1.0, although field and slider still show 98.
    if (m_opacity >= opaqueFrom)
        m_opacity = 1.0f;
    // The selected paint isn't rebuilt here; callers get the new opacity from getOpacity() or as
    // the alpha of getSelectedColor().
    m_advanced->applyColor(m_opacity, m_color);
    refreshPreview();
}

void ColorChooserDialog::updateTextureButton()
{
    // Keeps textureChosen from being reached by a click while the chooser has no paint to give.
    m_textureButton->setEnabled(m_advanced->getCurrentPaint() != nullptr);
}

void ColorChooserDialog::refreshPreview()
{
    m_preview->setPreview(m_color, m_opacity, m_selectedPaint);
}
