/*
 * Offers a palette of pattern and texture paints with tools to change the line colour, background,
 * spacing and line style of the current one. A click on an entry, an import or a tool sets or
 * edits the current record, from which a fresh paint is made; announce then shows that paint in
 * the demo panel and emits the change signal. The line paint and background last picked are
 * remembered and given to the next line pattern clicked. Filling the palette selects entries
 * without any signal.
 */
#include "gui/dialog/AdvancedPaintChooserComponent.h"

#include "gui/CustomizableFileChooser.h"
#include "gui/FileChooserFactory.h"
#include "gui/Prompter.h"
#include "gui/dialog/AdvancedPaintPaintDemoPanel.h"
#include "gui/dialog/PaintPickerButton.h"
#include "gui/dialog/PredefinedPatternPanel.h"
#include "paint/ColorPaintParam.h"
#include "paint/ImagePaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "paint/PredefinedXPatternPaintParam.h"
#include "paint/XPatternPaintAgent.h"
#include "stroke/StrokeFactory.h"
#include "util/GraphicUtilities.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XGenerator.h"
#include "xcomponent/XImage.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Holds the home set by setLibraryHome. As long as the string is null, texturesFolder uses the
// application home instead.
QString &libraryHome()
{
    static QString home;
    return home;
}

QToolButton *makeToolButton(QWidget *parent, const QString &icon, const QString &toolTip, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setToolTip(toolTip);
    button->setFixedSize(21, 21);
    return button;
}

// Gives null for a missing pattern and for one that is not a line pattern, such as a texture. The
// pointer owns nothing and is valid only while the pattern is held elsewhere.
PredefinedXPatternPaintParam *asLinePattern(const std::shared_ptr<XPatternPaintParam> &pattern)
{
    return dynamic_cast<PredefinedXPatternPaintParam *>(pattern.get());
}

} // namespace

AdvancedPaintChooserComponent::AdvancedPaintChooserComponent(QWidget *owner)
    : AdvancedPaintSource(owner), m_linePaint(PaintAgentFactory::createDefaultPaintAgent(Qt::black))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *toolPanel = new QWidget(this);
    toolPanel->setObjectName(QStringLiteral("toolPanel"));
    auto *toolLayout = new QVBoxLayout(toolPanel);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    toolLayout->setSpacing(2);
    m_palette = new PredefinedPatternPanel(toolPanel);
    m_palette->setObjectName(QStringLiteral("patternPalette"));
    toolLayout->addWidget(m_palette, 1);
    toolLayout->addWidget(makeToolRow(toolPanel));
    layout->addWidget(toolPanel, 1);

    m_demo = new AdvancedPaintPaintDemoPanel(this);
    m_demo->setObjectName(QStringLiteral("paintDemo"));
    layout->addWidget(m_demo);

    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    // Has to come last: adding library textures uses the palette, the button group, the demo panel
    // and the tools, which must all exist by then.
    fillPalette();
}

AdvancedPaintChooserComponent::~AdvancedPaintChooserComponent() = default;

