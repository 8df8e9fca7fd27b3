/*
 * Builds the marker editor's controls row by row and turns their state into markers and back.
 * buildMarker() reads the controls into a new ArrowStyle, which Add appends and Change puts into
 * the selected row; loadMarker() goes the other way when a row is picked. m_markers holds the
 * result, and after each edit showMarkers() refills the list combo from it, so combo rows and list
 * indices stay equal. The paint and line style handlers only update the source, colour and stroke
 * members, which reach a marker at the next Add or Change.
 */
#include "gui/dialog/CustomizeArrowDialog.h"

#include "gui/DialogPlacement.h"
#include "gui/Prompter.h"
#include "gui/configurer/StrokeChange.h"
#include "gui/dialog/ArrowRenderer.h"
#include "stroke/StrokeFactory.h"
#include "util/NumberParser.h"
#include "util/NumberText.h"
#include "xcomponent/ArrowheadFactory.h"
#include "xcomponent/XComponent.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

struct Orientation
{
    const char *name;
    float degrees;
};

// The order matters beyond the display: positionChanged() picks "forward" by index 0 and
// "backward" by index 1, and the combo starts at index 0.
constexpr Orientation orientations[] = {{"forward", 0.0f}, {"backward", 180.0f}, {"0", 0.0f},
                                        {"90", 90.0f},     {"180", 180.0f},     {"270", 270.0f}};

// The colour entries and the sources they stand for; "solidColor" asks.
const QStringList colorEntries = {QStringLiteral("auto"), QStringLiteral("none"), QStringLiteral("parentStroke"),
                                  QStringLiteral("parentFill"), QStringLiteral("solidColor")};
// Runs parallel to colorEntries: same length, same order. colorChosen() uses it both ways, from
// entry to source and from source back to entry, so the values must stay distinct. -1 means auto,
// where buildMarker() keeps the style's own mode and paint.
constexpr int colorSources[] = {-1, 3, 0, 1, 2};
// Positions in the combos: "solidColor" in colorEntries and "customize" in the line style combo.
// Reordering either list means changing these too.
constexpr int solidColorEntry = 4;
constexpr int customizeEntry = 1;

// The range also clamps what loadMarker() sets: a shape 1500 wide shows as 1000, and a flat one of
// height 0 shows as 1.
QSpinBox *sizeSpinner(int value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(1, 1000);
    box->setSingleStep(1);
    box->setValue(value);
    box->setMinimumWidth(60);
    return box;
}

QPushButton *button(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Return in the editable
    // orientation box would then press one of them.
    b->setAutoDefault(false);
    return b;
}

QLabel *swatch(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // A label does not paint its Window colour by default; without this, paintSwatch() would
    // change nothing visible.
    label->setAutoFillBackground(true);
    label->setMinimumWidth(40);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// An invalid colour gives the swatch its parent's background, which is how a swatch with no colour
// of its own is shown.
void paintSwatch(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window,
                     color.isValid() ? color : label->parentWidget()->palette().color(QPalette::Window));
    label->setPalette(palette);
}

} // namespace

CustomizeArrowDialog::CustomizeArrowDialog(QWidget *owner)
    : CustomizeArrowDialog(owner, ArrowheadFactory::getPredefinedArrowStyles())
{
}

