#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QToolButton>

// A button without text showing one library element scaled into a 24 x 24
// box inside a 2-pixel margin, keeping its proportions and centred along its
// shorter side. The element is moved in place so that its bounds start at
// the origin; drops on the canvas take a copy of it (XObjLibMouseListener).
class XObjDisplay : public QToolButton
{
    Q_OBJECT

public:
    static constexpr int BOX = 24;
    static constexpr int MARGIN = 2;
    static constexpr int SIZE = 28;

    explicit XObjDisplay(const XComponentPtr &element, QWidget *parent = nullptr);

    const XComponentPtr &getXObject() const { return m_element; }
    double getScaleX() const { return m_scaleX; }
    double getScaleY() const { return m_scaleY; }
    double getOffsetX() const { return m_offsetX; }
    double getOffsetY() const { return m_offsetY; }
    // The element's description as the tooltip shows it, plain text.
    const QString &getPlainToolTip() const { return m_plainToolTip; }

    QSize sizeHint() const override { return QSize(SIZE, SIZE); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    XComponentPtr m_element;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
    QString m_plainToolTip;
};
