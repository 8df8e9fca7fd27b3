/*
 * Offers the settings of a dimension line and sends each change to the bound tool as it happens.
 * Choosing a kind also swaps the suffix list and hides the scale for angles, which have no length
 * unit. Two sources lead to setUnit, the scale spinner and the program's unit change callback, and
 * it combines the current unit with the spinner's value. The single instance registers that
 * callback when constructed and removes it when destroyed. Until a tool is bound, the controls
 * work but their changes go nowhere.
 */
#include "action/configurer/DimensionLineEditorPanel.h"

#include "action/ActionDrawDimensionLine.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/OptionSpinners.h"
#include "action/configurer/VerticalSeparator.h"
#include "gui/Prompter.h"
#include "util/FontResolver.h"
#include "util/NumberParser.h"
#include "util/UnitFormatter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// A QPointer becomes null when the panel is deleted, for instance by its owner, so the next
// getInstance builds a new panel instead of returning a dangling pointer.
QPointer<DimensionLineEditorPanel> s_instance;

struct KindToggle {
    const char *icon;
    const char *toolTip;
    int code;
};

// The order here is the order on the panel, and the first row is the kind selected at the start.
// The code identifies the toggle in the button group and is what the tool receives, so it need not
// match the position.
const KindToggle kindToggleSpecs[DimensionLineEditorPanel::KIND_COUNT] = {
    {"dimensionD", "Diagonal dimension", ActionDrawDimensionLine::ALIGNED},
    {"dimensionSmart", "Vertical dimension", ActionDrawDimensionLine::DOMINANT},
    {"dimensionH", "Horizontal dimension", ActionDrawDimensionLine::HORIZONTAL},
    {"dimensionV", "Vertical dimension", ActionDrawDimensionLine::VERTICAL},
    {"dimensionAngle", "Angle Tool", ActionDrawDimensionLine::ANGLE},
    {"dimensionCallout", "Callout tool", ActionDrawDimensionLine::LEADER_START},
    {"dimensionDoubleCallout", "Radius measurement tool", ActionDrawDimensionLine::LEADER_END},
};

struct UnitRow {
    const char *label;
    double pixelsPerUnit;
};

// The row number is the unit type that setUnit takes. The second value divides the spinner's value
// to give real units per page pixel.
const UnitRow unitRows[] = {
    {"100 px = 25/24x", 96.0},
    {"1 inch =", 96.0},
    {"1 cm =", 37.8},
    {"72 points =", 96.0},
};

const QString &pleaseEnterANumber()
{
    static const QString text = QStringLiteral("Please enter a valid number.");
    return text;
}

QLabel *iconLabel(const QString &path, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(path));
    return label;
}

} // namespace

DimensionLineEditorPanel *DimensionLineEditorPanel::getInstance()
{
    if (!s_instance)
        s_instance = new DimensionLineEditorPanel;
    return s_instance;
}

// The first entry is the one selected whenever the list is filled, so moving it changes the
// default suffix. The empty entry shows the bare number.
const QStringList &DimensionLineEditorPanel::lengthSuffixes()
{
    static const QStringList suffixes = {
        QStringLiteral("''"),   QStringLiteral("'"),    QStringLiteral(" mile"), QStringLiteral(" in"),
        QStringLiteral(" ft"),  QString(),              QStringLiteral(" km"),   QStringLiteral(" m"),
        QStringLiteral(" cm"),  QStringLiteral(" mm"),  QStringLiteral(" \u00b5m"), QStringLiteral(" nm"),
    };
    return suffixes;
}

const QStringList &DimensionLineEditorPanel::angleSuffixes()
{
    static const QStringList suffixes = {
        QStringLiteral("\u00b0"), QStringLiteral(" degree"), QStringLiteral(" radian"), QStringLiteral(" rad"),
        QString(),
    };
    return suffixes;
}