CustomizeArrowDialog::CustomizeArrowDialog(QWidget *owner, const QList<ArrowStyle> &styles)
    : QDialog(owner)
    , m_predefined(styles)
{
    setWindowTitle(QStringLiteral("Customize marker"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(makeSizeRow());
    layout->addWidget(makeListRow());
    layout->addWidget(makePositionRow());
    layout->addWidget(makeStyleRow());
    layout->addWidget(makePaintRow());
    layout->addWidget(makeButtons());
    // Needs the slider, the position label and the orientation combo, so it follows all the rows.
    // Packing comes last so that the sentence's length counts towards the dialog's size.
    writeSentence();
    showPreview();
    DialogPlacement::packAndCentre(this);
}

CustomizeArrowDialog::~CustomizeArrowDialog() = default;

int CustomizeArrowDialog::getCellWidth()
{
    return ArrowRenderer::CELL_WIDTH;
}

int CustomizeArrowDialog::getCellHeight()
{
    return ArrowRenderer::CELL_HEIGHT;
}

// --- Layout -----------------------------------------------------------------

QWidget *CustomizeArrowDialog::makeSizeRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_widthSpinner = sizeSpinner(12, row);
    m_heightSpinner = sizeSpinner(8, row);
    layout->addWidget(new QLabel(QStringLiteral("Marker width (pixels)"), row));
    layout->addWidget(m_widthSpinner);
    layout->addWidget(new QLabel(QStringLiteral("Marker height (pixels)"), row));
    layout->addWidget(m_heightSpinner);
    layout->addStretch(1);
    return row;
}

// Shared by the marker list and the style combo, so both show cells of the same size. The combo
// owns its delegate.
QComboBox *CustomizeArrowDialog::makeMarkerCombo(QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setItemDelegate(new ArrowRenderer(combo));
    combo->setIconSize(QSize(ArrowRenderer::CELL_WIDTH, ArrowRenderer::CELL_HEIGHT));
    combo->setMinimumWidth(98);
    return combo;
}

QWidget *CustomizeArrowDialog::makeListRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_addButton = button(QStringLiteral("Add+>"), row);
    m_markerList = makeMarkerCombo(row);
    m_changeButton = button(QStringLiteral("change"), row);
    m_removeButton = button(QStringLiteral("Remove"), row);
    m_removeAllButton = button(QStringLiteral("Remove all"), row);
    for (QWidget *w : {static_cast<QWidget *>(m_addButton), static_cast<QWidget *>(m_markerList),
                       static_cast<QWidget *>(m_changeButton), static_cast<QWidget *>(m_removeButton),
                       static_cast<QWidget *>(m_removeAllButton)})
        layout->addWidget(w);
    layout->addStretch(1);
    connect(m_addButton, &QPushButton::clicked, this, &CustomizeArrowDialog::addMarker);
    connect(m_changeButton, &QPushButton::clicked, this, &CustomizeArrowDialog::changeMarker);
    connect(m_removeButton, &QPushButton::clicked, this, &CustomizeArrowDialog::removeMarker);
    connect(m_removeAllButton, &QPushButton::clicked, this, &CustomizeArrowDialog::removeAllMarkers);
    // A row picked by the user, also the one already shown, is loaded.
    connect(m_markerList, &QComboBox::activated, this, &CustomizeArrowDialog::markerSelected);
    // Also covers changes of row that are not a pick by the user. A pick of another row fires both
    // signals and loads the same marker twice, with the same outcome.
    connect(m_markerList, &QComboBox::currentIndexChanged, this, &CustomizeArrowDialog::markerSelected);
    return row;
}

QWidget *CustomizeArrowDialog::makePositionRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_positionLabel = new QLabel(QStringLiteral("Position along curve"), row);
    m_slider = new QSlider(Qt::Horizontal, row);
    m_slider->setRange(0, 100);
    m_slider->setValue(50);
    m_slider->setTickInterval(25);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setMinimumWidth(200);
    m_preview = new QLabel(row);
    m_preview->setMinimumSize(200, 30);
    layout->addWidget(m_positionLabel, 0, 0);
    layout->addWidget(m_slider, 1, 0);
    layout->addWidget(m_preview, 2, 0);
    // Connected after the initial value is set: positionChanged() writes the sentence, which reads
    // an orientation combo that does not exist until makeStyleRow() has run.
    connect(m_slider, &QSlider::valueChanged, this, &CustomizeArrowDialog::positionChanged);
    return row;
}

QWidget *CustomizeArrowDialog::makeStyleRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_styleCombo = makeMarkerCombo(row);
    m_styleCombo->setMinimumWidth(100);
    // Items carry an icon only; the row number is what links them to m_predefined in
    // buildMarker().
    for (const ArrowStyle &style : std::as_const(m_predefined))
        m_styleCombo->addItem(QIcon(ArrowRenderer::cellImage(style)), QString());
    m_styleCombo->setCurrentIndex(m_predefined.isEmpty() ? -1 : 0);

    m_orientCombo = new QComboBox(row);
    m_orientCombo->setEditable(true);
    // A typed angle stays free text and adds no row, so the combo's indices keep matching the
    // orientations table.
    m_orientCombo->setInsertPolicy(QComboBox::NoInsert);
    m_orientCombo->setMaximumWidth(90);
    for (const Orientation &orientation : orientations)
        m_orientCombo->addItem(QString::fromLatin1(orientation.name));
    m_orientCombo->setCurrentIndex(0);
    layout->addWidget(new QLabel(QStringLiteral("Choose marker style"), row));
    layout->addWidget(m_styleCombo);
    layout->addWidget(new QLabel(QStringLiteral("Orient"), row));
    layout->addWidget(m_orientCombo);
    layout->addStretch(1);
    connect(m_orientCombo, &QComboBox::activated, this, &CustomizeArrowDialog::orientationChosen);
    connect(m_orientCombo->lineEdit(), &QLineEdit::editingFinished, this, &CustomizeArrowDialog::writeSentence);
    return row;
}

