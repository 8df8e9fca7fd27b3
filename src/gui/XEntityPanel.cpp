#include "gui/XEntityPanel.h"

#include "gui/XUnicodeLabel.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace {

constexpr int COLUMNS = 18;

} // namespace

const QString &XEntityPanel::normalBorder()
{
    static const QString border = QStringLiteral("QLabel { border: 1px solid transparent; }");
    return border;
}

const QString &XEntityPanel::highlightBorder()
{
    static const QString border = QStringLiteral("QLabel { border: 1px solid rgb(51, 51, 255); }");
    return border;
}

const QString &XEntityPanel::pressedBorder()
{
    static const QString border =
        QStringLiteral("QLabel { border: 1px solid rgb(102, 102, 102); background: rgb(214, 214, 224); }");
    return border;
}

XEntityPanel::XEntityPanel(const OrderedMap<QString, QString> &symbols, QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const auto &[name, symbol] : symbols) {
        auto *label = new XUnicodeLabel(symbol, u'&' + name + u';', this);
        label->setStyleSheet(normalBorder());
        // The panel takes the pointer events of its labels.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        const auto at = static_cast<int>(m_labels.size());
        grid->addWidget(label, at / COLUMNS, at % COLUMNS);
        m_labels.append(label);
    }
    setMouseTracking(true);
}

XUnicodeLabel *XEntityPanel::labelAt(const QPoint &point) const
{
    for (XUnicodeLabel *label : m_labels) {
        if (label->geometry().contains(point))
            return label;
    }
    return nullptr;
}

void XEntityPanel::highlight(XUnicodeLabel *label)
{
    if (m_highlighted && m_highlighted != label)
        m_highlighted->setStyleSheet(normalBorder());
    m_highlighted = label;
    if (label && label != m_pressed)
        label->setStyleSheet(highlightBorder());
}

void XEntityPanel::mouseMoveEvent(QMouseEvent *event)
{
    highlight(labelAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void XEntityPanel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = labelAt(event->position().toPoint());
    if (m_pressed)
        m_pressed->setStyleSheet(pressedBorder());
    QWidget::mousePressEvent(event);
}

void XEntityPanel::mouseReleaseEvent(QMouseEvent *event)
{
    XUnicodeLabel *pressed = m_pressed;
    m_pressed.clear();
    XUnicodeLabel *released = labelAt(event->position().toPoint());
    if (pressed)
        pressed->setStyleSheet(normalBorder());
    QWidget::mouseReleaseEvent(event);
    // A click: pressed and released over the same label.
    if (pressed && pressed == released)
        emit xUnicode(pressed->getEntity());
}

void XEntityPanel::leaveEvent(QEvent *event)
{
    if (m_highlighted)
        m_highlighted->setStyleSheet(normalBorder());
    m_highlighted.clear();
    QWidget::leaveEvent(event);
}