DimensionLineEditorPanel::DimensionLineEditorPanel(QWidget *parent)
    : ActionEditor(parent), m_location(new QComboBox(this)),
      m_autoLabel(new QCheckBox(QStringLiteral("auto label"), this)),
      m_labelField(new QLineEdit(QStringLiteral(" my label "), this)),
      m_unitLabel(new QLabel(QStringLiteral("1 inch ="), this)),
      m_scale(OptionSpinners::real(this, 1.0, 0.0, 1000000.0, 0.5, QSize(40, 18))), m_suffix(new QComboBox(this)),
      m_precision(new QComboBox(this)), m_margin(OptionSpinners::whole(this, 9, 0, 300, QSize(44, 18))),
      m_tail(OptionSpinners::whole(this, 18, 0, 300, QSize(44, 18)))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *group = new QButtonGroup(this);
    for (const KindToggle &spec : kindToggleSpecs) {
        auto *toggle = new IconToggle(QStringLiteral(":/icons/mainFrame/%1.png").arg(QLatin1String(spec.icon)),
                                      QString::fromLatin1(spec.toolTip), this);
        toggle->setProperty("kindCode", spec.code);
        group->addButton(toggle, spec.code);
        m_kinds.append(toggle);
        layout->addWidget(toggle);
    }
    // Checked before the group is connected, because kindChosen uses the suffix box and the scale,
    // which are set up further down.
    m_kinds.first()->setChecked(true);
    // Changing the kind emits this twice, once for the toggle going off and once for the one going
    // on; the test lets kindChosen run once, with the new code.
    connect(group, &QButtonGroup::idToggled, this, [this](int code, bool on) {
        if (on)
            kindChosen(code);
    });
    layout->addWidget(new VerticalSeparator(this));

    m_location->addItems({QStringLiteral("center"), QStringLiteral("above line"), QStringLiteral("below line")});
    m_location->setToolTip(QStringLiteral("label location"));
    layout->addWidget(m_location);
    connect(m_location, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Rows 1 and 2 are passed on as they are; row 0, or -1 for no selection, becomes the
        // centre code.
        if (m_tool)
            m_tool->setLabelLocation(index == 1 || index == 2 ? index : ActionDrawDimensionLine::LOCATION_CENTRE);
    });

    m_autoLabel->setChecked(true);
    m_labelField->setReadOnly(true);
    m_labelField->setFixedWidth(80);
    layout->addWidget(m_autoLabel);
    layout->addWidget(m_labelField);
    connect(m_autoLabel, &QCheckBox::toggled, this, [this](bool on) {
        m_labelField->setReadOnly(on);
        if (m_tool) {
            m_tool->setAutoLabel(on);
            // Sent again with the flag, so that a tool bound after the last edit of the field
            // still gets the text that is on display.
            m_tool->setCustomLabel(m_labelField->text());
        }
    });
    connect(m_labelField, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_tool)
            m_tool->setCustomLabel(text);
    });
    layout->addWidget(new VerticalSeparator(this));

    const QFont boxFont(FontResolver::resolveFamily(QStringLiteral("MS Sans Serif")));
    m_unitLabel->setFont(boxFont);
    layout->addWidget(m_unitLabel);
    layout->addWidget(m_scale);
    // The unit stays the same; calling setUnit with the stored type recomputes the tool's scale
    // from the new spinner value.
    connect(m_scale, &QDoubleSpinBox::valueChanged, this, [this] { setUnit(m_unitType); });

    m_suffix->setFont(boxFont);
    OptionSpinners::addLabelled(layout, QStringLiteral("suffix"), m_suffix);
    fillSuffixes(lengthSuffixes());
    // The activated signal comes from a choice by the user and not from changes made in code,
    // which is why fillSuffixes calls suffixChosen itself.
    connect(m_suffix, &QComboBox::activated, this, &DimensionLineEditorPanel::suffixChosen);

    m_precision->setEditable(true);
    m_precision->setInsertPolicy(QComboBox::NoInsert);
    m_precision->addItems(
        {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("0.1"), QStringLiteral("0.01"),
         QStringLiteral("0.001")});
    // Selects "0.01".
    m_precision->setCurrentIndex(3);
    m_precision->setFixedWidth(64);
    OptionSpinners::addLabelled(layout, QStringLiteral("precision"), m_precision);
    // A typed entry counts as it stands: no completion turns "0" into "0.1".
    m_precision->setCompleter(nullptr);
    connect(m_precision, &QComboBox::textActivated, this, &DimensionLineEditorPanel::precisionEntered);
    // A typed entry is read once when it is entered (Enter reaches the field
    // twice, through the box too) or left.
    QLineEdit *typed = m_precision->lineEdit();
    connect(typed, &QLineEdit::editingFinished, this, [this, typed] {
        if (!typed->isModified())
            return;
        // Cleared before the entry is read: if a message then takes the focus from the field, the
        // repeated editingFinished finds nothing modified and returns.
        typed->setModified(false);
        precisionEntered(typed->text());
    });
    layout->addWidget(new VerticalSeparator(this));

    layout->addWidget(iconLabel(QStringLiteral(":/icons/ToolsPanel/dimLineMargin.png"), this));
    layout->addWidget(m_margin);
    layout->addWidget(iconLabel(QStringLiteral(":/icons/ToolsPanel/dimLineTail.png"), this));
    layout->addWidget(m_tail);
    layout->addStretch();
    m_margin->setToolTip(QStringLiteral("extension beyond the dimension line"));
    m_tail->setToolTip(QStringLiteral("tail beyond the extension line"));
    connect(m_margin, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_tool)
            m_tool->setOvershoot(value);
    });
    connect(m_tail, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_tool)
            m_tool->setLabelGap(value);
    });

    // The callback captures this panel, so its id is kept for the destructor, which must remove
    // it; otherwise a later unit change would call into a deleted object.
    m_unitCallback = UnitFormatter::getInstance().addUnitChangeCallback([this](int type) { setUnit(type); });
}

