/*
 * Lets the user pick a primitive's inputs and name its result. setFilter fills both lists from the
 * element's filter, and the getters translate the selection into input names at the time they are
 * called. A new selection is announced without values, so the listener has to read the panel back
 * through those getters. A panel made with the default constructor has no widgets, which is why
 * the methods test for null.
 */
#include "filter/gui/InOutPanel.h"

#include "filter/gui/FilterDialog.h"
#include "util/IdGenerator.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

const QSize fieldSize(120, 20);

} // namespace

InOutPanel::InOutPanel(FilterDialog *listener)
{
    buildLayout();
    connect(m_inList, &QComboBox::currentIndexChanged, this, [this] { selectionChanged(); });
    connect(m_in2List, &QComboBox::currentIndexChanged, this, [this] { selectionChanged(); });
    m_resultField->setText(IdGenerator::generateId(FilterParam::resultPrefix(), 6));
    m_in2Label->hide();
    m_in2List->hide();
    // Puts the three fixed entries into the lists, so they are usable before a filter is known.
    setFilter(nullptr);
    if (listener)
        connect(this, &InOutPanel::propertyChange, listener, &FilterDialog::propertyChanged);
}

InOutPanel::InOutPanel() = default;

void InOutPanel::buildLayout()
{
    m_inLabel = new QLabel(QStringLiteral("Source In"), this);
    m_inList = new QComboBox(this);
    m_inList->setObjectName(QStringLiteral("inList"));
    m_inList->setFixedSize(fieldSize);
    m_in2Label = new QLabel(QStringLiteral("    Source In2"), this);
    m_in2List = new QComboBox(this);
    m_in2List->setObjectName(QStringLiteral("in2List"));
    m_in2List->setFixedSize(fieldSize);
    m_resultLabel = new QLabel(QStringLiteral("Name Filter Result:"), this);
    m_resultField = new QLineEdit(this);
    m_resultField->setObjectName(QStringLiteral("resultField"));
    m_resultField->setFixedSize(fieldSize);

    auto *inputs = new QHBoxLayout;
    inputs->addWidget(m_inLabel);
    inputs->addWidget(m_inList);
    inputs->addWidget(m_in2Label);
    inputs->addWidget(m_in2List);
    inputs->addStretch();
    auto *result = new QHBoxLayout;
    result->addWidget(m_resultLabel);
    result->addWidget(m_resultField);
    result->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 2, 5, 2);
    layout->addLayout(inputs);
    layout->addLayout(result);
}

QString InOutPanel::getResultName() const
{
    return m_resultField ? m_resultField->text() : QString();
}

// Index 0 is "Default" and -1 means no selection; both answer a null text. An item with a
// primitive answers its result name, because its text is only the toString form. The fixed items
// carry no data, so index 2 answers its text, "SourceAlpha".
QString InOutPanel::entryName(const QComboBox *list)
{
    if (!list || list->currentIndex() <= 0)
        return QString();
    const auto primitive = list->currentData().value<FilterParamPtr>();
    return primitive ? primitive->getResult() : list->currentText();
}

QString InOutPanel::getIn() const
{
    return entryName(m_inList);
}

QString InOutPanel::getIn2() const
{
    if (!m_in2List)
        return QString();
    // isHidden tells whether the list itself was hidden, so a list shown by showIn2 already
    // answers "SourceGraphic" while its dialog is not yet on screen; isVisible would be false
    // then.
    if (m_in2List->currentIndex() <= 0)
        return m_in2List->isHidden() ? QString() : QStringLiteral("SourceGraphic");
    return entryName(m_in2List);
}

void InOutPanel::fill(QComboBox *list, const FilterDefinitionPtr &filter)
{
    auto *model = new QStandardItemModel(list);
    for (const char *fixed : {"Default", "SourceGraphic", "SourceAlpha"})
        model->appendRow(new QStandardItem(QString::fromLatin1(fixed)));
    if (filter) {
        for (const FilterParamPtr &primitive : filter->getPrimitives()) {
            // A primitive without a result name cannot be referred to as an input, so it is not
            // offered.
            if (!primitive || primitive->getResult().isEmpty())
                continue;
            auto *item = new QStandardItem(primitive->toString());
            item->setData(QVariant::fromValue(primitive), Qt::UserRole);
            model->appendRow(item);
        }
    }
    // Changing the model and the index would otherwise emit currentIndexChanged and announce a
    // selection the user never made.
    const QSignalBlocker blocker(list);
    // The combo box deletes the model it owned.
    list->setModel(model);
    list->setCurrentIndex(0);
}

void InOutPanel::setFilter(const FilterDefinitionPtr &filter)
{
    // buildLayout creates both lists together, so testing the first covers the second.
    if (!m_inList)
        return;
    fill(m_inList, filter);
    fill(m_in2List, filter);
}

void InOutPanel::showIn2()
{
    if (!m_in2List)
        return;
    m_in2Label->show();
    m_in2List->show();
}

void InOutPanel::selectionChanged()
{
    emit propertyChange(IN_OUT_CHANGED, QVariant(), QVariant());
}
