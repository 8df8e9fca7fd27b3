/*
 * Builds a small form from a presentation and writes it back only on request. The constructor
 * reads the loop limit and the navigator position once; what the user changes then stays in the
 * widgets until storeInto copies it out. The combo box index itself serves as the stored position,
 * so the order of the names carries meaning.
 */
#include "gui/dialog/SlideShowControlPanel.h"

#include "util/MathUtil.h"
#include "util/NumberParser.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The place in this list is the stored number: "NW" is 0, "SW" 3 and "SE" 5. Reordering the names
// would move the navigator of presentations that already hold a position.
const QStringList &SlideShowControlPanel::navigatorPositions()
{
    static const QStringList names{QStringLiteral("NW"), QStringLiteral("North"), QStringLiteral("NE"),
                                   QStringLiteral("SW"), QStringLiteral("South"), QStringLiteral("SE")};
    return names;
}

SlideShowControlPanel::SlideShowControlPanel(const QString &header, const QColor &headerColor,
                                             const PresentationModel &presentation, QWidget *parent)
    : QWidget(parent),
      m_header(new QLabel(header)),
      m_loopField(new QLineEdit(QString::number(presentation.getSlideshowRepeatLimit()))),
      m_navigatorBox(new QComboBox)
{
    // A label does not fill its own background by default, so the header colour would not show
    // without this.
    m_header->setAutoFillBackground(true);
    QPalette palette = m_header->palette();
    palette.setColor(QPalette::Window, headerColor);
    m_header->setPalette(palette);
    m_header->setFixedSize(400, 15);

    m_loopField->setFixedSize(30, 20);
    m_navigatorBox->addItems(navigatorPositions());
    m_navigatorBox->setCurrentIndex(presentation.getNavControlPosition());

    auto *row = new QHBoxLayout;
    row->setSpacing(5);
    row->addWidget(new QLabel(QStringLiteral("# loop if auto-play last page (0 for infinite):")));
    row->addWidget(m_loopField);
    row->addWidget(new QLabel(QStringLiteral(" navigator position:")));
    row->addWidget(m_navigatorBox);
    row->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setSpacing(4);
    layout->addWidget(m_header);
    layout->addLayout(row);
}

// The two settings are independent: unreadable loop text skips only the first setter, and the
// position is written either way.
void SlideShowControlPanel::storeInto(PresentationModel &presentation) const
{
    if (const std::optional<double> loops = NumberParser::parseFiniteDouble(m_loopField->text()))
        presentation.setSlideshowRepeatLimit(MathUtil::toInt(*loops));
    presentation.setNavControlPosition(m_navigatorBox->currentIndex());
}