QWidget *AdvancedPaintChooserComponent::makeToolRow(QWidget *parent)
{
    auto *row = new QFrame(parent);
    row->setObjectName(QStringLiteral("paintToolRow"));
    row->setStyleSheet(QStringLiteral("QFrame#paintToolRow { border: 1px solid rgb(153, 153, 153); }"));
    row->setFixedSize(174, 27);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    m_importButton = makeToolButton(row, QStringLiteral(":/icons/dialogs/imageFill.png"),
                                    QStringLiteral("Import image as texture paint"), QStringLiteral("importTexture"));
    m_lineToggle = makeToolButton(row, QStringLiteral(":/icons/mainFrame/fgEdit.png"),
                                  QStringLiteral("select to change pattern's line color"), QStringLiteral("lineToggle"));
    m_backgroundToggle =
        makeToolButton(row, QStringLiteral(":/icons/mainFrame/bgEdit.png"),
                       QStringLiteral("select to change pattern's background color"), QStringLiteral("backgroundToggle"));
    m_lineStyleButton = makeToolButton(row, QStringLiteral(":/icons/mainFrame/lineStyle.png"),
                                       QStringLiteral("pattern line style"), QStringLiteral("patternLineStyle"));
    m_toggleGroup = new QButtonGroup(this);
    // Exclusive, with one toggle checked below, so exactly one of them tells applyColor whether a
    // colour goes to the lines or to the background.
    m_toggleGroup->setExclusive(true);
    for (QToolButton *toggle : {m_lineToggle, m_backgroundToggle}) {
        toggle->setCheckable(true);
        m_toggleGroup->addButton(toggle);
    }
    m_lineToggle->setChecked(true);

    auto *spinnerPanel = new QWidget(row);
    spinnerPanel->setFixedSize(50, 20);
    auto *spinnerLayout = new QHBoxLayout(spinnerPanel);
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    m_spinner = new QSpinBox(spinnerPanel);
    m_spinner->setObjectName(QStringLiteral("patternSpacing"));
    m_spinner->setRange(1, 100);
    m_spinner->setSingleStep(1);
    m_spinner->setValue(PredefinedXPatternPaintParam::DEFAULT_SPACING);
    m_spinner->setToolTip(QStringLiteral("pattern spacing"));
    m_spinner->setFixedSize(40, 18);
    spinnerLayout->addWidget(m_spinner, 0, Qt::AlignCenter);

    layout->addWidget(m_importButton);
    layout->addWidget(new QLabel(row));
    layout->addWidget(m_lineToggle);
    layout->addWidget(m_backgroundToggle);
    layout->addWidget(m_lineStyleButton);
    layout->addWidget(spinnerPanel);
    layout->addStretch(1);

    // Connected after the spinner got its initial value, so that setting it does not run
    // spacingChanged during construction.
    connect(m_importButton, &QToolButton::clicked, this, &AdvancedPaintChooserComponent::importTexture);
    connect(m_lineStyleButton, &QToolButton::clicked, this, &AdvancedPaintChooserComponent::chooseLineStyle);
    connect(m_spinner, &QSpinBox::valueChanged, this, &AdvancedPaintChooserComponent::spacingChanged);
    // No pattern is current yet, so this disables the toggles, the line style button and the
    // spinner; only the import button stays usable.
    updateControls();
    return row;
}

void AdvancedPaintChooserComponent::fillPalette()
{
    // The predefined patterns are merely listed and get no "Remove" menu. None becomes current
    // before it is clicked, unlike the textures, which go through addEntry.
    for (const std::shared_ptr<PredefinedXPatternPaintParam> &record : PredefinedPatternPanel::createPredefinedRecords()) {
        auto *button = new PaintPickerButton(std::shared_ptr<XPatternPaintParam>(record), m_palette);
        m_group->addButton(button);
        m_palette->addEntry(button);
        connect(button, &PaintPickerButton::clicked, this, [this, button] { patternClicked(button); });
    }
    loadLibraryTextures();
}

void AdvancedPaintChooserComponent::loadLibraryTextures()
{
    const QString folder = texturesFolder();
    if (folder.isEmpty())
        return;
    // Sorted by name, so that the textures taken are the same on every system.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    // Counts the textures added, not the files seen: a file skipped for its size does not use up
    // one of the MAX_TEXTURES places.
    int added = 0;
    for (const QFileInfo &file : files) {
        if (added == MAX_TEXTURES)
            break;
        if (!file.isFile() || file.size() > MAX_TEXTURE_BYTES)
            continue;
        const std::shared_ptr<XPatternPaintParam> record = textureRecord(file.absoluteFilePath());
        // Each addEntry makes its texture the current one, so after loading the last texture added
        // is selected.
        addEntry(new PaintPickerButton(record, m_palette));
        ++added;
    }
}

