#include "gui/StringStyleDialog.h"

#include "gui/configurer/FontFamilyCombo.h"
#include "gui/dialog/NamedColorCombo.h"
#include "notation/MarkupAttributeParser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

const QString NTEXT_ICONS = QStringLiteral(":/icons/dialogs/ntext/");
const QString FRAME_ICONS = QStringLiteral(":/icons/mainFrame/");

// Pressed toggles share one border; released ones keep an empty pixel on
// each side so that nothing moves when they change.
const QString TOGGLE_BORDERS = QStringLiteral("QToolButton { border: 1px solid transparent; padding: 0px; }"
                                              "QToolButton:checked { border: 1px solid rgb(102, 102, 102);"
                                              " background: rgb(214, 214, 224); }");

struct FlagSpec
{
    const char *key;
    const char *icon;
    const char *tooltip;
};

constexpr std::array<FlagSpec, 5> FLAGS{{
    {"bold", "mainFrame/bold.png", "Bold"},
    {"italic", "mainFrame/italic.png", "Italic"},
    {"ul", "dialogs/ntext/underline.png", "Underline"},
    {"cl", "dialogs/ntext/centerline.png", "Strike through (center line)"},
    {"ol", "dialogs/ntext/overline.png", "Overline"},
}};

QHBoxLayout *leftRow(QWidget *row, int hgap, int vgap)
{
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(hgap);
    layout->setContentsMargins(hgap, vgap, hgap, vgap);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return layout;
}

QFrame *separator(int width, int height)
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(width, height);
    return line;
}

QString swatchStyle(const QColor &color)
{
    const QString fill = color.isValid() ? color.name() : QStringLiteral("transparent");
    return QStringLiteral("QLabel { background: %1; border: 1px solid rgb(102, 102, 102); }").arg(fill);
}

} // namespace

const QStringList &StringStyleDialog::sizes()
{
    static const QStringList items{
        QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
        QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
        QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
        QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72"),
    };
    return items;
}

StringStyleDialog::StringStyleDialog(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Assign styles to selected text"));
    setModal(true);

    auto *content = new QVBoxLayout(this);
    content->setContentsMargins(4, 4, 4, 4);
    content->setSpacing(2);
    content->addWidget(buildFontRow());
    content->addWidget(buildColorRow());
    content->addWidget(buildHrefRow());
    auto *previewRow = new QWidget;
    m_preview = new QLineEdit(QStringLiteral("{$$}"));
    m_preview->setReadOnly(true);
    m_preview->setFixedSize(400, 20);
    leftRow(previewRow, 5, 5)->addWidget(m_preview);
    content->addWidget(previewRow);
    content->addWidget(buildButtonRow());

    connectControls();
    content->setSizeConstraint(QLayout::SetFixedSize);
}

QToolButton *StringStyleDialog::styleToggle(const QString &icon, const QString &tooltip)
{
    auto *toggle = new QToolButton;
    toggle->setCheckable(true);
    toggle->setIcon(QIcon(icon));
    toggle->setToolTip(tooltip);
    toggle->setFixedSize(22, 22);
    toggle->setStyleSheet(TOGGLE_BORDERS);
    return toggle;
}

QWidget *StringStyleDialog::buildFontRow()
{
    auto *row = new QWidget;
    QHBoxLayout *layout = leftRow(row, 4, 5);
    // The presets are made before anything listens, so they write nothing.
    m_familyCombo = new FontFamilyCombo;
    m_familyCombo->setPreferredSize(QSize(120, 22));
    m_familyCombo->setFixedSize(120, 22);
    layout->addWidget(m_familyCombo);
    m_sizeCombo = new QComboBox;
    m_sizeCombo->setEditable(true);
    m_sizeCombo->setInsertPolicy(QComboBox::NoInsert);
    m_sizeCombo->addItems(sizes());
    m_sizeCombo->setCurrentText(QStringLiteral("18"));
    m_sizeCombo->setFixedSize(50, 22);
    layout->addWidget(m_sizeCombo);

    for (size_t i = 0; i < FLAGS.size(); ++i) {
        if (i == 2)
            layout->addWidget(separator(2, 18));
        QToolButton *toggle = styleToggle(QStringLiteral(":/icons/") + QLatin1String(FLAGS[i].icon),
                                          QString::fromLatin1(FLAGS[i].tooltip));
        toggle->setProperty("styleKey", QString::fromLatin1(FLAGS[i].key));
        m_flagToggles.append(toggle);
        layout->addWidget(toggle);
    }
    layout->addWidget(separator(2, 18));

    m_alignmentGroup = new QButtonGroup(this);
    m_alignmentGroup->setExclusive(true);
    const std::array<std::pair<const char *, const char *>, 4> alignments{{
        {"noAlign.png", "No align (default)"},
        {"alignLeft.png", "Align left"},
        {"alignCenter.png", "Align center"},
        {"alignRight.png", "Align right"},
    }};
    for (size_t i = 0; i < alignments.size(); ++i) {
        QToolButton *toggle = styleToggle(NTEXT_ICONS + QLatin1String(alignments[i].first),
                                          QString::fromLatin1(alignments[i].second));
        m_alignmentGroup->addButton(toggle, static_cast<int>(i));
        layout->addWidget(toggle);
    }
    m_alignmentGroup->button(NO_ALIGN)->setChecked(true);
    return row;
}