QComboBox *CustomizeArrowDialog::makeColorCombo(QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(colorEntries);
    return combo;
}

QWidget *CustomizeArrowDialog::makePaintRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_fillCombo = makeColorCombo(row);
    m_fillSwatch = swatch(QStringLiteral("Fill"), row);
    m_outlineCombo = makeColorCombo(row);
    m_outlineSwatch = swatch(QStringLiteral("stroke"), row);
    m_lineStyleCombo = new QComboBox(row);
    m_lineStyleCombo->addItems({QStringLiteral("auto"), QStringLiteral("customize")});
    // Each swatch stands before its combo and names it.
    layout->addWidget(m_fillSwatch);
    layout->addWidget(m_fillCombo);
    layout->addWidget(m_outlineSwatch);
    layout->addWidget(m_outlineCombo);
    layout->addWidget(new QLabel(QStringLiteral("Line style"), row));
    layout->addWidget(m_lineStyleCombo);
    layout->addStretch(1);
    // Each target bundles pointers to one paint's controls and members, so colorChosen() serves
    // fill and outline alike. The lambdas copy the struct, but its pointers lead into this dialog,
    // which is also the connections' receiver.
    const ColorTarget fill{m_fillCombo, m_fillSwatch, &m_fillSource, &m_fillColor};
    const ColorTarget outline{m_outlineCombo, m_outlineSwatch, &m_outlineSource, &m_outlineColor};
    // activated fires for the user's picks only, and also when the current entry is picked again.
    // So "solidColor" can be chosen twice in a row to ask for another colour, and setting the
    // index from code does not ask.
    connect(m_fillCombo, &QComboBox::activated, this, [this, fill](int entry) { colorChosen(fill, entry); });
    connect(m_outlineCombo, &QComboBox::activated, this,
            [this, outline](int entry) { colorChosen(outline, entry); });
    connect(m_lineStyleCombo, &QComboBox::activated, this, &CustomizeArrowDialog::lineStyleChosen);
    return row;
}

QWidget *CustomizeArrowDialog::makeButtons()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_okButton = button(QStringLiteral("  OK  "), row);
    m_cancelButton = button(QStringLiteral("Cancel"), row);
    layout->addStretch(1);
    layout->addWidget(m_okButton);
    layout->addWidget(m_cancelButton);
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        // Set before accept(), so whoever reacts to the dialog closing already finds isCancelled()
        // false.
        m_cancelled = false;
        accept();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, &CustomizeArrowDialog::reject);
    return row;
}

// Escape and the close box arrive here as well as Cancel. The edited markers are not rolled back;
// isCancelled() is what tells the caller to ignore them.
void CustomizeArrowDialog::reject()
{
    m_cancelled = true;
    QDialog::reject();
}

// --- The marker list ----------------------------------------------------------

void CustomizeArrowDialog::setMarkers(const QList<ArrowStyle> &markers)
{
    if (markers.isEmpty())
        return;
    m_markers.clear();
    for (const ArrowStyle &marker : markers)
        m_markers.append(marker.copy());
    // showMarkers() blocks the list's signals, so the first marker has to be loaded explicitly.
    showMarkers(0);
    loadMarker(m_markers.first());
}

// Entry names are matched exactly, including case, before the text is tried as a number:
// "backward" gives 180, while "45" matches no entry and goes to the parser.
std::optional<float> CustomizeArrowDialog::orientationDegrees() const
{
    const QString text = m_orientCombo->currentText().trimmed();
    for (const Orientation &orientation : orientations) {
        if (text == QLatin1String(orientation.name))
            return orientation.degrees;
    }
    return NumberParser::parseFiniteFloat(text);
}

