/*
 * Offers colours by name, recent use, web palette and RGB sliders, all working on one
 * ColorSelectionModel. A control sets the model's colour; the model's changed signal then runs
 * updateChooser, which moves the sliders and adds to the recent list. m_updating stops slider
 * moves made by the code from being written back to the model. m_recentSuppressed keeps colours
 * out of the recent list during a slider drag or a pick from that list.
 */
#include "gui/dialog/NamedColorChooserPanel.h"

#include "gui/dialog/ColorSelectionModel.h"
#include "gui/dialog/NamedColorList.h"
#include "gui/dialog/NamedColorListCellRenderer.h"
#include "gui/dialog/RecentPalatte.h"
#include "gui/dialog/ScaleSlider.h"
#include "gui/dialog/WebPalatte.h"
#include "util/FontResolver.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int visibleRows = 8;
} // namespace

NamedColorChooserPanel::NamedColorChooserPanel(ColorSelectionModel *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    // These two calls create the list, sliders and palettes, so they have to come before the
    // connections below.
    layout->addWidget(makeLeftColumn());
    layout->addWidget(makeSliders(), 1);

    connect(m_model, &ColorSelectionModel::changed, this, &NamedColorChooserPanel::updateChooser);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const QColor color = m_list->getSelectedColor();
        if (color.isValid())
            m_model->setSelectedColor(color);
    });
    connect(m_web, &ColorCellGrid::cellPicked, this,
            [this](int, const QColor &color) { m_model->setSelectedColor(color); });
    connect(m_recent, &ColorCellGrid::cellPicked, this, [this](int, const QColor &color) { pickRecent(color); });
    // The sliders start where the model stands.
    m_updating = true;
    const QColor &color = m_model->getSelectedColor();
    // Unguarded, setting red alone would send a mix of the new red and the old green and blue to
    // the model.
    m_red->setValue(color.red());
    m_green->setValue(color.green());
    m_blue->setValue(color.blue());
    m_updating = false;
}

QString NamedColorChooserPanel::getDisplayName()
{
    return QStringLiteral("Web colors/RGB");
}

QWidget *NamedColorChooserPanel::makeLeftColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(15);
    m_list = new NamedColorList(column);
    m_list->setObjectName(QStringLiteral("namedColorList"));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const int rowHeight = m_list->sizeHintForRow(0);
    // Row 0 stands for all rows, so the list must be filled by now. With 20-pixel rows and a
    // 1-pixel frame the height is 8 * 20 + 2 = 162.
    m_list->setFixedHeight(rowHeight * visibleRows + 2 * m_list->frameWidth());
    m_list->setFixedWidth(NamedColorListCellRenderer::preferredSize.width() + m_list->verticalScrollBar()->sizeHint().width() +
                          2 * m_list->frameWidth());
    layout->addWidget(m_list);
    layout->addSpacing(4);
    auto *recentLabel = new QLabel(QStringLiteral("Recent:"), column);
    recentLabel->setAlignment(Qt::AlignLeft);
    layout->addWidget(recentLabel);
    layout->addSpacing(2);
    m_recent = new RecentPalatte(column);
    m_recent->setObjectName(QStringLiteral("recentPalette"));
    layout->addWidget(m_recent);
    layout->addStretch(1);
    return column;
}

ScaleSlider *NamedColorChooserPanel::makeSlider(const QString &name)
{
    auto *slider = new ScaleSlider(0, 255, 50, 10, this);
    slider->setObjectName(name);
    slider->setFixedSize(260, 40);
    connect(slider, &QSlider::valueChanged, this, &NamedColorChooserPanel::slidersMoved);
    connect(slider, &QSlider::sliderPressed, this, &NamedColorChooserPanel::sliderPressed);
    connect(slider, &QSlider::sliderReleased, this, &NamedColorChooserPanel::sliderReleased);
    return slider;
}

QWidget *NamedColorChooserPanel::makeSliders()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    QFont labelFont(FontResolver::resolveFamily(QStringLiteral("MS Sans Serif")));
    labelFont.setPixelSize(11);
    m_red = makeSlider(QStringLiteral("redSlider"));
    m_green = makeSlider(QStringLiteral("greenSlider"));
    m_blue = makeSlider(QStringLiteral("blueSlider"));
    const std::pair<QString, ScaleSlider *> rows[] = {
        {QStringLiteral("Red"), m_red}, {QStringLiteral("Green"), m_green}, {QStringLiteral("Blue"), m_blue}};
    int row = 0;
    for (const auto &[text, slider] : rows) {
        auto *label = new QLabel(text, panel);
        label->setFont(labelFont);
        grid->addWidget(label, row, 0);
        grid->addWidget(slider, row, 1);
        ++row;
    }
    auto *webRow = new QWidget(panel);
    webRow->setMinimumSize(300, 60);
    auto *webLayout = new QHBoxLayout(webRow);
    webLayout->setContentsMargins(0, 0, 0, 0);
    m_web = new WebPalatte(webRow);
    m_web->setObjectName(QStringLiteral("webPalette"));
    webLayout->addWidget(m_web, 0, Qt::AlignCenter);
    grid->addWidget(webRow, row, 0, 1, 2);
    // The empty row below takes the spare height and keeps the sliders together at the top.
    grid->setRowStretch(row + 1, 1);
    return panel;
}

void NamedColorChooserPanel::slidersMoved()
{
    // Moves made by the constructor or updateChooser come from the model's colour and need no way
    // back.
    if (m_updating)
        return;
    m_model->setSelectedColor(QColor(m_red->value(), m_green->value(), m_blue->value()));
}

void NamedColorChooserPanel::updateChooser()
{
    const QColor color = m_model->getSelectedColor();
    // Setting a slider emits valueChanged; the flag keeps slidersMoved from sending half-set
    // colours back.
    if (!m_updating) {
        m_updating = true;
        m_red->setValue(color.red());
        m_green->setValue(color.green());
        m_blue->setValue(color.blue());
        m_updating = false;
    }
    // Outside a drag each change is added at once, arrow-key steps on a slider included.
    if (!m_recentSuppressed)
        m_recent->addColor(color);
}

void NamedColorChooserPanel::sliderPressed()
{
    m_recentSuppressed = true;
    // Remembered so that sliderReleased can tell a real change from a press that moved nothing.
    m_pressedColor = m_model->getSelectedColor();
}

void NamedColorChooserPanel::sliderReleased()
{
    m_recentSuppressed = false;
    const QColor color = m_model->getSelectedColor();
    // A drag from red 100 to 140 thus adds one colour, the final one, and a drag back to the start
    // none.
    if (color != m_pressedColor)
        m_recent->addColor(color);
}

void NamedColorChooserPanel::pickRecent(const QColor &color)
{
    // The changed signal is handled during the setSelectedColor call, so the flag must span it;
    // otherwise updateChooser would add the colour just taken from the recent list.
    m_recentSuppressed = true;
    m_model->setSelectedColor(color);
    m_recentSuppressed = false;
}
