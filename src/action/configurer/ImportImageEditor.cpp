/*
 * Builds a row of option widgets and forwards what the user does there to the bound tool.
 * setAssociatedAction stores the tool, and the click handlers and importImage test that pointer
 * before use, so the row also works with no tool bound. A chosen path must be non-empty, meet a
 * live tool and name an existing file before the tool tries to read it.
 */
#include "action/configurer/ImportImageEditor.h"

#include "action/ActionDrawImage.h"
#include "gui/FileOperations.h"
#include "gui/LayerBrowser.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace {

const QSize importButtonSize(32, 25);
const QSize snapBoxSize(132, 24);

} // namespace

ImportImageEditor::ImportImageEditor(QWidget *parent)
    : ActionEditor(parent),
      m_import(new QToolButton(this)),
      m_snap(new QCheckBox(QStringLiteral("snap to original size"), this)),
      m_aspect(new QCheckBox(QStringLiteral("preserve aspect ratio"), this))
{
    auto *prompt = new QLabel(QStringLiteral("Click to import image=>"), this);
    QPalette colours = prompt->palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 102));
    prompt->setPalette(colours);

    m_import->setIcon(QIcon(QStringLiteral(":/icons/mainFrame/openImageFile.png")));
    m_import->setAutoRaise(true);
    m_import->setFixedSize(importButtonSize);
    m_import->setToolTip(QStringLiteral("Import Image..."));
    m_snap->setMinimumSize(snapBoxSize);
    m_aspect->setChecked(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(prompt);
    layout->addWidget(m_import);
    layout->addWidget(new QLabel(QStringLiteral("    "), this));
    layout->addWidget(m_snap);
    layout->addWidget(m_aspect);
    layout->addStretch();

    connect(m_import, &QToolButton::clicked, this, &ImportImageEditor::importImage);
    // Both boxes listen to clicked, which setChecked does not emit, so a change made in code
    // reaches neither the tool nor the aspect box's enabled state.
    connect(m_snap, &QCheckBox::clicked, this, [this](bool checked) {
        m_aspect->setEnabled(!checked);
        if (m_tool)
            m_tool->setNaturalSize(checked);
    });
    connect(m_aspect, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_tool)
            m_tool->setKeepAspect(checked);
    });
}

void ImportImageEditor::setAssociatedAction(DrawAction *tool)
{
    m_tool = dynamic_cast<ActionDrawImage *>(tool);
}

void ImportImageEditor::importImage()
{
    const QString file = FileOperations::importImage();
    // The tool is tested after the chooser returns, since it may have been destroyed while the
    // chooser was open.
    if (file.isEmpty() || !m_tool)
        return;
    const QFileInfo info(file);
    // isFile is false for a folder and for a path that does not exist; both end without a message.
    if (!info.isFile())
        return;
    if (!m_tool->setImage(info.absoluteFilePath()))
        LayerBrowser::showMessage(QStringLiteral("No image could be read from %1; the image to place is unchanged.")
                                      .arg(info.fileName()));
}