std::optional<ArrowStyle> CustomizeArrowDialog::buildMarker() const
{
    const int style = m_styleCombo->currentIndex();
    if (style < 0 || style >= m_predefined.size())
        return std::nullopt;
    const std::optional<float> degrees = orientationDegrees();
    if (!degrees)
        return std::nullopt;
    const ArrowheadPtr &model = m_predefined.at(style).getArrowhead();
    const QRectF bounds = model->getShape().getBounds2D();
    // A shape 6 wide with the spinner at 12 is scaled by 2, and an anchor at x = 3 moves to 6,
    // keeping its place on the shape. A shape without extent in one direction keeps scale 1 there,
    // which avoids dividing by zero.
    const double sx = bounds.width() > 0 ? m_widthSpinner->value() / bounds.width() : 1.0;
    const double sy = bounds.height() > 0 ? m_heightSpinner->value() / bounds.height() : 1.0;
    const GeneralPath shape = model->getShape().transformed(QTransform::fromScale(sx, sy));
    const QPointF anchor(model->getAnchor().x() * sx, model->getAnchor().y() * sy);

    // Mode and paint switch together: auto takes both from the style, any other source takes both
    // from the dialog. The colour passed may be an earlier pick that the current source does not
    // name.
    const int drawMode = m_outlineSource == -1 ? model->getDrawMode() : m_outlineSource;
    const QColor drawPaint = m_outlineSource == -1 ? model->getDrawPaint() : m_outlineColor;
    const int fillMode = m_fillSource == -1 ? model->getFillMode() : m_fillSource;
    const QColor fillPaint = m_fillSource == -1 ? model->getFillPaint() : m_fillColor;
    const auto head = std::make_shared<const Arrowhead>(shape, anchor, fillMode, fillPaint, drawMode, drawPaint,
                                                        m_markerStroke, m_useParentStroke);
    // The controls work in degrees and percent, ArrowStyle in radians and a fraction: 90 becomes
    // about 1.5708, and slider 50 becomes 0.5.
    const auto rotation = static_cast<float>(static_cast<double>(*degrees) * std::numbers::pi / 180.0);
    return ArrowStyle(static_cast<float>(m_slider->value()) / 100.0f, rotation, head);
}

// Style, paint and line style controls stay as they are. A marker without an arrowhead also leaves
// the spinners alone.
void CustomizeArrowDialog::loadMarker(const ArrowStyle &marker)
{
    {
        const QSignalBlocker sliderBlock(m_slider);
        const QSignalBlocker widthBlock(m_widthSpinner);
        const QSignalBlocker heightBlock(m_heightSpinner);
        // Rounds to the nearest percent. The float 0.29 times 100 is slightly under 29, and plain
        // truncation would show 28.
        m_slider->setValue(static_cast<int>(std::floor(static_cast<double>(marker.getPosition()) * 100.0 + 0.5)));
        if (const ArrowheadPtr &head = marker.getArrowhead()) {
            const QRectF bounds = head->getShape().getBounds2D();
            m_widthSpinner->setValue(static_cast<int>(std::lround(bounds.width())));
            m_heightSpinner->setValue(static_cast<int>(std::lround(bounds.height())));
        }
    }
    const QSignalBlocker orientBlock(m_orientCombo);
    // No list entry stays current; the angle goes in as free text, which orientationDegrees() must
    // be able to read back.
    m_orientCombo->setCurrentIndex(-1);
    const auto degrees = static_cast<float>(static_cast<double>(marker.getRotation()) * 180.0 / std::numbers::pi);
    m_orientCombo->setEditText(NumberText::toString(degrees));
    writeSentence();
}

void CustomizeArrowDialog::markerSelected(int row)
{
    // The row is -1 when nothing is selected.
    if (row >= 0 && row < m_markers.size())
        loadMarker(m_markers.at(row));
}

void CustomizeArrowDialog::addMarker()
{
    const std::optional<ArrowStyle> marker = buildMarker();
    if (!marker)
        return;
    m_markers.append(*marker);
    showMarkers(static_cast<int>(m_markers.size()) - 1);
}

void CustomizeArrowDialog::changeMarker()
{
    const int row = m_markerList->currentIndex();
    if (row < 0 || row >= m_markers.size())
        return;
    const std::optional<ArrowStyle> marker = buildMarker();
    if (!marker)
        return;
    m_markers.replace(row, *marker);
    showMarkers(row);
}

void CustomizeArrowDialog::removeMarker()
{
    const int row = m_markerList->currentIndex();
    if (row < 0 || row >= m_markers.size())
        return;
    m_markers.removeAt(row);
    // The following marker moves up into the selection, or the new last one is taken: removing row
    // 2 of three selects row 1, and removing the only marker gives -1.
    showMarkers(std::min(row, static_cast<int>(m_markers.size()) - 1));
}

void CustomizeArrowDialog::removeAllMarkers()
{
    m_markers.clear();
    showMarkers(-1);
}

void CustomizeArrowDialog::showMarkers(int selected)
{
    // Refilling an empty combo selects its first item, and the signal would make markerSelected()
    // load that marker over the values the user has set. Callers wanting the controls to follow
    // must call loadMarker() themselves.
    const QSignalBlocker block(m_markerList);
    m_markerList->clear();
    for (const ArrowStyle &marker : std::as_const(m_markers))
        m_markerList->addItem(QIcon(ArrowRenderer::cellImage(marker)), QString());
    m_markerList->setCurrentIndex(selected);
    showPreview();
}

