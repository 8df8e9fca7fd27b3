#include "gui/CanvasEditor.h"

#include "gui/ApplicationOwner.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "util/MathUtil.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QSignalBlocker>
#include <QStringList>
#include <QToolButton>

namespace {

constexpr int kButtonSide = 25;
constexpr int kZoomBoxWidth = 60;
constexpr int kZoomBoxHeight = 20;

} // namespace

const QStringList &CanvasEditor::zoomEntries()
{
    static const QStringList entries = {
        QStringLiteral("25%"),  QStringLiteral("35%"),      QStringLiteral("50%"),  QStringLiteral("60%"),
        QStringLiteral("75%"),  QStringLiteral("90%"),      QStringLiteral("Fit Page"), QStringLiteral("100%"),
        QStringLiteral("Fit Width"), QStringLiteral("120%"), QStringLiteral("150%"), QStringLiteral("200%"),
        QStringLiteral("300%"), QStringLiteral("400%"),     QStringLiteral("800%"), QStringLiteral("1200%"),
    };
    return entries;
}

CanvasEditor *CanvasEditor::getInstance()
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner ? owner->canvasEditor() : nullptr;
}

CanvasEditor::CanvasEditor()
{
    setFloatable(false);
    setMovable(false);

    m_fileMenu = new QMenu(QStringLiteral("File"), this);
    m_saveItem = m_fileMenu->addAction(QStringLiteral("Save..."));
    m_saveItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveItem->setEnabled(false);
    connect(m_saveItem, &QAction::triggered, this, [this] { saveProject(); });

    m_saveButton = new QToolButton(this);
    m_saveButton->setToolTip(QStringLiteral("Save"));
    m_saveButton->setFixedSize(kButtonSide, kButtonSide);
    m_saveButton->setEnabled(false);
    connect(m_saveButton, &QToolButton::clicked, this, [this] { saveProject(); });
    addWidget(m_saveButton);

    m_zoomBox = new QComboBox(this);
    m_zoomBox->setEditable(true);
    m_zoomBox->addItems(zoomEntries());
    m_zoomBox->setFixedSize(kZoomBoxWidth, kZoomBoxHeight);
    m_zoomBox->setToolTip(QStringLiteral("Zoom canvas"));
    addWidget(m_zoomBox);
}

CanvasEditor::~CanvasEditor() = default;

void CanvasEditor::setWorkingCanvasFrame(CanvasInternalFrame *frame)
{
    m_workingFrame = frame;
}

CanvasInternalFrame *CanvasEditor::getWorkingCanvasFrame() const
{
    return m_workingFrame.data();
}

bool CanvasEditor::hasWorkingCanvas() const
{
    return !m_workingFrame.isNull() && !m_workingFrame->isClosed();
}

void CanvasEditor::setDocumentModified(bool flag)
{
    if (hasWorkingCanvas()) {
        if (CanvasPanel *canvas = m_workingFrame->getCanvas()) {
            StateChangeNotifier &notifier = canvas->getNotifier();
            if (flag)
                notifier.setChanged();
            else
                notifier.clearChanged();
        }
    }
    m_saveButton->setEnabled(flag);
    m_saveItem->setEnabled(flag);
}

bool CanvasEditor::isDocumentSaved() const
{
    return !m_saveButton->isEnabled();
}

void CanvasEditor::setPercentZoom(float factor)
{
    const int percent = MathUtil::roundToInt(double(factor) * 100.0);
    m_updatingZoomBox = true;
    {
        const QSignalBlocker blocker(m_zoomBox);
        m_zoomBox->setEditText(QString::number(percent) + QLatin1Char('%'));
    }
    m_updatingZoomBox = false;
}

bool CanvasEditor::saveProject()
{
    return false;
}
