/*
 * Reads small inline documents through ToyReader and checks which values the element handlers
 * leave in the finished shapes, the read context and the collected warnings. A typical test passes
 * text to readText(), asserts that a deck came back so that a failed read stops the test before
 * the deck is used, then looks at the properties of the shapes inside. Other tests go without a
 * document and call the style parser, a container handler or ReadValue directly. A reader carries
 * its own context and warnings, so a test that needs fresh state creates another reader.
 */
#include "ToyDocument.h"

#include "format/DelayedObject.h"
#include "format/XmlPullParser.h"
#include "format/StyleDeclarationParser.h"
#include "paint/ColorPaintAgent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Returns null when the deck is missing, when the page or index lies past the end, and when the
// element found is not a ToyShape, because the cast then fails. Both indexes must be zero or more,
// as only their upper ends are checked.
std::shared_ptr<ToyShape> shapeAt(const PresentationModelPtr &deck, int page, int index)
{
    if (!deck || page >= deck->getPages().size() || index >= deck->getPages()[page]->getElements().size())
        return nullptr;
    return std::dynamic_pointer_cast<ToyShape>(deck->getPages()[page]->getElements()[index]);
}

QString textOf(const PropertyMap &map, const char *key)
{
    return map.text(QString::fromLatin1(key));
}

} // namespace

TEST(ElementHandlerTest, ClassRulesApplyInOrderAndOwnAttributesWin)
{
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq><style>"
        "rect { q: rect; p: css; s: rect }"
        ".a { q: .a; p: css }"
        "rect.a { q: rect.a; p: css }"
        ".b { q: .b; p: css; t: .b }"
        "rect.b { q: rect.b; p: css }"
        "circle.b { q: circle.b }"
        "</style><page><rect class=\"a b\" p=\"own\"/></page></zdq>"));
    ASSERT_TRUE(deck) << reader.reason.toStdString();
    const auto rect = shapeAt(deck, 0, 0);
    ASSERT_TRUE(rect);
    // Five of the six rules match, and q is overwritten in turn by rect, .a, rect.a, .b and
    // rect.b, so the last one stays. The sheet lists the classes in the same order as the class
    // attribute does. The rule circle.b comes last in the sheet but names another element, so it
    // must not take part.
    EXPECT_EQ(textOf(rect->properties, "q"), QStringLiteral("rect.b"));
    // All five matching rules set p to css, yet the attribute written on the rect itself stays.
    EXPECT_EQ(textOf(rect->properties, "p"), QStringLiteral("own"));
    // Of the matching rules, s is set just by the first and t just by .b. Finding both shows that
    // rules are merged name by name: a later rule replaces the names it repeats and leaves the
    // others alone.
    EXPECT_EQ(textOf(rect->properties, "s"), QStringLiteral("rect"));
    EXPECT_EQ(textOf(rect->properties, "t"), QStringLiteral(".b"));
}

TEST(ElementHandlerTest, ClassTokensSplitAtBlanksLineBreaksTabsAndCommas)
{
    // Runs of separators must not give empty tokens: the input starts with a blank, has a comma
    // followed by a line break, and has two commas in a row, yet exactly four tokens come out.
    EXPECT_EQ(ElementHandler::classTokens(QStringLiteral(" a\tb,\r\nc ,, d")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d")}));
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq><style>.x{k:x} .y{m:y}</style><page><rect class=\"x,y\"/></page></zdq>"));
    ASSERT_TRUE(deck);
    const auto rect = shapeAt(deck, 0, 0);
    // The same splitting has to work during a read: the attribute "x,y" names two classes, so the
    // rect gets k from .x and m from .y.
    EXPECT_EQ(textOf(rect->properties, "k"), QStringLiteral("x"));
    EXPECT_EQ(textOf(rect->properties, "m"), QStringLiteral("y"));
}