DimensionLineEditorPanel::~DimensionLineEditorPanel()
{
    UnitFormatter::getInstance().removeUnitChangeCallback(m_unitCallback);
}

// A null or foreign tool leaves the earlier binding in place. Binding stores the pointer and sends
// none of the current settings; they reach the tool as the controls change or the unit does.
void DimensionLineEditorPanel::setAssociatedAction(DrawAction *tool)
{
    if (auto *dimension = dynamic_cast<ActionDrawDimensionLine *>(tool))
        m_tool = dimension;
}

void DimensionLineEditorPanel::setUnit(int type)
{
    m_unitType = type >= 0 && type < int(std::size(unitRows)) ? type : 0;
    const UnitRow &row = unitRows[m_unitType];
    m_unitLabel->setText(QString::fromLatin1(row.label));
    // With the spinner at 1, type 1 (inch) gives 1 / 96, about 0.0104 per pixel, and type 2
    // (centimetre) gives 1 / 37.8, about 0.0265.
    if (m_tool)
        m_tool->setScale(m_scale->value() / row.pixelsPerUnit);
}

// The tool gets the new kind first and then, through fillSuffixes, the first suffix of the
// matching list, so a suffix picked for the previous kind is not kept.
void DimensionLineEditorPanel::kindChosen(int code)
{
    if (m_tool)
        m_tool->setKind(code);
    const bool angle = code == ActionDrawDimensionLine::ANGLE;
    fillSuffixes(angle ? angleSuffixes() : lengthSuffixes());
    m_unitLabel->setVisible(!angle);
    m_scale->setVisible(!angle);
}

void DimensionLineEditorPanel::fillSuffixes(const QStringList &suffixes)
{
    m_suffix->clear();
    m_suffix->addItems(suffixes);
    m_suffix->setCurrentIndex(0);
    suffixChosen();
}

void DimensionLineEditorPanel::suffixChosen()
{
    if (!m_tool)
        return;
    const QString suffix = m_suffix->currentText();
    m_tool->setSuffix(suffix);
    // The comparison needs the exact list texts, leading space included. Every other suffix, among
    // them all those for lengths, switches radians off, so going from an angle back to a length
    // resets the flag.
    m_tool->setAngleInRadians(suffix == QLatin1String(" radian") || suffix == QLatin1String(" rad"));
}

// Reached both from a pick in the list and from a typed entry. Text that is not a finite number
// brings up the message and leaves the tool's precision as it was; the rejected text stays in the
// box.
void DimensionLineEditorPanel::precisionEntered(const QString &text)
{
    const std::optional<double> step = NumberParser::parseFiniteDouble(text);
    if (!step) {
        Prompter::get().inform(this, QStringLiteral("Message"), pleaseEnterANumber());
        return;
    }
    if (m_tool)
        m_tool->setPrecision(*step);
}
