/*
 * Compares the texts, font names and logo of UIResources with fixed values. A text without an
 * entry gives an empty optional, whereas a font name without one gives back its key. Font names
 * depend on the default locale: the Chinese test switches it through DefaultLocale, and the others
 * count on the English one being in force. One test reads the Chinese font bundle directly, and
 * the last runs lookups from several threads.
 */
#include "config/UIResources.h"
#include "util/PropertyBundle.h"

#include <QLocale>
#include <QSet>

#include <gtest/gtest.h>

#include <ostream>
#include <thread>
#include <vector>

// GoogleTest finds this overload through the namespace of QString, which is the global one, and
// uses it to show readable text when a comparison fails. Inside the unnamed namespace below it
// would not be found that way.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Sets the default locale for one test and restores the pinned English one.
class DefaultLocale
{
public:
    // The default locale belongs to the whole process, so it is in force for every lookup made
    // while the object lives.
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    // Sets a fixed locale, not the one found at construction, so nested objects would not give
    // back the outer one's.
    ~DefaultLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

} // namespace

// A tool may lack only its quick tip or both texts, and the unknown key "nosuch" gives the same
// result as a known tool without texts. Texts are compared exactly, including the space at the end
// of some tips.
TEST(UIResources, ToolNamesAndQuickTips)
{
    const struct
    {
        const char *key;
        const char *description; // nullptr: none
        const char *quickTip;    // nullptr: none
    } cases[] = {
        {"RectangleTool", "Rectangle", "Click and drag on canvas to draw a rectangle."},
        {"LineTool", "Line", "Click and drag the mouse to draw a line."},
        {"RoundedRectangleTool", "Rounded Rectangle",
         "Click and drag on canvas to draw a round rectangle. Use the editor on the tool bar to change the corner arc."},
        {"EditTool", "Edit",
         "Click on an object, and the object configure panel appears on the right side of the tool bar. "
         "Use the panel to change the object's properties. To finish, double click on canvas. "
         "To cancel, right click on canvas."},
        {"GroupTool", "Group",
         "Click and drag mouse to define a region to include the objects you would like to group together. "},
        {"PanCanvas", "Pan Canvas", "Click and drag on any location on canvas to pan the whole canvas. "},
        {"FreehandTool", "Freehand", "click and drag the mouse for a freehand drawing."},
        {"FixedCenterCircleTool", "Circle (center fixed)", "Click and drag the mouse on canvas to draw a circle."},
        {"3PArcTool", "Three-Point Arc", nullptr},
        {"CurveTool", "Curve Tool", nullptr},
        {"TableTool", "Grid", nullptr},
        {"DimensionTool", "Dimension Line", nullptr},
        {"ExtrudeTool", "Extrude", nullptr},
        {"Eraser_Simple", "Eraser", nullptr},
        {"StretchTool", "Stretch", nullptr},
        {"SubEditTool", nullptr, nullptr},
        {"BucketFill", nullptr, nullptr},
        {"ObjectPaint", nullptr, nullptr},
        {"nosuch", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        // Turns a null pointer into an empty optional, which keeps a missing entry apart from an
        // empty text.
        const auto expect = [](const char *text) {
            return text ? std::optional<QString>(QString::fromLatin1(text)) : std::nullopt;
        };
        EXPECT_EQ(UIResources::getActionDescription(key), expect(c.description)) << c.key;
        EXPECT_EQ(UIResources::getActionQuickTip(key), expect(c.quickTip)) << c.key;
    }
}

TEST(UIResources, EveryRegisteredToolHasItsEntries)
{
    const char *const registered[] = {
        "LineTool", "RectangleTool", "RoundedRectangleTool", "FixedCenterCircleTool", "FixedCenterEllipseTool",
        "3PArcTool", "CurveTool", "PolygonTool", "RegularPolygonTool", "ImageTool", "FreehandTool", "TextTool",
        "TextArtTool", "TableTool", "DimensionTool", "MoveTool", "DuplicateTool", "RotateTool", "GroupTool",
        "SkewTool", "HorizontalFlipTool", "VerticalFlipTool", "ScaleTool", "ExtrudeTool", "DeleteTool",
        "UngroupTool", "WeldTool", "TrimTool", "SelectTool", "EditTool", "SubEditTool", "NodeEditTool",
        "GradientPaintTool", "BucketFill", "ObjectPaint", "Eraser_Simple", "PickPaint", "StretchTool", "PanCanvas",
    };
    // The comparison below works both ways: a text that turns up for one of these keys fails just
    // like one missing for another key.
    const QSet<QString> withoutName{"SubEditTool", "BucketFill", "ObjectPaint"};
    // Contains the three keys without a name as well, so no tool is expected to have a tip but no
    // name.
    const QSet<QString> withoutTip{"3PArcTool", "CurveTool", "TableTool", "DimensionTool", "ExtrudeTool",
                                   "SubEditTool", "BucketFill", "ObjectPaint", "Eraser_Simple", "StretchTool"};
    for (const char *k : registered) {
        const QString key = QString::fromLatin1(k);
        const auto name = UIResources::getActionDescription(key);
        const auto tip = UIResources::getActionQuickTip(key);
        EXPECT_EQ(name.has_value(), !withoutName.contains(key)) << k;
        EXPECT_EQ(tip.has_value(), !withoutTip.contains(key)) << k;
        if (name) {
            EXPECT_FALSE(name->isEmpty()) << k;
        }
        if (tip) {
            // A space at the end is allowed, as in the tip of GroupTool, but two spaces in a row
            // are not.
            EXPECT_TRUE(tip->endsWith(u'.') || tip->endsWith(u' ')) << k;
            EXPECT_FALSE(tip->contains(QLatin1String("  "))) << k;
        }
    }
}

TEST(UIResources, FontNamesFallBackToTheKey)
{
    EXPECT_EQ(UIResources::getFontName(QStringLiteral("serif")), QStringLiteral("Times New Roman"));
    EXPECT_EQ(UIResources::getFontName(QStringLiteral("SansSerif")), QStringLiteral("Arial"));
    EXPECT_EQ(UIResources::getFontName(QStringLiteral("dialoginput")), QStringLiteral("Courier New"));
    EXPECT_EQ(UIResources::getFontName(QStringLiteral("DefaultFont")), QStringLiteral("Times New Roman"));
    EXPECT_EQ(UIResources::getFontName(QStringLiteral("nosuch")), QStringLiteral("nosuch"));
    // The English locale has no entry for this name, so it comes back unchanged. Under the Chinese
    // locale the same key gives SimSun.
    EXPECT_EQ(UIResources::getFontName(QStringLiteral(u"宋体")), QStringLiteral(u"宋体"));
}

// Unlike font names, these lookups do not fall back to the key.
TEST(UIResources, EmptyBundlesGiveNone)
{
    EXPECT_FALSE(UIResources::getComponentText(QStringLiteral("anything")).has_value());
    EXPECT_FALSE(UIResources::getDictionaryText(QStringLiteral("anything")).has_value());
}

TEST(UIResources, ChineseLocaleUsesItsVariantAndTheBase)
{
    {
        // The block limits the life of this object. Its destructor restores English at the closing
        // brace, and the two lookups after it show that no Chinese result is kept.
        const DefaultLocale chinese(QLocale(QLocale::Chinese, QLocale::China));
        EXPECT_EQ(UIResources::getFontName(QStringLiteral(u"宋体")), QStringLiteral("SimSun"));
        EXPECT_EQ(UIResources::getFontName(QStringLiteral(u"黑体")), QStringLiteral("SimHei"));
        // The base has its own entry for this key, Times New Roman, and the Chinese variant goes
        // before it.
        EXPECT_EQ(UIResources::getFontName(QStringLiteral("DefaultFont")), QStringLiteral("SimSun"));
        // Found through the base, as the result is the same as under English. A key in neither
        // bundle still gives itself.
        EXPECT_EQ(UIResources::getFontName(QStringLiteral("serif")), QStringLiteral("Times New Roman"));
        EXPECT_EQ(UIResources::getFontName(QStringLiteral("nosuch")), QStringLiteral("nosuch"));
        // Tool texts come out in English under this locale too, and a missing tip stays missing.
        EXPECT_EQ(UIResources::getActionDescription(QStringLiteral("RectangleTool")), QStringLiteral("Rectangle"));
        EXPECT_FALSE(UIResources::getActionQuickTip(QStringLiteral("CurveTool")).has_value());
    }
    EXPECT_EQ(UIResources::getFontName(QStringLiteral("DefaultFont")), QStringLiteral("Times New Roman"));
    EXPECT_EQ(UIResources::getFontName(QStringLiteral(u"宋体")), QStringLiteral(u"宋体"));
}

TEST(UIResources, ChineseFontVariantHoldsTheListedFamilies)
{
    PropertyBundle variant;
    // Loads the variant straight from the resources, so neither the locale nor the base bundle has
    // a part in the result.
    ASSERT_TRUE(variant.load(QStringLiteral(":/config/FontName_zh_CN.properties")));
    EXPECT_EQ(variant.size(), 36);
    QSet<QString> families;
    int simSun = 0;
    for (const QString &key : variant.keys()) {
        const QString family = variant.value(key).value_or(QString());
        families.insert(family);
        if (family == QLatin1String("SimSun"))
            ++simSun;
    }
    // The lookups under the Chinese locale need two such keys, the Chinese name of the font and
    // DefaultFont.
    EXPECT_GE(simSun, 2);
    for (const char *family : {"SimHei", "SimSun", "FangSong_GB2312", "YouYuan", "KaiTi_GB2312", "STSong", "STKaiti",
                               "FZYaoTi", "NSimSun", "PMingLiu", "MingLiu", "DFKai-SB"})
        EXPECT_TRUE(families.contains(QString::fromLatin1(family))) << family;
}

TEST(UIResources, LogoIsOurImage)
{
    const QImage logo = UIResources::getLogo();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(64, 64));
    EXPECT_TRUE(logo.hasAlphaChannel());
    // QImage compares size and pixels, so repeated calls must give equal pictures, whether or not
    // they share their data.
    EXPECT_EQ(logo, UIResources::getLogo());
}

TEST(UIResources, LookupsFromManyThreads)
{
    std::vector<std::thread> threads;
    // One counter for each thread, so no two threads write to the same element and no lock is
    // needed. The vector has its full size before the threads start and does not move under them.
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        // t is copied, because the loop goes on changing it while the thread runs. failures is
        // taken by reference, which holds because the threads are joined before it goes out of
        // scope.
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 200; ++i) {
                if (UIResources::getActionDescription(QStringLiteral("LineTool")) != QStringLiteral("Line")
                    || UIResources::getFontName(QStringLiteral("Serif")) != QStringLiteral("Times New Roman")
                    || UIResources::getLogo().isNull())
                    ++failures[t];
            }
        });
    }
    // The joins must come before the counters are read: they end all writing, and the expectations
    // then run on the main thread alone.
    for (auto &thread : threads)
        thread.join();
    for (int f : failures)
        EXPECT_EQ(f, 0);
}