TEST(ElementHandlerTest, RulesWinOverInheritedValuesAndReachChildren)
{
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq><style>.a { fill: blue }</style>"
        "<page><g fill=\"red\" class=\"a\"><rect/></g><g fill=\"red\"><rect class=\"a\"/></g></page></zdq>"));
    ASSERT_TRUE(deck);
    const XComponentList groups = deck->getPages()[0]->getElements();
    ASSERT_EQ(groups.size(), 2);
    // The group's own fill beats its class rule; its child inherits the
    // group's fill and class, and the class rule beats the inherited fill.
    const auto first = std::dynamic_pointer_cast<ToyShape>(groups[0]->getChildren().value(0));
    const auto second = std::dynamic_pointer_cast<ToyShape>(groups[1]->getChildren().value(0));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(textOf(first->properties, "fill"), QStringLiteral("blue"));
    // Here the class sits on the rect and the fill on its group. The result is still blue, because
    // an inherited red ranks below a rule that matches the child.
    EXPECT_EQ(textOf(second->properties, "fill"), QStringLiteral("blue"));
}

TEST(ElementHandlerTest, StyleAttributeKeepsOnlyWellFormedDeclarations)
{
    ToyReader reader;
    struct Case {
        const char *style;
        QStringList keys;
    };
    // A declaration needs both a name and a value around its colon. "bogus" has no colon, ":red"
    // has no name and "fill:" has no value, so these are dropped, while blanks around the parts
    // and surplus semicolons do no harm. The expected keys must be written in sorted order, since
    // the keys found are sorted before the comparison.
    const Case cases[] = {
        {"fill:red; bogus", {QStringLiteral("fill")}},
        {":red", {}},
        {"fill:", {}},
        {"  fill : red ;stroke:blue;;", {QStringLiteral("fill"), QStringLiteral("stroke")}},
        {"font: a:b", {QStringLiteral("font")}},
    };
    for (const Case &c : cases) {
        const ReadValue value =
            StyleDeclarationParser::getInstance().parse(reader.context, QString::fromLatin1(c.style));
        const PropertyMapPtr map = value.map();
        // Adds the style text to any failure message from this round, which tells the cases apart.
        SCOPED_TRACE(c.style);
        // When no declaration survives, the parser returns a null value and not an empty map, so
        // there are no keys to compare.
        if (c.keys.isEmpty()) {
            EXPECT_TRUE(value.isNull());
            continue;
        }
        ASSERT_TRUE(map);
        QStringList keys = map->keys();
        keys.sort();
        EXPECT_EQ(keys, c.keys);
    }
    const ReadValue value = StyleDeclarationParser::getInstance().parse(
        reader.context, QStringLiteral(" fill : red ;font: a:b"));
    EXPECT_EQ(value.map()->text(QStringLiteral("fill")), QStringLiteral("red"));
    // The split is made at the first colon only: "font: a:b" gives the name font and the value
    // a:b.
    EXPECT_EQ(value.map()->text(QStringLiteral("font")), QStringLiteral("a:b"));
}

TEST(ElementHandlerTest, StyleValuesGoThroughTheAttributeParsers)
{
    ToyReader reader;
    const ReadValue value = StyleDeclarationParser::getInstance().parse(
        reader.context, QStringLiteral("r: 2.5; fill: red; r2: x"));
    const PropertyMapPtr map = value.map();
    ASSERT_TRUE(map);
    // The style text "2.5" arrives as a double, just as an r attribute would, while fill stays
    // text. Reading r as a double would fail if style values were stored unparsed.
    EXPECT_EQ(map->get<double>(QStringLiteral("r")), 2.5);
    EXPECT_EQ(map->text(QStringLiteral("fill")), QStringLiteral("red"));
    // A value its parser rejects is left out with a warning.
    const ReadValue bad =
        StyleDeclarationParser::getInstance().parse(reader.context, QStringLiteral("r: wide; fill: red"));
    // The valid fill beside the rejected r keeps the result from being null, so the map can be
    // used here. One bad value must not cost its neighbours.
    EXPECT_FALSE(bad.map()->contains(QStringLiteral("r")));
    EXPECT_TRUE(reader.warnings.getText().contains(QStringLiteral("\"r\"")));
}

