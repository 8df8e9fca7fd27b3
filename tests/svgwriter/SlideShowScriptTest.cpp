// The slide-show scripts of an exported document: the show's variables,
// the transition definitions, the navigation and image loader scripts, and
// the show as a browser plays it.
#include "SvgFileTestSupport.h"
#include "SvgOracles.h"
#include "SvgWriterSupport.h"

#include "export/SvgDocumentExporter.h"
#include "export/SvgExportOptions.h"
#include "page/TransitionCatalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace svgwriter;

namespace {

// The text of the first CDATA section after the variables' start.
QString variablesText(const QString &document)
{
    const qsizetype at = document.indexOf(QStringLiteral("var zdqMaxWidth"));
    const qsizetype start = document.lastIndexOf(QStringLiteral("<![CDATA["), at);
    const qsizetype end = document.indexOf(QStringLiteral("]]>"), at);
    return at < 0 ? QString() : document.mid(start + 9, end - start - 9);
}

bool writeFile(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// The transitions folder of the test's own while it lives.
class TransitionsScope
{
public:
    TransitionsScope()
    {
        QDir(m_home.path()).mkpath(TransitionCatalog::FOLDER_NAME);
        QFile::copy(QStringLiteral(STELLARC_TRANSITIONS_DIR) + QStringLiteral("/barWipeLeftToRight.svg"),
                    folder() + QStringLiteral("/barWipeLeftToRight.svg"));
        writeFile(folder() + u'/' + TransitionCatalog::DEFINITIONS_FILE,
                  QStringLiteral("barWipe.leftToRight=\nbarWipe.leftToRight.svg=barWipeLeftToRight.svg\n"));
        TransitionCatalog::setSearchFolders(m_home.path(), QString());
        TransitionCatalog::reloadCatalogue();
    }
    ~TransitionsScope()
    {
        TransitionCatalog::setSearchFolders(QString(), QString());
        TransitionCatalog::reloadCatalogue();
    }
    QString folder() const { return m_home.path() + u'/' + TransitionCatalog::FOLDER_NAME; }

private:
    QTemporaryDir m_home;
};

} // namespace

TEST(SlideShowScriptTest, VariablesListEveryPage)
{
    const OptionsScope options;
    const TransitionsScope folders;
    SvgExportOptions::setFixedSize(true);
    SvgExportOptions::setUniformScaling(false);
    SlideModelPtr first = pageOf(QSize(300, 200));
    first->setId(QStringLiteral("p1"));
    first->setAutoplay(true);
    first->setPageDuration(5.0f);
    auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("barWipe.leftToRight"), 1.5f, true);
    first->setTransition(transition);
    SlideModelPtr second = pageOf(QSize(250, 400));
    second->setId(QStringLiteral("p2"));
    PresentationModelPtr presentation = presentationOf({first, second});
    presentation->setSlideshowRepeatLimit(2);
    presentation->setNavControlPosition(4);

    const QString text = exported(*presentation);

    EXPECT_EQ(variablesText(text).toStdString(),
              (QStringLiteral("\n\tvar zdqMaxWidth=301;\n\tvar zdqMaxHeight=401;\n\tvar isWidthFixed=true;"
                              "\n\tvar isUniformlyScaled=false;\n\tvar loopLimit=2;\n\tvar svgCtrlPositionCode=4;"
                              "\n\tvar pages=[\"p1\", \"p2\" ];\n\tvar pageDurs=[5.0, 0 ];"
                              "\n\tvar transitionDurs=[1.5, 0 ];\n\tvar transDirReversed=[true, false ];"
                              "\n\tvar transitions=[\"")
               + transition->getId() + QStringLiteral("\", \"stdTrans\" ];\n   "))
                  .toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("function ") + transition->getId() + QStringLiteral("() {\n")));
}

TEST(SlideShowScriptTest, DefinitionsAreWrittenOnceUnderTheFirstName)
{
    const OptionsScope options;
    const TransitionsScope folders;
    writeFile(folders.folder() + QStringLiteral("/twice.svg"),
              QStringLiteral("<script><![CDATA[\nfunction transitionTheme() { /* transitionTheme */ }\n]]></script>\n"));
    const struct {
        const char *type;
        const char *file;
    } records[] = {
        {"barWipe.leftToRight", nullptr},
        {"barWipe.leftToRight", nullptr},
        {"my.test", "twice.svg"},
        {"my.own", nullptr},
    };
    SlideModelList pages;
    QList<TransitionCatalogPtr> transitions;
    for (const auto &record : records) {
        SlideModelPtr page = pageOf(QSize(100, 100));
        auto transition = record.file ? std::make_shared<TransitionCatalog>(QString::fromUtf8(record.type), 1.0f,
                                                                            QString::fromUtf8(record.file))
                                      : std::make_shared<TransitionCatalog>(QString::fromUtf8(record.type),
                                                                            float(pages.size() + 1));
        page->setTransition(transition);
        transitions << transition;
        pages << page;
    }
    const QString text = exported(*presentationOf(pages));
    const QString variables = variablesText(text);

    const QString shared = transitions[0]->getId();
    EXPECT_EQ(variables.count(u'"' + shared + u'"'), 2) << variables.toStdString();
    EXPECT_FALSE(variables.contains(transitions[1]->getId()));
    EXPECT_EQ(text.count(QStringLiteral("function ") + shared + u'('), 1);
    EXPECT_EQ(text.count(QStringLiteral("Bar wipe from left to right")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("function ") + transitions[2]->getId()
                              + QStringLiteral("() { /* transitionTheme */ }\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("function ") + transitions[3]->getId()));
}

TEST(SlideShowScriptTest, ScriptsComeFromTheUserTemplateAndOnlyWithSeveralPages)
{
    const OptionsScope options;
    const HomeScope home;
    const PresentationModelPtr one = presentationOf({pageOf(QSize(100, 100))});
    const QString single = exported(*one);
    EXPECT_FALSE(single.contains(QStringLiteral("<script")));

    const QString shipped = exported(*presentationOf({pageOf(QSize(100, 100)), pageOf(QSize(100, 100))}));
    EXPECT_TRUE(shipped.contains(QStringLiteral("function initSvgPageContorl(evt) { \n")));
    EXPECT_TRUE(shipped.contains(QStringLiteral("zdq:element-type=\"page-navigator\"")));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("show.svg"));
    ASSERT_TRUE(writeFile(file, shipped));
    if (const std::optional<QString> errors = testsupport::xmlErrors(file)) {
        EXPECT_EQ(errors->toStdString(), "");
    }

    ASSERT_TRUE(writeFile(home.templateFolder() + QStringLiteral("/slideSvgControl.ijs"),
                          QStringLiteral("<g id=\"own\">\n<!-- ours -->\n</g>\n")));
    const QString own = exported(*presentationOf({pageOf(QSize(100, 100)), pageOf(QSize(100, 100))}));
    EXPECT_TRUE(own.contains(QStringLiteral("<g id=\"own\"> \n<!-- ours --> \n</g> \n")));
    EXPECT_FALSE(own.contains(QStringLiteral("initSvgPageContorl")));
}
