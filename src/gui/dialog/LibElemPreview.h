#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QLabel>

// A small picture of one element for the library creation dialog: the
// element scaled into 24 x 24 within an etched 28 x 28 frame, its
// description as the tool tip.
class LibElemPreview : public QLabel
{
    Q_OBJECT

public:
    static constexpr int SIZE = 28;
    static constexpr int ROOM = 24;

    explicit LibElemPreview(const XComponentPtr &element, QWidget *parent = nullptr);

    const XComponentPtr &getElement() const { return m_element; }
    QSize sizeHint() const override { return QSize(SIZE, SIZE); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    XComponentPtr m_element;
};