// Nesting is allowed for groups but not for pages. The inner page is dropped with all its content,
// and reading must go on behind its end tag.
TEST(ElementHandlerTest, GroupInGroupIsReadPageInPageIsSkipped)
{
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq><page>"
        "<g id=\"outer\"><g id=\"inner\"><rect id=\"deep\"/></g></g>"
        "<page><rect id=\"lost\"/></page>"
        "<rect id=\"after\"/>"
        "</page></zdq>"));
    ASSERT_TRUE(deck);
    ASSERT_EQ(deck->getPages().size(), 1);
    const XComponentList &elements = deck->getPages()[0]->getElements();
    // The outer group and the rect "after" remain. If skipping stopped too early or ran too far,
    // the rect "lost" would show up here or "after" would be missing.
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(elements[0]->getId(), QStringLiteral("outer"));
    ASSERT_EQ(elements[0]->getChildren().size(), 1);
    EXPECT_EQ(elements[0]->getChildren()[0]->getId(), QStringLiteral("inner"));
    EXPECT_EQ(elements[0]->getChildren()[0]->getChildren().value(0)->getId(), QStringLiteral("deep"));
    EXPECT_EQ(elements[1]->getId(), QStringLiteral("after"));
    // Content that is skipped must not register its ids in the context either, or a reference
    // could find an element that belongs to no page.
    EXPECT_FALSE(reader.context.contains(QStringLiteral("lost")));
}

TEST(ElementHandlerTest, UnknownChildWithDeepContentIsSkipped)
{
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq><page><rect id=\"before\"/>"
        "<unknown a=\"1\"><rect id=\"x\"><unknown><rect id=\"y\"/>text<!-- c --></unknown></rect>"
        "<unknown/></unknown>"
        "<rect id=\"after\"/></page></zdq>"));
    ASSERT_TRUE(deck) << reader.reason.toStdString();
    const XComponentList &elements = deck->getPages()[0]->getElements();
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(elements[0]->getId(), QStringLiteral("before"));
    EXPECT_EQ(elements[1]->getId(), QStringLiteral("after"));
    EXPECT_FALSE(reader.context.contains(QStringLiteral("x")));
}

TEST(ElementHandlerTest, ChildrenInheritAndParentStyleWinsOverItsAttribute)
{
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq><page>"
        "<g fill=\"red\" class=\"k\" opacity=\"0.5\" other=\"o\"><rect/></g>"
        "<g fill=\"red\" style=\"fill: green\"><rect/><rect fill=\"yellow\"/></g>"
        "</page></zdq>"));
    ASSERT_TRUE(deck);
    const XComponentList &groups = deck->getPages()[0]->getElements();
    ASSERT_EQ(groups.size(), 2);
    const auto plain = std::dynamic_pointer_cast<ToyShape>(groups[0]->getChildren()[0]);
    // The rect has no attributes, so these three values can come only from the group.
    EXPECT_EQ(textOf(plain->properties, "fill"), QStringLiteral("red"));
    EXPECT_EQ(textOf(plain->properties, "class"), QStringLiteral("k"));
    EXPECT_EQ(textOf(plain->properties, "opacity"), QStringLiteral("0.5"));
    // Inheritance works from a fixed list of names. An attribute outside that list, such as
    // "other", stays with the group.
    EXPECT_FALSE(plain->properties.contains(QStringLiteral("other")));

    const auto styled = std::dynamic_pointer_cast<ToyShape>(groups[1]->getChildren()[0]);
    // The group has red as its attribute and green in its style. The child sees green, so the
    // style must be merged into the group's properties before the children are read.
    EXPECT_EQ(textOf(styled->properties, "fill"), QStringLiteral("green"));
    const auto own = std::dynamic_pointer_cast<ToyShape>(groups[1]->getChildren()[1]);
    // The child's own attribute outranks what it inherits, even where the parent's value came from
    // a style.
    EXPECT_EQ(textOf(own->properties, "fill"), QStringLiteral("yellow"));
}

// Pins the size of the list and a few positions in it, so inserting, removing or moving a name is
// noticed. The last index is 23.
TEST(ElementHandlerTest, InheritedNamesAreTheTwentyFourInOrder)
{
    const QStringList &names = ElementHandler::inheritedPropertyNames();
    ASSERT_EQ(names.size(), 24);
    EXPECT_EQ(names.first(), QStringLiteral("fill"));
    EXPECT_EQ(names.at(7), QStringLiteral("opacity"));
    EXPECT_EQ(names.at(13), QStringLiteral("stroke-width"));
    EXPECT_EQ(names.last(), QStringLiteral("class"));
}

