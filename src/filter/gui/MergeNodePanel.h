#pragma once

#include "filter/MergeParam.h"
#include "filter/gui/InOutPanel.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The in/out panel of a merge: the "Sources" list ("SourceGraphic",
// "SourceAlpha" and the earlier primitives with a result name), "add
// source" (appends the chosen source to the nodes), "reset" (empties them),
// the nodes shown as "Merge nodes$>" and the names joined by "::", and the
// result-name field. Object names: "sourcesList", "addSourceButton",
// "resetButton", "nodesLabel", "resultField".
class MergeNodePanel : public InOutPanel
{
    Q_OBJECT

public:
    MergeNodePanel();

    QString getResultName() const override;
    // The chosen source's name; none when nothing or the first entry is
    // chosen.
    QString getIn() const override;
    void setFilter(const FilterDefinitionPtr &filter) override;

    const QStringList &nodes() const { return m_nodes; }
    QComboBox *sourcesList() const { return m_sources; }
    QLineEdit *resultField() const { return m_resultField; }
    QLabel *nodesLabel() const { return m_nodesLabel; }

signals:
    // A new merge of the nodes, or none after "reset".
    void mergeNodesChanged(const std::shared_ptr<MergeParam> &primitive);

public slots:
    // The list's choice announces nothing.
    void selectionChanged() override {}

private:
    void addSource();
    void reset();
    void showNodes();

    QStringList m_nodes;
    QComboBox *m_sources;
    QPushButton *m_add;
    QPushButton *m_reset;
    QLabel *m_nodesLabel;
    QLineEdit *m_resultField;
};