std::shared_ptr<XPatternPaintParam> AdvancedPaintChooserComponent::textureRecord(const QString &file)
{
    // The cast gives null when no generator is found or it is not an image; a plain XImage takes
    // its place.
    std::shared_ptr<XImage> image = std::dynamic_pointer_cast<XImage>(XGenerator::findGenerator(XImage::typeName()));
    if (!image)
        image = std::make_shared<XImage>();
    // Read within the image element's bounds: a damaged or huge file shows
    // the broken-link image.
    image->setImageRef(file);
    return std::make_shared<XPatternPaintParam>(image, true);
}

void AdvancedPaintChooserComponent::setLibraryHome(const QString &home)
{
    libraryHome() = home;
}

QString AdvancedPaintChooserComponent::texturesFolder()
{
    // A home that was set but is empty does not fall back to the application home; it means no
    // textures folder at all.
    const QString home = libraryHome().isNull() ? GraphicUtilities::getApplicationHome() : libraryHome();
    if (home.isEmpty())
        return {};
    const QString folder = QDir(home).filePath(QStringLiteral("library/textures"));
    return QFileInfo(folder).isDir() ? folder : QString();
}

std::shared_ptr<const PaintParam> AdvancedPaintChooserComponent::recordOf(const PaintAgentPtr &paint)
{
    const auto *pattern = dynamic_cast<const XPatternPaintAgent *>(paint.get());
    // Only a pattern with content and without bounding box units can be turned into a record; for
    // any other paint the caller gets null, which addPaint ignores.
    if (pattern == nullptr || !pattern->getContent() || pattern->isBoundingBoxUnits())
        return nullptr;
    return std::make_shared<XPatternPaintParam>(pattern->getContent(), pattern->getBounds(), true,
                                                pattern->getTransform(), pattern->getBackground());
}

void AdvancedPaintChooserComponent::addPaint(std::shared_ptr<const PaintParam> record)
{
    if (!record)
        return;
    // Patterns are edited in place while they are current, so the palette takes a clone and the
    // caller's record stays unchanged. Other records are only read and can be shared.
    if (const auto *pattern = dynamic_cast<const XPatternPaintParam *>(record.get()))
        addEntry(new PaintPickerButton(std::shared_ptr<XPatternPaintParam>(pattern->clone()), m_palette));
    else
        addEntry(new PaintPickerButton(std::move(record), m_palette));
}

PaintPickerButton *AdvancedPaintChooserComponent::addEntry(PaintPickerButton *button)
{
    button->setToolTip(QStringLiteral("right click to remove"));
    m_group->addButton(button);
    m_palette->addEntry(button);
    // Checking a button from code does not emit clicked, so the entry is made current by hand
    // below. The demo is updated but no signal goes out; a caller that wants one calls announce
    // itself.
    button->setChecked(true);
    connect(button, &PaintPickerButton::clicked, this, [this, button] { entryClicked(button); });
    connect(button, &PaintPickerButton::menuRequested, this, [this, button] { showEntryMenu(button); });
    setCurrent(button->getRecord(), button->getPattern());
    remakeCurrentPaint();
    m_demo->setPaint(m_currentPaint);
    updateControls();
    return button;
}