TEST(ElementHandlerTest, RejectedAttributeIsLeftOutWithOneWarning)
{
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq>\n<page>\n\n\n\n\n<circle id=\"c\" r=\"NaN\" fill=\"red\"/>\n"
        "<circle r=\"3\"/></page></zdq>"));
    ASSERT_TRUE(deck) << reader.reason.toStdString();
    const auto circle = shapeAt(deck, 0, 0);
    ASSERT_TRUE(circle);
    EXPECT_FALSE(circle->properties.contains(QStringLiteral("r")));
    EXPECT_EQ(textOf(circle->properties, "fill"), QStringLiteral("red"));
    // The second circle shows that r is normally stored as a number and that the rejected value
    // before it had no effect on later elements.
    EXPECT_EQ(shapeAt(deck, 0, 1)->properties.get<double>(QStringLiteral("r")), 3.0);
    // Comparing the whole text, and not just a part of it, also proves that there is exactly one
    // warning.
    EXPECT_EQ(reader.warnings.getText(),
              QStringLiteral("Warning> Attribute \"r\" of element \"circle\" at line 7 is ignored: "
                             "\"NaN\" is not a number\n"));
}

TEST(ElementHandlerTest, EmptyAttributesAreNotStoredAndNamesAreLocal)
{
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq xmlns:xlink=\"http://www.w3.org/1999/xlink\"><page>"
        "<rect xlink:href=\"#x\" empty=\"\" r=\"\"/></page></zdq>"));
    ASSERT_TRUE(deck);
    const auto rect = shapeAt(deck, 0, 0);
    // The attribute is stored under its local name, without the xlink prefix. The prefix has to be
    // declared on the root for the document to be well formed.
    EXPECT_EQ(textOf(rect->properties, "href"), QStringLiteral("#x"));
    EXPECT_FALSE(rect->properties.contains(QStringLiteral("empty")));
    // The text "" is no number, yet r="" counts as an attribute that is not there, so it gives
    // neither a property nor a warning.
    EXPECT_FALSE(rect->properties.contains(QStringLiteral("r")));
    EXPECT_TRUE(reader.warnings.getText().isEmpty());
}

TEST(ElementHandlerTest, ListKeysCollectResultsAndNothingGoesUnderThePlainName)
{
    // createResult() is overridden just so that the class can be instantiated. This test calls
    // addProperty() directly and parses nothing.
    class Probe : public ContainerHandler
    {
    public:
        ReadValue createResult(ReadContext &, XmlPullParser &, PropertyMap &) const override
        {
            return ReadValue();
        }
    };
    const Probe probe;
    ToyReader reader;
    PropertyMap map;
    auto shape = std::make_shared<ToyShape>();
    probe.addProperty(reader.context, map, QStringLiteral("rect"), shape);
    probe.addProperty(reader.context, map, QStringLiteral("circle"), shape);
    // A null result is kept under the child's plain name and is not appended to the list, whose
    // size is still 2 after this call.
    probe.addProperty(reader.context, map, QStringLiteral("use"), ReadValue());
    probe.addProperty(reader.context, map, QStringLiteral("tooltip"), QStringLiteral("hi"));
    ASSERT_TRUE(map.list(QStringLiteral("xobject.list")));
    // The rect and the circle share one list key, so their results are collected together although
    // the child names differ. The same shape is added twice and counts twice, as duplicates are
    // not removed.
    EXPECT_EQ(map.list(QStringLiteral("xobject.list"))->size(), 2);
    EXPECT_TRUE(map.contains(QStringLiteral("use")));
    EXPECT_TRUE(map.value(QStringLiteral("use")).isNull());
    EXPECT_EQ(map.text(QStringLiteral("tooltip")), QStringLiteral("hi"));

    // Something else under a list key is replaced by a list, with a warning.
    map.insert(QStringLiteral("document.page.list"), QStringLiteral("text"));
    probe.addProperty(reader.context, map, QStringLiteral("page"), shape);
    // The text is gone and the list starts afresh with the page as its single entry.
    EXPECT_EQ(map.list(QStringLiteral("document.page.list"))->size(), 1);
    EXPECT_FALSE(reader.warnings.getText().isEmpty());
}

