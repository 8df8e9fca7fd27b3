#pragma once

#include "gui/XUnicodeLabel.h"
#include "util/OrderedMap.h"

#include <QPointer>
#include <QString>
#include <QWidget>


// The symbols of one group in a grid of 18 columns: the label under the
// pointer is highlighted, a pressed one shows so, and a click fires
// xUnicode with the label's entity reference.
class XEntityPanel : public QWidget
{
    Q_OBJECT

public:
    // name to symbol string, in the order shown.
    explicit XEntityPanel(const OrderedMap<QString, QString> &symbols, QWidget *parent = nullptr);

    QList<XUnicodeLabel *> labels() const { return m_labels; }
    // The label under the pointer, null when none.
    XUnicodeLabel *highlighted() const { return m_highlighted; }

    // The three borders of a label.
    static const QString &normalBorder();
    static const QString &highlightBorder();
    static const QString &pressedBorder();

signals:
    // "XUnicode": the text to insert.
    void xUnicode(const QString &text);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    XUnicodeLabel *labelAt(const QPoint &point) const;
    void highlight(XUnicodeLabel *label);

    QList<XUnicodeLabel *> m_labels;
    QPointer<XUnicodeLabel> m_highlighted;
    QPointer<XUnicodeLabel> m_pressed;
};