void AdvancedPaintChooserComponent::patternClicked(PaintPickerButton *button)
{
    const std::shared_ptr<XPatternPaintParam> &entry = button->getPattern();
    PredefinedXPatternPaintParam *linePattern = asLinePattern(entry);
    // Only line patterns are handled here; other entries go through entryClicked.
    if (linePattern == nullptr)
        return;
    linePattern->setSpacing(linePattern->getSpacing());
    if (const XComponentPtr content = linePattern->getContent())
        content->setStrokePaint(m_linePaint);
    // An invalid colour and one with alpha 0 both count as no background, and the pattern then
    // gets an invalid QColor.
    const bool background = m_backgroundColor.isValid() && m_backgroundColor.alpha() != 0;
    linePattern->setBackground(background ? m_backgroundColor : QColor());
    // The paint is made of one copy, the current record is another: later
    // edits change neither the palette entry nor the paint.
    std::shared_ptr<XPatternPaintParam> copy(linePattern->clone());
    m_currentPaint = PaintAgentFactory::createPaintAgent(*copy);
    std::shared_ptr<XPatternPaintParam> current(copy->clone());
    // Record and pattern are the same object here, so an edit made through m_currentPattern shows
    // in m_currentRecord too.
    setCurrent(current, current);
    {
        // Without the blocker, a changed value would run spacingChanged, which would remake the
        // paint and announce it once more than needed.
        const QSignalBlocker blocker(m_spinner);
        m_spinner->setValue(linePattern->getSpacing());
    }
    announce();
    updateControls();
}

void AdvancedPaintChooserComponent::entryClicked(PaintPickerButton *button)
{
    // The entry's own record becomes current, not a copy as in patternClicked: later changes of
    // colour, spacing or line style alter the palette entry itself.
    setCurrent(button->getRecord(), button->getPattern());
    remakeCurrentPaint();
    announce();
    updateControls();
}

void AdvancedPaintChooserComponent::showEntryMenu(PaintPickerButton *button)
{
    auto *menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("paletteEntryMenu"));
    // popup returns at once, so the menu has to outlive this method; it deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Remove"), this, [this, button] {
        // Removing an entry leaves the current paint alone: record and pattern are held by shared
        // pointers here and stay in use.
        m_group->removeButton(button);
        m_palette->removeEntry(button);
    });
    menu->popup(button->mapToGlobal(QPoint(0, 36)));
}

void AdvancedPaintChooserComponent::applyColor(float opacity, const QColor &color)
{
    // Textures are left out because their content is an image, and the colour chosen here is meant
    // for a pattern's lines or background.
    if (!m_currentPattern || isTexture())
        return;
    if (m_lineToggle->isChecked() && m_lineToggle->isEnabled()) {
        // An invalid colour means no line paint. The choice is remembered even if the pattern has
        // no content, and patternClicked gives it to the next line pattern.
        m_linePaint = color.isValid() ? PaintAgentFactory::createPaintAgent(ColorPaintParam(color)) : nullptr;
        if (const XComponentPtr content = m_currentPattern->getContent()) {
            content->setStrokePaint(m_linePaint);
            content->setStrokeOpacity(opacity);
        }
    } else if (m_backgroundToggle->isChecked() && m_backgroundToggle->isEnabled()) {
        QColor background = color;
        // Opacity becomes a rounded alpha: 0.5 gives floor(127.5 + 0.5) = 128, and 0.25 gives
        // floor(63.75 + 0.5) = 64. Above 0.99 the colour keeps the alpha it came with.
        if (background.isValid() && opacity <= 0.99f)
            background.setAlpha(static_cast<int>(std::floor(double(opacity) * 255.0 + 0.5)));
        m_backgroundColor = background;
        m_currentPattern->setBackground(background);
    } else {
        // Neither toggle is both checked and enabled, so there is nothing to colour and no change
        // to announce.
        return;
    }
    remakeCurrentPaint();
    announce();
}

void AdvancedPaintChooserComponent::spacingChanged(int spacing)
{
    PredefinedXPatternPaintParam *linePattern = asLinePattern(m_currentPattern);
    // Spacing exists only for line patterns; with any other current paint the spinner has no
    // effect.
    if (linePattern == nullptr)
        return;
    linePattern->setSpacing(spacing);
    remakeCurrentPaint();
    if (m_currentPaint)
        announce();
}