TEST(ElementHandlerTest, ContainerListKeyTable)
{
    class Probe : public ContainerHandler
    {
    public:
        ReadValue createResult(ReadContext &, XmlPullParser &, PropertyMap &) const override
        {
            return ReadValue();
        }
    };
    // The table below goes straight to getListKey(), the mapping from a child's name to the key
    // its results are collected under. Several names share a key: page, display and svg all lead
    // to the page list.
    const Probe probe;
    const struct {
        const char *child;
        const char *key;
    } cases[] = {
        {"xshape", "xobject.list"}, {"cloneObj", "xobject.list"}, {"switch", "xobject.list"},
        {"image", "xobject.list"},  {"appendFilter", "filter"},   {"page", "document.page.list"},
        {"display", "document.page.list"}, {"svg", "document.page.list"}, {"defs", ""},
        {"tooltip", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(probe.getListKey(QString::fromLatin1(c.child)), QString::fromLatin1(c.key)) << c.child;
}

TEST(ElementHandlerTest, WrongKindUnderAFrameworkKeyCountsAsAbsent)
{
    ToyReader reader;
    // Text is put where the accessors expect a map and an element. They must answer with nothing
    // and name the key in a warning, so that callers need to handle just the absent case.
    reader.context.insert(ReadContext::STYLE_SHEET_KEY, QStringLiteral("not a map"));
    reader.context.insert(ReadContext::CURRENT_OBJECT_KEY, QStringLiteral("not an element"));
    EXPECT_FALSE(reader.context.styleSheet());
    EXPECT_FALSE(reader.context.currentObject());
    EXPECT_TRUE(reader.warnings.getText().contains(QStringLiteral("_reserve.doc.css.style")));
    EXPECT_TRUE(reader.warnings.getText().contains(QStringLiteral("CURRENT_XOBJECT")));

    // A read with a text where the style sheet belongs goes on.
    ToyReader other;
    // The value is an int here, set before the read begins. The rect carries a class so that the
    // handlers have a reason to look for the style sheet.
    other.context.insert(ReadContext::STYLE_SHEET_KEY, ReadValue::of(7));
    const PresentationModelPtr deck = other.readText(QStringLiteral("<zdq><page><rect class=\"a\"/></page></zdq>"));
    ASSERT_TRUE(deck) << other.reason.toStdString();
    EXPECT_EQ(deck->getPages()[0]->getElements().size(), 1);
}

TEST(ElementHandlerTest, ValuesAreFoundByTheirFamily)
{
    auto shape = std::make_shared<ToyShape>();
    const ReadValue element = shape;
    EXPECT_EQ(element.element(), shape);
    // An accessor for another family gives an empty result and does not fail, so callers can try
    // one kind after another.
    EXPECT_FALSE(element.paint());
    EXPECT_TRUE(element.text().isNull());
    const ReadValue paint = std::make_shared<ColorPaintAgent>(QColor(Qt::red));
    EXPECT_TRUE(paint.paint());
    EXPECT_FALSE(paint.element());
    const ReadValue placeholder = DelayedObject::create(QStringLiteral("x"));
    // A placeholder answers to two families at once: it can stand in a list of elements and can
    // still be recognised as something to be resolved.
    EXPECT_TRUE(placeholder.element());
    EXPECT_TRUE(placeholder.delayable());
    // Wrapping a null pointer gives a null value, not an element that points nowhere. The same
    // holds for a null page pointer further down.
    EXPECT_TRUE(ReadValue(XComponentPtr()).isNull());
    EXPECT_EQ(ReadValue::of(2.5).get<double>() ? *ReadValue::of(2.5).get<double>() : 0.0, 2.5);
    // The lookup goes by exact type. A stored double is not converted, so asking for a float finds
    // nothing.
    EXPECT_FALSE(ReadValue::of(2.5).get<float>());
    EXPECT_TRUE(ReadValue::of(SlideModelPtr()).isNull());
    const ReadValue page = std::make_shared<SlideModel>();
    EXPECT_TRUE(page.page());
    EXPECT_EQ(page.kindName(), QStringLiteral("page"));
    // A page is a family of its own and does not count as an element.
    EXPECT_FALSE(page.element());
}

TEST(ElementHandlerTest, TopLevelElementWithoutHandlerFailsTheRead)
{
    ToyReader reader;
    // At the top level a missing handler is an error, unlike an unknown child within a page, which
    // is skipped. The reason must name the element.
    EXPECT_FALSE(reader.readText(QStringLiteral("<nothing/>")));
    EXPECT_TRUE(reader.reason.contains(QStringLiteral("\"nothing\""))) << reader.reason.toStdString();

    ToyReader noRoot;
    // This root has a handler, but reading it yields a style sheet and no presentation. The read
    // fails, while the sheet stays available in the context.
    EXPECT_FALSE(noRoot.readText(QStringLiteral("<style>.a{b:c}</style>")));
    EXPECT_TRUE(noRoot.reason.contains(QStringLiteral("no presentation")));
    EXPECT_TRUE(noRoot.context.styleSheet());
}

TEST(ElementHandlerTest, ConcurrentReadsKeepTheirOwnProperties)
{
    // The same shared handlers read nested, differently styled documents on
    // several threads at once.
    const auto document = [](int n) {
        // The marker %1 occurs four times and one arg() call fills them all, so the class, the
        // rule, its value and the fill carry the same number.
        return QStringLiteral("<zdq><style>.k%1{q:%1}</style><page>"
                              "<g fill=\"c%1\"><g><g><rect class=\"k%1\" id=\"r\"/></g></g></g>"
                              "</page></zdq>")
            .arg(n);
    };
    std::vector<std::thread> threads;
    std::atomic<int> failures = 0;
    // Eight threads make 50 reads each, 400 in all. The loop variable t is captured by value
    // because it changes while the threads run.
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                // The numbers are unique: thread 3 in round 7 gets 307, and since a round stays
                // below 100 the ranges of two threads do not overlap. A value leaking from another
                // read therefore always shows up as a wrong number.
                const int n = t * 100 + round;
                ToyReader reader;
                const PresentationModelPtr deck = reader.readText(document(n));
                // The rect is looked up by its id in this reader's own context. It lies three
                // groups deep, so its fill has come down through each of them.
                const auto rect =
                    deck ? std::dynamic_pointer_cast<ToyShape>(reader.context.element(QStringLiteral("r")))
                         : nullptr;
                const QString expected = QStringLiteral("%1").arg(n);
                if (!rect || rect->properties.text(QStringLiteral("fill")) != u'c' + expected
                    || rect->properties.text(QStringLiteral("q")) != expected)
                    ++failures;
            }
        });
    }
    // The threads refer to failures and document by reference, so all of them must be joined
    // before the count is read and before those locals go away.
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
}

