#include "gui/XCollectionPanel.h"

#include "gui/ApplicationOwner.h"
#include "gui/ToolPaletteListener.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QIcon>
#include <QToolButton>

#include <iterator>

// The icons live in a static library: registering them explicitly keeps the
// linker from dropping them.
static void registerPaletteIcons()
{
    Q_INIT_RESOURCE(toolpalette);
}

namespace {

const QString iconFolder = QStringLiteral(":/icons/ToolsPanel/");

constexpr int columns = 2;
constexpr int columnGap = 3;
constexpr int rowGap = 2;
constexpr int sideMargin = 2;
const QSize preferredSize(71, 532);
const QSize spacerMaximum(10, 10);

// What a button shows, grid by grid in button order.
struct ButtonFace
{
    const char *tooltip;
    const char *icon;
    const char *rolloverIcon;
};

const ButtonFace drawingFaces[] = {
    {"Rectangle Tool", "rectangle.png", "rectangleRoll.png"},
    {"Rounded Rectangle Tool", "roundRect.png", "roundRectRoll.png"},
    {"Line Tool", "line.png", "lineRoll.png"},
    {"Regular Polygon Tool", "equalLateral.png", "equalLateralRoll.png"},
    {"Polygon Tool", "polygon.png", "polygonRoll.png"},
    {"Curve Tool", "cubicCurve.png", "cubicCurveRoll.png"},
    {"Fixed-Center Circle Tool", "circleCenter.png", "circleCenterRoll.png"},
    {"Fixed-Center Ellipse Tool", "ellipseCenter.png", "ellipseCenterRoll.png"},
    {"Text Tool", "textIcon.png", "textIconRoll.png"},
    {"Text Shape Tool", "textArt.png", "textArtRoll.png"},
    {"Freehand Tool", "freehand.png", "freehandRoll.png"},
    {"Image Tool", "drawImage.png", "drawImageRoll.png"},
    {"Grid Tool", "grid.png", "gridRoll.png"},
    {"Three-point Shape Tool", "arc3P.png", "arc3PRoll.png"},
    {"Dimension Tool", "dimensionLine.png", "dimensionLineRoll.png"},
    {"Pan-canvas Tool", "panCanvas.png", "panCanvas.png"},
    {"Edit Tool", "edit.png", "editRoll.png"},
    {"Sub-Edit Tool for editing a group's sub elements", "subEdit.png", "subEditRoll.png"},
};

const ButtonFace editingFaces[] = {
    {"Paint-picker Tool", "paintPicker.png", "paintPickerRoll.png"},
    {"Eraser Tool / Freehand Paint Mask Tool", "eraser.png", "eraserRoll.png"},
    {"Node Editing Tool", "movePoint.png", "movePointRoll.png"},
    {"Extrude Tool", "extrude.png", "extrudeRoll.png"},
    {"Move Tool", "move.png", "moveRoll.png"},
    {"Rotate Tool", "rotate.png", "rotateRoll.png"},
    {"Skew Tool", "skew.png", "skewRoll.png"},
    {"Scale Tool", "scale.png", "scaleRoll.png"},
    {"Vertical Flip Tool", "verticalFlip.png", "verticalFlipRoll.png"},
    {"Horizontal Flip Tool", "horizonFlip.png", "horizonFlipRoll.png"},
    {"Duplicate Tool", "copy.png", "copyRoll.png"},
    {"Stretch Tool", "distort.png", "distortRoll.png"},
    {"Weld Tool", "shapeAddition.png", "shapeAdditionRoll.png"},
    {"Trim Tool / Shape-bounded Paint Mask Tool", "shapeSubstraction.png", "shapeSubstractionRoll.png"},
    {"Ungroup Tool", "ungroup.png", "ungroupRoll.png"},
    {"Area / Selection / Group Tool", "select.png", "selectRoll.png"},
    {"Gradient Paint Tool", "gradientPaint.png", "gradientPaintRoll.png"},
    {"Delete Tool", "delete.png", "deleteRoll.png"},
    {"Section Fill Tool", "bucketFill.png", "bucketFillRoll.png"},
    {"Object Fill/Brush Paint Tool, click on edge to brush path", "objectFill.png", "objectFillRoll.png"},
};

static_assert(std::size(drawingFaces) == XCollectionPanel::DRAWING_TOOL_COUNT);
static_assert(std::size(editingFaces) == XCollectionPanel::EDITING_TOOL_COUNT);

const QString editToolKey = QStringLiteral("EditTool");

QIcon buttonIcon(const ButtonFace &face)
{
    QIcon icon;
    icon.addFile(iconFolder + QLatin1String(face.icon), QSize(), QIcon::Normal);
    // The rollover look of an auto-raised tool button.
    icon.addFile(iconFolder + QLatin1String(face.rolloverIcon), QSize(), QIcon::Active);
    return icon;
}

QWidget *makeGrid(QWidget *parent)
{
    auto *grid = new QWidget(parent);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(columnGap);
    layout->setVerticalSpacing(rowGap);
    return grid;
}

QWidget *makeSpacer(QWidget *parent)
{
    auto *spacer = new QWidget(parent);
    spacer->setMaximumSize(spacerMaximum);
    return spacer;
}

} // namespace

