#pragma once

#include "ScriptedPrompter.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/SlideControlPanel.h"
#include "gui/SlideThumb.h"
#include "gui/ThumbnailDisplayer.h"
#include "page/PresentationModel.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtom.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A filled rectangle element.
std::shared_ptr<XShape> filledRectangle(double x, double y, double w, double h, const QColor &colour);

// A presentation of `count` pages of the size, each with its own id.
PresentationModelPtr pagesOfSize(int count, const QSize &size = QSize(800, 600));

// A record that refers to one page.
class PageRecord : public UndoAtom
{
public:
    explicit PageRecord(const SlideModel *page) : m_page(page) {}
    void undo() override {}
    void redo() override {}
    void dispose() override {}
    bool refersTo(const UndoObserver *page) override { return page == m_page; }
    void setPresentationName(const QString &) override {}
    std::shared_ptr<UndoObserver> getObserver() const override { return nullptr; }
    QString getPresentationName() const override { return QStringLiteral("page"); }

private:
    const SlideModel *m_page;
};

// The program's owner, a scripted prompter, the "Pages" panel docked in a
// side tab widget and document windows beside it, all in one shown window.
class PagesTest : public ::testing::Test
{
protected:
    PagesTest();
    ~PagesTest() override;

    // A document window on the presentation, bound to the editor and shown
    // in the strip.
    CanvasInternalFrame *open(const PresentationModelPtr &presentation);

    ThumbnailDisplayer *strip() const { return panel->getStrip(); }
    SlideThumb *thumb(int index) const { return strip()->getThumbs().at(index); }

    ApplicationOwner owner;
    std::shared_ptr<ScriptedPrompter::Log> log;
    PrompterRestorer restorer;
    std::unique_ptr<QWidget> top;
    QHBoxLayout *layout = nullptr;
    QTabWidget *host = nullptr;
    SlideControlPanel *panel = nullptr;
};