void AdvancedPaintChooserComponent::chooseLineStyle()
{
    PredefinedXPatternPaintParam *linePattern = asLinePattern(m_currentPattern);
    // A pattern without a line style of its own opens the dialog with a default stroke.
    const BasicStrokeParam shown = linePattern != nullptr ? linePattern->getLineStyle() : BasicStrokeParam();
    const std::optional<BasicStrokeParam> chosen = Prompter::get().chooseLineStyle(window(), shown);
    // No value means the dialog was cancelled. It also opens without a current pattern, but then
    // the choice is dropped.
    if (!chosen || !m_currentPattern)
        return;
    if (linePattern != nullptr) {
        // Kept by the record, so that a new spacing keeps the line style.
        linePattern->setLineStyle(*chosen);
    } else if (const XComponentPtr content = m_currentPattern->getContent()) {
        // createStroke may reject the chosen values by throwing. The user then sees the message,
        // and the paint is neither remade nor announced.
        try {
            content->setLineStyle(StrokeFactory::createStroke(*chosen));
        } catch (const std::exception &error) {
            Prompter::get().inform(window(), QStringLiteral("Line style"), QString::fromStdString(error.what()));
            return;
        }
    }
    remakeCurrentPaint();
    announce();
}

void AdvancedPaintChooserComponent::importTexture()
{
    // Owns the fallback chooser until the method ends; a chooser supplied by the factory is used
    // without being owned.
    std::unique_ptr<CustomizableFileChooser> own;
    CustomizableFileChooser *chooser = FileChooserFactory::getImportImageChooser();
    if (chooser == nullptr) {
        own = std::make_unique<CustomizableFileChooser>();
        own->configureImportImage();
        chooser = own.get();
    }
    const QString folder = texturesFolder();
    if (!folder.isEmpty())
        chooser->setDirectory(folder);
    const QString file = chooser->showOpenDialog(window());
    if (file.isEmpty())
        return;
    addEntry(new PaintPickerButton(textureRecord(file), m_palette));
    // addEntry has already made the texture current and remade the paint, but it sends no signal.
    announce();
}

void AdvancedPaintChooserComponent::setCurrent(std::shared_ptr<const PaintParam> record,
                                              std::shared_ptr<XPatternPaintParam> pattern)
{
    // Both are replaced together so that they always describe the same entry; the pattern is null
    // for a record of another kind.
    m_currentRecord = std::move(record);
    m_currentPattern = std::move(pattern);
}

void AdvancedPaintChooserComponent::remakeCurrentPaint()
{
    // The pattern takes precedence over the record, as it is the one the tools edit. The paint is
    // made from a clone, so that later edits do not reach a paint already handed out.
    if (m_currentPattern)
        m_currentPaint = PaintAgentFactory::createPaintAgent(*m_currentPattern->clone());
    else if (m_currentRecord)
        m_currentPaint = PaintAgentFactory::createPaintAgent(*m_currentRecord);
    else
        m_currentPaint = nullptr;
}

void AdvancedPaintChooserComponent::announce()
{
    // Sends out m_currentPaint as it stands, so a caller that changed the current record has to
    // remake the paint first.
    m_demo->setPaint(m_currentPaint);
    emit advancePaintAgentChanged();
}

bool AdvancedPaintChooserComponent::isTexture() const
{
    if (!m_currentPattern)
        return false;
    // A pattern without content is not a texture: the cast of a null pointer gives null.
    const XComponentPtr content = m_currentPattern->getContent();
    return dynamic_cast<const XImage *>(content.get()) != nullptr;
}

// Has to run whenever another record becomes current. The spinner needs a line pattern, while the
// toggles and the line style button accept any pattern.
void AdvancedPaintChooserComponent::updateControls()
{
    const bool pattern = m_currentPattern != nullptr;
    const bool linePattern = asLinePattern(m_currentPattern) != nullptr;
    m_lineToggle->setEnabled(pattern);
    m_backgroundToggle->setEnabled(pattern);
    m_lineStyleButton->setEnabled(pattern);
    m_spinner->setEnabled(linePattern);
}
