#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The hint bar above a layer tree: the label "right click nodes below for
// options " at the right.
class LayerGUIAid : public QWidget
{
    Q_OBJECT

public:
    static const QString &hintText();

    explicit LayerGUIAid(QWidget *parent = nullptr);

    QLabel *getHintLabel() const { return m_hint; }

private:
    QLabel *m_hint;
};