TEST(ElementHandlerTest, DisplayCollectsTheElementsAmongItsChildren)
{
    ToyReader reader;
    XmlPullParser parser;
    DocumentReader::prepareParser(reader.context, parser);
    parser.setInput(QStringLiteral("<display><rect id=\"a\"/><tooltip>t</tooltip><g><rect/></g>"
                                   "<style>.k{q:1}</style></display>"));
    // handle() is called with the parser standing on the start tag of its element, so the parser
    // has to be moved there first.
    ASSERT_EQ(parser.next(), XmlPullParser::START_TAG);
    const TagHandler *display = reader.context.registry().getHandler(QStringLiteral("display"));
    ASSERT_TRUE(display);
    const ValueListPtr elements = display->handle(reader.context, parser).list();
    ASSERT_TRUE(elements);
    // The rect and the group count. The tooltip gives text and the style goes to the context, so
    // neither is in the list, and the rect inside the group belongs to that group.
    ASSERT_EQ(elements->size(), 2);
    EXPECT_EQ(elements->at(0).element()->getId(), QStringLiteral("a"));
    EXPECT_EQ(elements->at(1).element()->getTypeName(), QStringLiteral("Group"));
    EXPECT_TRUE(reader.context.styleSheet());
    // After handling, the parser stands on the end tag of the same element. A caller looping over
    // siblings relies on this to go on with the next one.
    EXPECT_EQ(parser.getEventType(), XmlPullParser::END_TAG);
    EXPECT_EQ(parser.getName(), QStringLiteral("display"));
}
