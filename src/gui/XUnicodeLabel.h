#pragma once

#include <QLabel>
#include <QString>

// One symbol of the symbol palette: shows the symbol's characters and
// carries its entity reference ("&" name ";").
class XUnicodeLabel : public QLabel
{
    Q_OBJECT

public:
    XUnicodeLabel(const QString &symbol, const QString &entity, QWidget *parent = nullptr);

    QString getEntity() const { return m_entity; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_entity;
};
