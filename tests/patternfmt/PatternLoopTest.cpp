#include "PatternDocument.h"

#include "support/ImageCompare.h"

#include "page/SlideModel.h"
#include "paint/XPatternPaintAgent.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace patternfmt;

QString fixtureText(const QString &name)
{
    QFile file(testsupport::fixturePath(QStringLiteral("patternfmt/") + name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The element of the id among the elements and their members.
XComponentPtr findElement(const XComponentList &elements, const QString &id)
{
    for (const XComponentPtr &element : elements) {
        if (element->getId() == id)
            return element;
        if (XComponentPtr found = findElement(element->getChildren(), id))
            return found;
    }
    return nullptr;
}

} // namespace

// A pattern whose content is painted with the pattern (directly, through
// another pattern, or through an image primitive that shows the pattern's
// user) would hold itself: the references inside the content are left out
// with a warning, what uses the pattern keeps it, and everything is freed
// with its document.
TEST(PatternLoopTest, PatternsThatHoldThemselvesAreFreedWithTheirDocument)
{
    struct Case
    {
        const char *file;
        QStringList patterns;
        // Elements inside the patterns that lose their paint.
        QStringList leftOut;
        // Page elements that keep their pattern fill.
        QStringList kept;
    };
    const Case cases[] = {
        {"pattern-fills-own-content.svg", {"p"}, {"inner"}, {"outer"}},
        {"patterns-fill-each-other.svg", {"p1", "p2"}, {"inner1", "inner2"}, {"outer", "other"}},
        {"unused-pattern-strokes-own-content.svg", {"p"}, {"inner"}, {}},
        // The image primitive holds its element weakly: no paint is lost.
        {"pattern-content-shows-its-user.svg", {"p"}, {}, {"outer"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString xml = fixtureText(QString::fromLatin1(c.file));
        ASSERT_FALSE(xml.isEmpty());
        QList<std::weak_ptr<PaintAgent>> patterns;
        {
            DocumentRead reading;
            const PresentationModelPtr presentation = reading.read(xml);
            ASSERT_TRUE(presentation) << reading.reason.toStdString();
            const XComponentList elements = presentation->getPages().first()->getElements();
            for (const QString &id : c.patterns) {
                const auto pattern = std::dynamic_pointer_cast<XPatternPaintAgent>(reading.context.paint(id));
                ASSERT_TRUE(pattern) << id.toStdString();
                patterns.append(pattern);
                for (const QString &inner : c.leftOut) {
                    if (const XComponentPtr element = findElement({pattern->getContent()}, inner)) {
                        EXPECT_FALSE(std::dynamic_pointer_cast<XPatternPaintAgent>(element->getFillPaint()))
                            << inner.toStdString();
                        EXPECT_FALSE(std::dynamic_pointer_cast<XPatternPaintAgent>(element->getStrokePaint()))
                            << inner.toStdString();
                    }
                }
            }
            for (const QString &id : c.kept) {
                const XComponentPtr element = findElement(elements, id);
                ASSERT_TRUE(element) << id.toStdString();
                EXPECT_TRUE(std::dynamic_pointer_cast<XPatternPaintAgent>(element->getFillPaint())) << id.toStdString();
            }
            for (const QString &inner : c.leftOut)
                EXPECT_TRUE(reading.warnings.getText().contains(QStringLiteral("of element \"%1\" paints with the "
                                                                               "pattern that holds the element")
                                                                    .arg(inner)))
                    << reading.warnings.getText().toStdString();
            // Painting meets no loop either.
            const QImage page = paintOnWhite(elements, 100, 100);
            EXPECT_FALSE(page.isNull());
        }
        for (const std::weak_ptr<PaintAgent> &pattern : patterns)
            EXPECT_TRUE(pattern.expired());
    }
}
