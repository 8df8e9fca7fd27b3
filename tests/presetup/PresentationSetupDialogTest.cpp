#include "ScriptedPrompter.h"

#include "gui/ShellPanel.h"
#include "gui/dialog/PresentationSetupDialog.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PresentationSetupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        log = ScriptedPrompter::installWith({});
        presentation = std::make_shared<PresentationModel>();
        dialog = std::make_unique<PresentationSetupDialog>(nullptr, *presentation);
        dialog->show();
    }
    void TearDown() override
    {
        dialog.reset();
        Prompter::install(nullptr);
    }

    QLineEdit *field(const char *name) const { return dialog->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QString text(const char *name) const { return field(name)->text(); }
    QComboBox *combo(const char *name) const { return dialog->findChild<QComboBox *>(QString::fromLatin1(name)); }
    void click(const char *name) const
    {
        QAbstractButton *button = dialog->findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Picks the row as a user would (the combo's activation).
    void choose(const char *comboName, const QString &row) const
    {
        QComboBox *box = combo(comboName);
        const int index = box->findText(row);
        ASSERT_GE(index, 0) << row.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Types the text key by key into the emptied field.
    void type(const char *name, const QString &value) const
    {
        QLineEdit *edit = field(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, value);
    }
    QStringList margins() const { return {text("left"), text("top"), text("right"), text("bottom")}; }
    QStringList messages() const
    {
        QStringList texts;
        for (const ScriptedPrompter::Record &record : log->records)
            texts.append(record.text);
        return texts;
    }

    std::shared_ptr<ScriptedPrompter::Log> log;
    PresentationModelPtr presentation;
    std::unique_ptr<PresentationSetupDialog> dialog;
};

} // namespace

TEST_F(PresentationSetupTest, OpensOnTheFirstPopularDimension)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("New Project - Master Layout Editor"));
    EXPECT_EQ(text("width"), QStringLiteral("648"));
    EXPECT_EQ(text("height"), QStringLiteral("486"));
    EXPECT_EQ(margins(), QStringList({"16", "16", "16", "16"}));
    EXPECT_EQ(combo("unit")->currentText(), QStringLiteral("pixel"));
    EXPECT_EQ(combo("popular")->count(), 31);
    EXPECT_TRUE(dialog->findChild<QRadioButton *>(QStringLiteral("default"))->isChecked());
    EXPECT_FALSE(field("top")->isVisible());
    EXPECT_EQ(dialog->getPageDimension(), QSize(648, 486));
    EXPECT_EQ(dialog->getBackground(), QColor(Qt::white));
    EXPECT_EQ(dialog->getResult(), PresentationSetupDialog::RESULT_CANCEL);
}