QWidget *StringStyleDialog::buildColorRow()
{
    auto *row = new QWidget;
    row->setMinimumSize(400, 31);
    QHBoxLayout *layout = leftRow(row, 4, 2);
    layout->addWidget(new QLabel(QStringLiteral("Edit selected text color:")));

    // No target is chosen at start: the group stays exclusive once one is.
    m_colorGroup = new QButtonGroup(this);
    m_colorGroup->setExclusive(true);
    const std::array<std::pair<const char *, const char *>, 3> targets{{
        {"textFg.png", "Text foreground (fill)"},
        {"textStroke.png", "Text outline (stroke)"},
        {"textBg.png", "Text background"},
    }};
    for (size_t i = 0; i < targets.size(); ++i) {
        if (i > 0)
            layout->addWidget(separator(2, 18));
        auto *pair = new QFrame;
        pair->setFrameStyle(QFrame::Box | QFrame::Sunken);
        QHBoxLayout *pairLayout = leftRow(pair, 2, 1);
        QToolButton *toggle =
            styleToggle(NTEXT_ICONS + QLatin1String(targets[i].first), QString::fromLatin1(targets[i].second));
        m_colorGroup->addButton(toggle, static_cast<int>(i));
        pairLayout->addWidget(toggle);
        auto *swatch = new QLabel;
        swatch->setFixedSize(10, 10);
        m_swatches.append(swatch);
        pairLayout->addWidget(swatch);
        layout->addWidget(pair);
    }
    paintSwatch(FILL, Qt::black);
    paintSwatch(OUTLINE, QColor());
    paintSwatch(BACKGROUND, QColor());

    m_colorCombo = new NamedColorCombo;
    m_colorCombo->hide();
    layout->addWidget(m_colorCombo);
    return row;
}

QWidget *StringStyleDialog::buildHrefRow()
{
    auto *row = new QWidget;
    QHBoxLayout *layout = leftRow(row, 5, 5);
    layout->addWidget(new QLabel(QStringLiteral("Hyperlink to : ")));
    m_hrefField = new QLineEdit;
    m_hrefField->setFixedSize(300, 20);
    layout->addWidget(m_hrefField);
    return row;
}

QWidget *StringStyleDialog::buildButtonRow()
{
    auto *row = new QWidget;
    QHBoxLayout *layout = leftRow(row, 5, 5);
    m_optimizeBox = new QCheckBox(QStringLiteral("optimize"));
    m_optimizeBox->setChecked(true);
    layout->addWidget(m_optimizeBox);
    m_resetButton = new QPushButton(QStringLiteral("Reset"));
    m_okButton = new QPushButton(QStringLiteral("Ok"));
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"));
    for (QPushButton *button : {m_resetButton, m_okButton, m_cancelButton}) {
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    return row;
}

void StringStyleDialog::connectControls()
{
    connect(m_familyCombo, &QComboBox::activated, this,
            [this] { putStyle(QStringLiteral("font"), m_familyCombo->getSelectedFamily()); });
    connect(m_sizeCombo, &QComboBox::activated, this,
            [this] { putStyle(QStringLiteral("size"), m_sizeCombo->currentText()); });
    // A typed size counts once it is finished (Enter or focus loss), not
    // per keystroke.
    QLineEdit *sizeField = m_sizeCombo->lineEdit();
    connect(sizeField, &QLineEdit::editingFinished, this, [this, sizeField] {
        if (!sizeField->isModified())
            return;
        sizeField->setModified(false);
        putStyle(QStringLiteral("size"), sizeField->text());
    });
    for (QToolButton *toggle : m_flagToggles) {
        connect(toggle, &QToolButton::toggled, this, [this, toggle](bool on) {
            putStyle(toggle->property("styleKey").toString(), on ? QStringLiteral("true") : QStringLiteral("false"));
        });
    }
    connect(m_alignmentGroup, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool on) {
        if (on)
            buildMarkup();
    });
    connect(m_colorGroup, &QButtonGroup::buttonClicked, this, [this] { m_colorCombo->show(); });
    // Only the user's choices write a colour: showing the combo or setting
    // it from code does not.
    connect(m_colorCombo, &QComboBox::activated, this, [this] { applyColor(); });
    connect(m_hrefField, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text.isEmpty())
            m_styleTable.remove(QStringLiteral("href"));
        else
            m_styleTable.insert(QStringLiteral("href"), text);
        buildMarkup();
    });
    connect(m_optimizeBox, &QCheckBox::toggled, this, [this] { buildMarkup(); });
    connect(m_resetButton, &QPushButton::clicked, this, [this] {
        m_styleTable = StyleTable();
        buildMarkup();
    });
    connect(m_okButton, &QPushButton::clicked, this, [this] { finish(1); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { finish(0); });
}

