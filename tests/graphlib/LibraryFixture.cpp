/*
 * Builds object library files on disk and drives an ObjectLibraryPicker over them with real key
 * and mouse events. A test first writes its files through inBuiltIn, inUser and writeLibrary, then
 * touches the picker. The first call of picker() creates the widget and waits for its tree, and
 * later calls return that same widget. item, click and doubleClick all go through picker(), so
 * each of them can be the call that builds it.
 */
#include "LibraryFixture.h"

#include "fileIO/ObjectLibraryFile.h"
#include "gui/ObjectLibraryPicker.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ShapeOrigin.h"
#include "xcomponent/XShape.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

namespace graphlibtest {

XComponentPtr rectangle(double x, double y, double width, double height)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(x, y, width, height), ShapeOrigin::rectangle(x, y, width, height));
    shape->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(200, 0, 0)));
    shape->setStrokePaint(nullptr);
    return shape;
}

void writeLibrary(const QString &path, const QString &category, const QString &description, int count,
                  const QString &author)
{
    auto deck = std::make_shared<PresentationModel>();
    deck->setPages({std::make_shared<SlideModel>(QSize(400, 300))});
    // Steps of 30 with a width of 20 leave gaps of 10: a count of 3 puts rectangles at x 10, 40
    // and 70. A count of 0 still writes a file, with an empty page.
    for (int i = 0; i < count; ++i)
        deck->getPages()[0]->addElement(rectangle(10 + 30 * i, 10, 20, 10));
    QString xml;
    // The test is for null, not for empty: an empty description still gets a descriptor, while a
    // null one drops the category and the author as well.
    if (!description.isNull()) {
        xml = QStringLiteral("<descriptor><description>") + description.toHtmlEscaped()
              + QStringLiteral("</description>");
        if (!category.isNull())
            xml += QStringLiteral("<category>") + category.toHtmlEscaped() + QStringLiteral("</category>");
        xml += QStringLiteral("<author>") + author.toHtmlEscaped() + QStringLiteral("</author></descriptor>");
    }
    // A failed ASSERT returns from this function only. The calling test is marked as failed but
    // runs on.
    ASSERT_TRUE(ObjectLibraryFile::saveLibraryFile(QString(), path, xml, *deck)) << path.toStdString();
}

LibraryTest::LibraryTest()
{
    ObjectLibraryFile::clearCachesForTesting();
}

LibraryTest::~LibraryTest()
{
    // The picker goes first, so that it is no longer alive when the caches are emptied or when
    // m_dir removes the folders.
    m_picker.reset();
    ObjectLibraryFile::clearCachesForTesting();
}

QString LibraryTest::inBuiltIn(const QString &name)
{
    QDir().mkpath(builtIn());
    return QDir(builtIn()).filePath(name);
}

QString LibraryTest::inUser(const QString &name)
{
    QDir().mkpath(user());
    return QDir(user()).filePath(name);
}

ObjectLibraryPicker &LibraryTest::picker()
{
    if (!m_picker) {
        m_picker = std::make_unique<ObjectLibraryPicker>(builtIn(), user());
        // The spy has to exist before the wait for the window runs the event loop, since
        // treeLoaded may arrive during that wait. The isTreeLoaded check then avoids waiting for a
        // signal that has already passed.
        QSignalSpy loaded(m_picker.get(), &ObjectLibraryPicker::treeLoaded);
        m_picker->resize(m_picker->sizeHint());
        m_picker->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_picker.get()));
        if (!m_picker->isTreeLoaded()) {
            EXPECT_TRUE(loaded.wait(10000));
        }
        // Rows under a collapsed parent have no visual rectangle, so clicks on them would miss.
        m_picker->getTreeView()->expandAll();
    }
    return *m_picker;
}

QString LibraryTest::outline(const QStandardItem *item)
{
    QStringList parts;
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem *child = item->child(row);
        parts.append(child->hasChildren() ? child->text() + u'[' + outline(child) + u']' : child->text());
    }
    return parts.join(u',');
}

QStandardItem *LibraryTest::item(const QStringList &path)
{
    QStandardItem *at = picker().getRoot();
    for (const QString &label : path) {
        QStandardItem *next = nullptr;
        // A label without a match sets at to null, and the null check here lets the remaining
        // labels pass through to a null result. An empty path returns the root.
        for (int row = 0; at && row < at->rowCount() && !next; ++row) {
            if (at->child(row)->text() == label)
                next = at->child(row);
        }
        at = next;
    }
    return at;
}

void LibraryTest::click(QStandardItem *node)
{
    QTreeView *tree = picker().getTreeView();
    // visualRect is in viewport coordinates, so the row must be scrolled into view before its
    // centre can be clicked.
    tree->scrollTo(node->index());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(node->index()).center());
}

void LibraryTest::doubleClick(QStandardItem *node)
{
    QTreeView *tree = picker().getTreeView();
    tree->scrollTo(node->index());
    const QPoint at = tree->visualRect(node->index()).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

} // namespace graphlibtest