TEST_F(PresentationSetupTest, PopularDimensionsInPixels)
{
    struct Case
    {
        const char *row;
        QSize size;
        QStringList margins; // left, top, right, bottom
    };
    const Case cases[] = {
        {"US Letter (8.5\"x11\")", {816, 1056}, {"96", "72", "72", "72"}},
        {"A4 (8.268\"x11.693\")", {794, 1123}, {"94", "75", "75", "75"}},
        {"E-Card (432x288)", {432, 288}, {"0", "0", "0", "0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        // Whatever unit was chosen before, a popular row is in pixels.
        choose("unit", QStringLiteral("cm"));
        choose("popular", QString::fromUtf8(c.row));
        EXPECT_EQ(combo("unit")->currentText(), QStringLiteral("pixel"));
        EXPECT_EQ(text("width"), QString::number(c.size.width()));
        EXPECT_EQ(text("height"), QString::number(c.size.height()));
        EXPECT_EQ(margins(), c.margins);
        EXPECT_EQ(dialog->getPageDimension(), c.size);
    }
    // Still in pixels: the next unit change converts from pixels.
    choose("unit", QStringLiteral("inch"));
    EXPECT_EQ(text("width"), QStringLiteral("4.5"));
}

TEST_F(PresentationSetupTest, UnitChangesConvertEveryField)
{
    choose("unit", QStringLiteral("inch"));
    EXPECT_EQ(text("width"), QStringLiteral("6.75"));
    EXPECT_EQ(text("height"), QStringLiteral("5.0625"));
    EXPECT_EQ(text("top"), QStringLiteral("0.16666667"));
    choose("unit", QStringLiteral("pixel"));
    EXPECT_EQ(text("width"), QStringLiteral("648.0"));
    EXPECT_EQ(text("height"), QStringLiteral("486.0"));
    EXPECT_EQ(dialog->getPageDimension(), QSize(648, 486));

    // Typed in inches, counted in pixels, rounded half up.
    choose("unit", QStringLiteral("inch"));
    type("width", QStringLiteral("2.005"));
    EXPECT_EQ(dialog->getPageDimension(), QSize(192, 486));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PresentationSetupTest, NegativeMarginsStayUntilTheUnitChanges)
{
    type("top", QStringLiteral("-5"));
    EXPECT_EQ(text("top"), QStringLiteral("-5"));
    type("left", QStringLiteral("junk"));
    EXPECT_EQ(text("left"), QStringLiteral("junk"));
    click("ok");
    EXPECT_EQ(dialog->getResult(), PresentationSetupDialog::RESULT_OK);
    // The unreadable margin kept its value, the negative one was taken as typed.
    EXPECT_EQ(presentation->getMargins(), QList<float>({16.0f, -5.0f, 16.0f, 16.0f}));
}

TEST_F(PresentationSetupTest, AUnitChangeTurnsANegativeMarginIntoZero)
{
    type("top", QStringLiteral("-5"));
    choose("unit", QStringLiteral("point"));
    EXPECT_EQ(text("top"), QStringLiteral("0.0"));
    click("ok");
    EXPECT_EQ(presentation->getMargins(), QList<float>({16.0f, 0.0f, 16.0f, 16.0f}));
}

TEST_F(PresentationSetupTest, BadSizesAreRefused)
{
    // Typed key by key: "abc" is refused at each key and ends empty.
    const QSize before = presentation->getDefaultDimension();
    const std::pair<const char *, const char *> cases[] = {
        {"width", "0"}, {"width", "abc"}, {"height", "0"}, {"height", "."}};
    for (const auto &[name, value] : cases) {
        SCOPED_TRACE(std::string(name) + " " + value);
        log->records.clear();
        choose("popular", QStringLiteral("800x600 Slide"));
        type(name, QString::fromLatin1(value));
        EXPECT_EQ(text(name), QString());
        click("next");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->getResult(), PresentationSetupDialog::RESULT_CANCEL);
        click("ok");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Please correct the error(s).")});
        EXPECT_EQ(presentation->getDefaultDimension(), before);
    }
    // A good value typed again clears the refusal.
    type("height", QStringLiteral("300"));
    click("ok");
    EXPECT_EQ(dialog->getResult(), PresentationSetupDialog::RESULT_OK);
    EXPECT_EQ(presentation->getDefaultDimension(), QSize(800, 300));
}

TEST_F(PresentationSetupTest, AFailedUnitChangeLeavesUnitAndFieldsAsTheyWere)
{
    struct Case
    {
        const char *field;
        const char *value;
        const char *message;
    };
    const Case cases[] = {{"width", "x", "Not a number: \"x\""},
                          {"height", "-2", "illegal height (<=0)"},
                          {"bottom", "?", "Not a number: \"?\""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        log->records.clear();
        choose("popular", QStringLiteral("800x600 Slide"));
        field(c.field)->setText(QString::fromLatin1(c.value));
        const QStringList before = {text("width"), text("height"), text("left"), text("top"), text("right"),
                                    text("bottom")};
        choose("unit", QStringLiteral("cm"));
        EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(combo("unit")->currentText(), QStringLiteral("pixel"));
        EXPECT_EQ(QStringList({text("width"), text("height"), text("left"), text("top"), text("right"),
                               text("bottom")}),
                  before);
        // Still pixel: a good value converts from pixels again.
        field(c.field)->setText(QStringLiteral("100"));
        choose("unit", QStringLiteral("inch"));
        EXPECT_EQ(text(c.field), QStringLiteral("1.0416667"));
        EXPECT_EQ(combo("unit")->currentText(), QStringLiteral("inch"));
    }
}

TEST_F(PresentationSetupTest, OkAfterSwitchingTheDimension)
{
    type("left", QStringLiteral("1"));
    type("top", QStringLiteral("2"));
    type("right", QStringLiteral("3"));
    type("bottom", QStringLiteral("4"));
    click("switch");
    EXPECT_EQ(text("width"), QStringLiteral("486"));
    EXPECT_EQ(text("height"), QStringLiteral("648"));
    // Left from bottom, top from left, right from top, bottom from right.
    EXPECT_EQ(margins(), QStringList({"4", "1", "2", "3"}));
    click("ok");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getResult(), PresentationSetupDialog::RESULT_OK);
    EXPECT_EQ(presentation->getDefaultDimension(), QSize(486, 648));
    const SlideModelPtr page = presentation->getCurrentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getDimension(), QSize(486, 648));
    EXPECT_EQ(presentation->getMargins(), QList<float>({4.0f, 1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(QList<float>({page->getLeftMargin(), page->getTopMargin(), page->getRightMargin(),
                            page->getBottomMargin()}),
              QList<float>({4.0f, 1.0f, 2.0f, 3.0f}));
}

TEST_F(PresentationSetupTest, NextAppliesSizeAndBackgroundButNotTheMargins)
{
    const QList<float> marginsBefore = presentation->getMargins();
    const SlideModelPtr page = presentation->getCurrentPage();
    ASSERT_NE(page, nullptr);
    const QList<float> pageMarginsBefore = {page->getLeftMargin(), page->getTopMargin(), page->getRightMargin(),
                                            page->getBottomMargin()};
    choose("popular", QStringLiteral("800x600 Slide"));
    click("transparent");
    click("next");
    EXPECT_EQ(dialog->getResult(), PresentationSetupDialog::RESULT_NEXT);
    EXPECT_EQ(presentation->getDefaultDimension(), QSize(800, 600));
    EXPECT_EQ(page->getDimension(), QSize(800, 600));
    // The guide lists span the new page.
    EXPECT_EQ(page->getXGuides()->getLength(), 599);
    EXPECT_EQ(page->getYGuides()->getLength(), 799);
    EXPECT_EQ(page->getBackgroundColor(), QColor(0, 0, 0, 0));
    EXPECT_EQ(presentation->getDefaultBackgroundColor(), QColor(0, 0, 0, 0));
    EXPECT_EQ(presentation->getMargins(), marginsBefore);
    EXPECT_EQ(QList<float>({page->getLeftMargin(), page->getTopMargin(), page->getRightMargin(),
                            page->getBottomMargin()}),
              pageMarginsBefore);
}

TEST_F(PresentationSetupTest, Backgrounds)
{
    auto *swatch = dialog->findChild<ShellPanel *>(QStringLiteral("swatch"));
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(swatch->getLineBorder(), QColor(153, 153, 153));
    // Cancel keeps, OK takes the colour, Default makes it white again.
    log->colorChoices = {{-1, QColor(255, 0, 0), 1.0f}, {1, QColor(0, 128, 0), 1.0f}};
    click("custom");
    EXPECT_EQ(dialog->getBackground(), QColor(Qt::white));
    click("custom");
    EXPECT_EQ(dialog->getBackground(), QColor(0, 128, 0));
    EXPECT_EQ(swatch->getBackground(), QColor(0, 128, 0));
    click("ok");
    EXPECT_EQ(presentation->getCurrentPage()->getBackgroundColor(), QColor(0, 128, 0));
    EXPECT_EQ(presentation->getDefaultBackgroundColor(), QColor(0, 128, 0));

    PresentationSetupDialog again(nullptr, *presentation);
    again.show();
    log->colorChoices = {{0, QColor(), 1.0f}};
    QTest::mouseClick(again.findChild<QRadioButton *>(QStringLiteral("custom")), Qt::LeftButton);
    EXPECT_EQ(again.getBackground(), QColor(Qt::white));
}

TEST_F(PresentationSetupTest, CancelAndCloseLeaveThePresentation)
{
    const QSize before = presentation->getDefaultDimension();
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        PresentationSetupDialog setup(nullptr, *presentation);
        setup.show();
        setup.findChild<QComboBox *>(QStringLiteral("popular"))->setCurrentIndex(3);
        emit setup.findChild<QComboBox *>(QStringLiteral("popular"))->activated(3);
        QTest::mouseClick(setup.findChild<QRadioButton *>(QStringLiteral("transparent")), Qt::LeftButton);
        if (closeBox)
            setup.close();
        else
            QTest::mouseClick(setup.findChild<QPushButton *>(QStringLiteral("cancel")), Qt::LeftButton);
        EXPECT_FALSE(setup.isVisible());
        EXPECT_EQ(setup.getResult(), PresentationSetupDialog::RESULT_CANCEL);
        EXPECT_EQ(presentation->getDefaultDimension(), before);
        EXPECT_EQ(presentation->getCurrentPage()->getDimension(), before);
        EXPECT_EQ(presentation->getCurrentPage()->getBackgroundColor(), QColor(Qt::white));
    }
}