// Draws the markers in the list, not the one being set up in the controls, so moving the slider
// does not redraw it. The image is as wide as the slider, so positions line up with it.
void CustomizeArrowDialog::showPreview()
{
    if (m_markers.isEmpty()) {
        m_preview->setPixmap(QPixmap());
        return;
    }
    const int width = std::max(m_slider->width(), m_slider->minimumWidth());
    m_preview->setPixmap(QPixmap::fromImage(ArrowheadFactory::renderMarkers(30.0, 20, width, m_markers)));
}

// --- Position and orientation -------------------------------------------------

void CustomizeArrowDialog::positionChanged(int value)
{
    // At 0 the orientation becomes "backward" and at 100 "forward", replacing even a typed angle.
    // Positions in between leave it alone, so moving from 0 to 50 keeps "backward".
    const QSignalBlocker block(m_orientCombo);
    if (value == 0)
        m_orientCombo->setCurrentIndex(1);
    else if (value == 100)
        m_orientCombo->setCurrentIndex(0);
    writeSentence();
}

void CustomizeArrowDialog::orientationChosen()
{
    writeSentence();
}

// Slider 50 with "forward" gives "Place marker at 50% length along a curve, oriented forward".
void CustomizeArrowDialog::writeSentence()
{
    const int value = m_slider->value();
    QString place;
    if (value == 0)
        place = QStringLiteral("the start of");
    else if (value == 100)
        place = QStringLiteral("the end of");
    else
        place = QString::number(value) + QStringLiteral("% length along");
    m_positionLabel->setText(QStringLiteral("Place marker at ") + place + QStringLiteral(" a curve, oriented ") +
                             m_orientCombo->currentText());
}

// --- Paints and line style ----------------------------------------------------

void CustomizeArrowDialog::colorChosen(const ColorTarget &target, int entry)
{
    if (entry < 0 || entry >= colorEntries.size())
        return;
    if (entry != solidColorEntry) {
        *target.source = colorSources[entry];
        // The last solid colour stays stored, but the swatch shows one only while the source is
        // the marker's own paint.
        paintSwatch(target.swatch, QColor());
        return;
    }
    const Prompter::ColorChoice choice = Prompter::get().chooseSolidColor(this);
    switch (choice.status) {
    case 1: {
        QColor color = choice.color;
        if (color.isValid())
            color.setAlpha(static_cast<int>(choice.opacity * 255.0f));
        *target.color = color;
        *target.source = Arrowhead::PAINT_OWN;
        paintSwatch(target.swatch, color);
        break;
    }
    // Status 0 returns to auto. Statuses other than 0 and 1 change nothing, and the loop below
    // then moves the combo off "solidColor" if another source is still in effect.
    case 0:
        *target.source = -1;
        paintSwatch(target.swatch, QColor());
        break;
    default:
        break;
    }
    // The combo shows the entry of the source in effect.
    const QSignalBlocker block(target.combo);
    for (int i = 0; i < colorEntries.size(); ++i) {
        if (colorSources[i] == *target.source)
            target.combo->setCurrentIndex(i);
    }
}

void CustomizeArrowDialog::lineStyleChosen(int entry)
{
    if (entry != customizeEntry) {
        // A null stroke together with the flag stands for "auto".
        m_markerStroke.reset();
        m_useParentStroke = true;
        return;
    }
    // The prompt starts from the stroke already chosen, or from the default line style when there
    // is none.
    const GenericStrokePtr &shown = m_markerStroke ? m_markerStroke : XComponent::defaultLineStyle();
    const std::optional<BasicStrokeParam> param = Prompter::get().chooseLineStyle(this, StrokeChange::paramOf(shown));
    if (param) {
        try {
            // If this throws, neither the stroke nor the flag has changed, so the earlier line
            // style stays in force.
            m_markerStroke = StrokeFactory::createStroke(*param);
            m_useParentStroke = false;
        } catch (const std::exception &error) {
            Prompter::get().inform(this, QStringLiteral("Error"), QString::fromUtf8(error.what()));
        }
    }
    const QSignalBlocker block(m_lineStyleCombo);
    // The pick has already put "customize" in the combo. Declining, or a failed stroke, returns it
    // to "auto" unless an earlier custom stroke is still held.
    m_lineStyleCombo->setCurrentIndex(m_markerStroke ? customizeEntry : 0);
}
