#pragma once

#include <QPoint>
#include <QSize>

#include <memory>

class CanvasInternalFrame;
class QWidget;

// A document window on a new presentation of one page of the given size,
// filling a shown top-level window of 500 x 400 at the given screen point.
// The top-level window, and the document window with it, goes with this.
class ShownDocumentWindow
{
public:
    explicit ShownDocumentWindow(const QSize &pageSize = QSize(400, 300), const QPoint &at = QPoint(0, 0));
    ~ShownDocumentWindow();
    ShownDocumentWindow(const ShownDocumentWindow &) = delete;
    ShownDocumentWindow &operator=(const ShownDocumentWindow &) = delete;

    CanvasInternalFrame *frame() const { return m_frame; }
    QWidget *top() const { return m_top.get(); }

private:
    std::unique_ptr<QWidget> m_top;
    CanvasInternalFrame *m_frame;
};
