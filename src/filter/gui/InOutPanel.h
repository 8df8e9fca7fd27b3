#pragma once

#include "filter/FilterDefinition.h"

#include <QString>
#include <QVariant>
#include <QWidget>

class FilterDialog;
class QComboBox;
class QLabel;
class QLineEdit;

// The part of a filter dialog that chooses the primitive's inputs and its
// result name. Each input list offers "Default", "SourceGraphic",
// "SourceAlpha" and then the earlier primitives of the element's filter
// (each item carrying its FilterParamPtr); the second list shows only for
// two-input kinds (showIn2). Object names: "inList", "in2List",
// "resultField".
class InOutPanel : public QWidget
{
    Q_OBJECT

public:
    // The name of the change notification of a new selection.
    static inline const QString IN_OUT_CHANGED = QStringLiteral("InOutChanged");

    // Builds the layout, presets the result name with a fresh "fr_" name,
    // hides the second input and reports its notifications to listener's
    // FilterDialog::propertyChanged.
    explicit InOutPanel(FilterDialog *listener);
    // A panel without layout and listener, for panels that build their own.
    InOutPanel();

    // The result name as typed.
    virtual QString getResultName() const;
    // None (a null text) for "Default" or no selection; a primitive's result
    // name; else the entry's text.
    virtual QString getIn() const;
    // As getIn on the second list, except that "Default" or no selection
    // answers "SourceGraphic" while the list shows and none while hidden.
    QString getIn2() const;
    // Replaces the entries of both lists (filter may be null) and selects
    // "Default" in both.
    virtual void setFilter(const FilterDefinitionPtr &filter);
    // Shows the second input.
    void showIn2();

    QComboBox *inList() const { return m_inList; }
    QComboBox *in2List() const { return m_in2List; }
    QLineEdit *resultField() const { return m_resultField; }

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

public slots:
    // A list's selection changed: the notification "InOutChanged".
    virtual void selectionChanged();

private:
    void buildLayout();
    static QString entryName(const QComboBox *list);
    static void fill(QComboBox *list, const FilterDefinitionPtr &filter);

    QLabel *m_inLabel = nullptr;
    QComboBox *m_inList = nullptr;
    QLabel *m_in2Label = nullptr;
    QComboBox *m_in2List = nullptr;
    QLabel *m_resultLabel = nullptr;
    QLineEdit *m_resultField = nullptr;
};
