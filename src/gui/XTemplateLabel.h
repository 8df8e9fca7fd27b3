#pragma once

#include <QIcon>
#include <QString>
#include <QToolButton>

// One template of the template palette: a button with the template's icon
// that carries its markup.
class XTemplateLabel : public QToolButton
{
    Q_OBJECT

public:
    XTemplateLabel(const QIcon &icon, const QString &markup, const QString &tooltip, QWidget *parent = nullptr);

    QString getTemplate() const { return m_template; }

private:
    QString m_template;
};