void StringStyleDialog::putStyle(const QString &key, const QString &value)
{
    m_styleTable.insert(key, value);
    buildMarkup();
}

void StringStyleDialog::setInput(const QString &text)
{
    const qsizetype length = text.size();
    const qsizetype d = text.startsWith(QStringLiteral("{$")) && text.endsWith(u'}') ? text.indexOf(u'$', 2) : -1;
    // The closing "$" must come before the final "}"; "{$}" and "{$bold}"
    // have none and are plain text.
    if (d > 0 && d < length - 1) {
        m_styleTable = MarkupAttributeParser::parseRaw(text.sliced(2, d - 2)).value_or(StyleTable());
        if (d + 1 < length - 1)
            m_selectedText = text.sliced(d + 1, length - 1 - (d + 1));
    } else {
        m_styleTable = StyleTable();
        if (!text.isEmpty())
            m_selectedText = text;
    }
    buildMarkup();
    m_hrefField->setText(m_styleTable.value(QStringLiteral("href")));
}

void StringStyleDialog::buildMarkup()
{
    QString markup;
    switch (m_alignmentGroup->checkedId()) {
    case ALIGN_LEFT:
        markup += QStringLiteral("\\left");
        break;
    case ALIGN_CENTER:
        markup += QStringLiteral("\\center");
        break;
    case ALIGN_RIGHT:
        markup += QStringLiteral("\\right");
        break;
    default:
        break;
    }
    markup += u'{';
    if (!m_styleTable.isEmpty()) {
        const bool optimize = m_optimizeBox->isChecked();
        markup += u'$';
        for (const auto &[key, value] : m_styleTable) {
            if (value.isNull() || (optimize && value == u"false"))
                continue;
            markup += key;
            if (value != u"true")
                markup += u'=' + value;
            markup += u';';
        }
        markup += u'$';
    }
    // The selection is markup source already: it goes in as it stands.
    markup += m_selectedText;
    markup += u'}';
    m_markup = markup;
    m_preview->setText(markup);
}

void StringStyleDialog::applyColor()
{
    const QString name = m_colorCombo->currentText();
    const bool none = name == u"none";
    const QColor color = NamedColorCombo::colorMap().value(name);
    ColorTarget target = FILL;
    if (m_colorGroup->checkedId() == BACKGROUND)
        target = BACKGROUND;
    else if (m_colorGroup->checkedId() == OUTLINE)
        target = OUTLINE;
    if (target == FILL) {
        // "none" for the fill is written: it clears the fill of the run.
        m_styleTable.insert(QStringLiteral("fg"), name);
        paintSwatch(FILL, color);
    } else {
        const QString key = target == BACKGROUND ? QStringLiteral("bg") : QStringLiteral("stroke");
        if (none)
            m_styleTable.remove(key);
        else
            m_styleTable.insert(key, name);
        paintSwatch(target, none ? QColor() : color);
    }
    buildMarkup();
}

void StringStyleDialog::paintSwatch(ColorTarget target, const QColor &color)
{
    m_swatches.at(target)->setStyleSheet(swatchStyle(color));
}

QToolButton *StringStyleDialog::flagToggle(const QString &key) const
{
    for (QToolButton *toggle : m_flagToggles) {
        if (toggle->property("styleKey").toString() == key)
            return toggle;
    }
    return nullptr;
}

QToolButton *StringStyleDialog::alignmentToggle(Alignment alignment) const
{
    return qobject_cast<QToolButton *>(m_alignmentGroup->button(alignment));
}

QToolButton *StringStyleDialog::colorToggle(ColorTarget target) const
{
    return qobject_cast<QToolButton *>(m_colorGroup->button(target));
}

QLabel *StringStyleDialog::colorSwatch(ColorTarget target) const
{
    return m_swatches.at(target);
}

void StringStyleDialog::finish(int result)
{
    m_result = result;
    if (result == 1)
        accept();
    else
        reject();
}

void StringStyleDialog::closeEvent(QCloseEvent *event)
{
    m_result = 0;
    QDialog::closeEvent(event);
}
