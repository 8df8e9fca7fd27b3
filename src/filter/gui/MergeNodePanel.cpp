/*
 * Collects the names of a merge's inputs in order and announces a new MergeParam each time one is
 * added. setFilter fills the source list, addSource turns the chosen entry into a name and appends
 * it to m_nodes, and both the label and the announced merge are derived from m_nodes. Entries for
 * earlier primitives carry the primitive as item data while the two fixed entries carry none,
 * which is how the code tells them apart.
 */
#include "filter/gui/MergeNodePanel.h"

#include "util/IdGenerator.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

const QSize fieldSize(120, 20);

} // namespace

MergeNodePanel::MergeNodePanel()
    : m_sources(new QComboBox(this)), m_add(new QPushButton(QStringLiteral("add source"), this)),
      m_reset(new QPushButton(QStringLiteral("reset"), this)), m_nodesLabel(new QLabel(this)),
      m_resultField(new QLineEdit(this))
{
    m_sources->setObjectName(QStringLiteral("sourcesList"));
    m_sources->setFixedSize(fieldSize);
    m_add->setObjectName(QStringLiteral("addSourceButton"));
    // An auto-default button inside a QDialog can be pressed by Enter, so a key typed in the name
    // field could otherwise add a source.
    m_add->setAutoDefault(false);
    m_reset->setObjectName(QStringLiteral("resetButton"));
    m_reset->setAutoDefault(false);
    m_nodesLabel->setObjectName(QStringLiteral("nodesLabel"));
    m_resultField->setObjectName(QStringLiteral("resultField"));
    m_resultField->setFixedSize(fieldSize);
    m_resultField->setText(IdGenerator::generateId(FilterParam::resultPrefix(), 6));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Sources"), this));
    top->addWidget(m_sources);
    top->addWidget(m_add);
    top->addWidget(m_reset);
    top->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Name Filter Result:"), this));
    bottom->addWidget(m_resultField);
    bottom->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 2, 5, 2);
    layout->addLayout(top);
    layout->addWidget(m_nodesLabel, 1);
    layout->addLayout(bottom);

    // Gives the list its two fixed entries, so a source can be added before any filter has been
    // set.
    setFilter(nullptr);
    showNodes();
    connect(m_add, &QPushButton::clicked, this, &MergeNodePanel::addSource);
    connect(m_reset, &QPushButton::clicked, this, &MergeNodePanel::reset);
}

QString MergeNodePanel::getResultName() const
{
    return m_resultField->text();
}

QString MergeNodePanel::getIn() const
{
    if (m_sources->currentIndex() <= 0)
        return QString();
    // The fixed entries have no item data, so the conversion yields null and their text is the
    // name: index 1 answers "SourceAlpha".
    const auto primitive = m_sources->currentData().value<FilterParamPtr>();
    return primitive ? primitive->getResult() : m_sources->currentText();
}

void MergeNodePanel::setFilter(const FilterDefinitionPtr &filter)
{
    auto *model = new QStandardItemModel(m_sources);
    for (const char *fixed : {"SourceGraphic", "SourceAlpha"})
        model->appendRow(new QStandardItem(QString::fromLatin1(fixed)));
    if (filter) {
        for (const FilterParamPtr &primitive : filter->getPrimitives()) {
            // Sources are referred to by result name, so a primitive without one cannot be a merge
            // input.
            if (!primitive || primitive->getResult().isEmpty())
                continue;
            // The visible text is the primitive's description, not its result name, so the
            // primitive travels along as data for later lookup.
            auto *item = new QStandardItem(primitive->toString());
            item->setData(QVariant::fromValue(primitive), Qt::UserRole);
            model->appendRow(item);
        }
    }
    m_sources->setModel(model);
    m_sources->setCurrentIndex(0);
}

void MergeNodePanel::addSource()
{
    const int index = m_sources->currentIndex();
    if (index < 0)
        return;
    const auto primitive = m_sources->currentData().value<FilterParamPtr>();
    m_nodes.append(primitive ? primitive->getResult() : m_sources->currentText());
    // A new object is made for each addition, so merges announced earlier are not altered here.
    // Names are not checked for duplicates: adding "SourceGraphic" twice gives two nodes.
    auto merge = std::make_shared<MergeParam>(m_nodes);
    merge->setResult(m_resultField->text());
    showNodes();
    emit mergeNodesChanged(merge);
}

void MergeNodePanel::reset()
{
    m_nodes.clear();
    showNodes();
    emit mergeNodesChanged(nullptr);
}

void MergeNodePanel::showNodes()
{
    m_nodesLabel->setText(QStringLiteral("Merge nodes$>") + m_nodes.join(QStringLiteral("::")));
}