const QStringList &XCollectionPanel::drawingToolKeys()
{
    static const QStringList keys{
        QStringLiteral("RectangleTool"),         QStringLiteral("RoundedRectangleTool"),
        QStringLiteral("LineTool"),              QStringLiteral("RegularPolygonTool"),
        QStringLiteral("PolygonTool"),           QStringLiteral("CurveTool"),
        QStringLiteral("FixedCenterCircleTool"), QStringLiteral("FixedCenterEllipseTool"),
        QStringLiteral("TextTool"),              QStringLiteral("TextArtTool"),
        QStringLiteral("FreehandTool"),          QStringLiteral("ImageTool"),
        QStringLiteral("TableTool"),             QStringLiteral("3PArcTool"),
        QStringLiteral("DimensionTool"),         QStringLiteral("PanCanvas"),
        QStringLiteral("EditTool"),              QStringLiteral("SubEditTool"),
    };
    return keys;
}

const QStringList &XCollectionPanel::editingToolKeys()
{
    static const QStringList keys{
        QStringLiteral("PickPaint"),        QStringLiteral("Eraser_Simple"),
        QStringLiteral("NodeEditTool"),     QStringLiteral("ExtrudeTool"),
        QStringLiteral("MoveTool"),         QStringLiteral("RotateTool"),
        QStringLiteral("SkewTool"),         QStringLiteral("ScaleTool"),
        QStringLiteral("VerticalFlipTool"), QStringLiteral("HorizontalFlipTool"),
        QStringLiteral("DuplicateTool"),    QStringLiteral("StretchTool"),
        QStringLiteral("WeldTool"),         QStringLiteral("TrimTool"),
        QStringLiteral("UngroupTool"),      QStringLiteral("SelectTool"),
        QStringLiteral("GradientPaintTool"), QStringLiteral("DeleteTool"),
        QStringLiteral("BucketFill"),       QStringLiteral("ObjectPaint"),
    };
    return keys;
}

XCollectionPanel *XCollectionPanel::getInstance(ToolPaletteListener *listener)
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner ? owner->toolPalette(listener) : nullptr;
}

XCollectionPanel::XCollectionPanel(ToolPaletteListener *listener, QWidget *parent)
    : QWidget(parent), m_listener(listener)
{
    registerPaletteIcons();
    buildButtons();
    assignToolKeys();
}

XCollectionPanel::~XCollectionPanel() = default;

QSize XCollectionPanel::sizeHint() const
{
    return preferredSize;
}

void XCollectionPanel::buildButtons()
{
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    m_drawingGrid = makeGrid(this);
    m_editingGrid = makeGrid(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(sideMargin, 0, sideMargin, 0);
    layout->setSpacing(0);

    const auto fill = [this](QWidget *grid, const auto &faces) {
        auto *gridLayout = static_cast<QGridLayout *>(grid->layout());
        int position = 0;
        for (const ButtonFace &face : faces) {
            auto *button = new QToolButton(grid);
            button->setCheckable(true);
            button->setIcon(buttonIcon(face));
            button->setIconSize(iconSize());
            button->setToolTip(QString::fromUtf8(face.tooltip));
            // No border: the button is drawn raised only under the pointer.
            button->setAutoRaise(true);
            m_buttonGroup->addButton(button);
            gridLayout->addWidget(button, position / columns, position % columns);
            ++position;
        }
    };
    // The grids keep their buttons at their size and gaps, centred.
    fill(m_drawingGrid, drawingFaces);
    layout->addWidget(m_drawingGrid, 0, Qt::AlignHCenter);
    layout->addWidget(makeSpacer(this));
    fill(m_editingGrid, editingFaces);
    layout->addWidget(m_editingGrid, 0, Qt::AlignHCenter);
    layout->addWidget(makeSpacer(this));

    auto *bottom = new QWidget(this);
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(new QWidget(bottom), 1);
    layout->addWidget(bottom, 1);

    // Every click, also on the checked button.
    connect(m_buttonGroup, &QButtonGroup::buttonClicked, this, &XCollectionPanel::onToolButton);
}

void XCollectionPanel::assignToolKeys()
{
    assignToolKeys(*static_cast<QGridLayout *>(m_drawingGrid->layout()), drawingToolKeys());
    assignToolKeys(*static_cast<QGridLayout *>(m_editingGrid->layout()), editingToolKeys());
}

void XCollectionPanel::assignToolKeys(QGridLayout &grid, const QStringList &keys)
{
    for (int position = 0; position < grid.count() && position < keys.size(); ++position) {
        auto *button = qobject_cast<QToolButton *>(grid.itemAt(position)->widget());
        if (!button)
            continue;
        button->setFixedSize(buttonSize());
        m_buttons.append(button);
        m_buttonKeys.append(keys.at(position));
    }
}

void XCollectionPanel::onToolButton(QAbstractButton *button)
{
    selectButton(button);
    forward(button);
}

void XCollectionPanel::selectEditTool()
{
    QAbstractButton *editButton = getButton(editToolKey);
    selectButton(editButton);
    forward(editButton);
}

void XCollectionPanel::selectButton(QAbstractButton *source)
{
    if (!source || source == m_currentButton)
        return;
    // The group is exclusive: checking the source unchecks the previous one.
    m_currentButton = source;
    source->setChecked(true);
}

void XCollectionPanel::forward(QAbstractButton *source)
{
    if (m_listener && source)
        m_listener->actionPerformed(getToolKey(source), source);
}

QAbstractButton *XCollectionPanel::getButton(const QString &toolKey) const
{
    const qsizetype index = m_buttonKeys.indexOf(toolKey);
    return index < 0 ? nullptr : m_buttons.at(index);
}

QString XCollectionPanel::getToolKey(const QAbstractButton *button) const
{
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i) == button)
            return m_buttonKeys.at(i);
    }
    return QString();
}

QList<QAbstractButton *> XCollectionPanel::getButtons() const
{
    QList<QAbstractButton *> buttons;
    for (QToolButton *button : m_buttons)
        buttons.append(button);
    return buttons;
}
