#include "ShownDocumentWindow.h"

#include "gui/CanvasInternalFrame.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

ShownDocumentWindow::ShownDocumentWindow(const QSize &pageSize, const QPoint &at)
    : m_top(std::make_unique<QWidget>())
{
    m_top->resize(500, 400);
    m_top->move(at);
    auto *layout = new QVBoxLayout(m_top.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto presentation = std::make_shared<PresentationModel>(std::make_shared<SlideModel>(pageSize));
    m_frame = new CanvasInternalFrame(presentation, m_top.get());
    layout->addWidget(m_frame);
    m_top->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_top.get()));
}

ShownDocumentWindow::~ShownDocumentWindow() = default;
