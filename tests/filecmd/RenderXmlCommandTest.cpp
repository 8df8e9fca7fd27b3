// "Render XML": the XSLT dialog's checks and questions, the transform's
// output opened in a window, a cancelled dialog doing nothing.
#include "FileCommandTestSupport.h"

#include "gui/CanvasInternalFrame.h"
#include "gui/dialog/XSLTDialog.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace {

// Turns a list into an SVG page with one rect for each item, placed by the item's x attribute. The
// two items of data.xml therefore give the two elements counted on the opened page.
const char *kToSvg = R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/list">
<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
<xsl:for-each select="item"><rect x="{@x}" y="10" width="20" height="20"/></xsl:for-each>
</svg>
</xsl:template>
</xsl:stylesheet>)";

class RenderXmlCommandTest : public MainFrameCommandTest
{
protected:
    void SetUp() override
    {
        MainFrameCommandTest::SetUp();
        // These two files are the whole content of the work folder at the start. CancelDoesNothing
        // counts them, so another file written here has to raise its number.
        writeBytes(QStringLiteral("data.xml"), "<list><item x=\"5\"/><item x=\"50\"/></list>");
        writeBytes(QStringLiteral("draw.xsl"), kToSvg);
    }
    // ASSERT_TRUE needs a void function and leaves just this helper when it fails. The QFile
    // closes itself at the end of the scope, so the bytes are on disk before a transform reads
    // them.
    void writeBytes(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The dialog filled in and confirmed as a user would.
    void fillAndConfirm(const QString &xml, const QString &xsl, const QString &output, int type = 0)
    {
        // The lambda runs later, when the command opens its dialog, so the strings are copied into
        // it. It stays in place until the next assignment, and each new run with other values
        // needs a new call.
        m_log->onModalDialog = [=](QDialog &dialog) {
            auto *xslt = qobject_cast<XSLTDialog *>(&dialog);
            // The cast to int gives this return the type of dialog.result(), as a lambda with a
            // deduced return type needs the same type from all its returns.
            if (!xslt)
                return int(QDialog::Rejected);
            xslt->getXmlField()->setText(xml);
            xslt->getXslField()->setText(xsl);
            xslt->getOutputField()->setText(output);
            xslt->getTypeCombo()->setCurrentIndex(type);
            xslt->transform();
            // The result of a QDialog stays Rejected until it is accepted, so a transform() that
            // stops at a check reports the same as a cancelled dialog.
            return dialog.result();
        };
    }
    // An empty log gives an empty string, so a missing message fails the comparison instead of
    // reading past the list.
    QString lastMessage() const { return m_log->records.isEmpty() ? QString() : m_log->records.last().text; }
};

TEST_F(RenderXmlCommandTest, EachBadRowIsToldAndTheDialogStays)
{
    makeFolder(QStringLiteral("folder"));
    const QString xml = path(QStringLiteral("data.xml"));
    const QString xsl = path(QStringLiteral("draw.xsl"));
    struct Case
    {
        QString xml;
        QString xsl;
        const char *message;
    };
    // Each case spoils one row and leaves the other valid, so the message can be traced to that
    // row. Blanks count as an empty name, and a folder is refused although the path exists. The
    // last case gives data.xml as the style sheet: it exists and is well-formed XML, so it fails
    // later than the path checks.
    const QList<Case> cases = {
        {QStringLiteral("   "), xsl, "XML source file can not be null."},
        {path(QStringLiteral("missing.xml")), xsl, "Invalid XML source file."},
        {path(QStringLiteral("folder")), xsl, "Invalid XML source file."},
        {xml, QString(), "XSL style sheet file can not be null."},
        {xml, path(QStringLiteral("missing.xsl")), "Invalid XSL style sheet file."},
        {xml, path(QStringLiteral("folder")), "Invalid XSL style sheet file."},
        {xml, xml, "not valid"},
    };
    for (const Case &c : cases) {
        // A new dialog for each case keeps fields and results of the case before out of it. It is
        // shown first because isVisible() is how the test sees that a refused transform leaves the
        // dialog open.
        XSLTDialog dialog(m_frame);
        dialog.show();
        dialog.getXmlField()->setText(c.xml);
        dialog.getXslField()->setText(c.xsl);
        dialog.getOutputField()->setText(path(QStringLiteral("out.svg")));
        dialog.transform();
        EXPECT_TRUE(lastMessage().contains(QLatin1String(c.message))) << lastMessage().toStdString();
        EXPECT_TRUE(dialog.isVisible()) << c.message;
        EXPECT_TRUE(dialog.getResultFile().isEmpty());
    }
    // Checked once after all cases: not one of them may have created the output, not even as an
    // empty file.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.svg"))));
}

TEST_F(RenderXmlCommandTest, TheResultIsWrittenWithItsTypeAndOpened)
{
    ASSERT_TRUE(m_frame->getRenderXmlItem()->isEnabled());
    fillAndConfirm(path(QStringLiteral("data.xml")), path(QStringLiteral("draw.xsl")), path(QStringLiteral("out.xml")));
    m_frame->getRenderXmlItem()->trigger();
    // Type 0 appends its suffix and does not replace the one typed, so out.xml becomes
    // out.xml.svg.
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("out.xml.svg"))));
    ASSERT_EQ(m_frame->getCanvasList().size(), 1);
    EXPECT_EQ(m_frame->getCanvasList().first()->getPresentation()->getFile(), path(QStringLiteral("out.xml.svg")));
    EXPECT_EQ(m_frame->getCanvasList().first()->getPresentation()->getPages().first()->getElements().size(), 2);
    // Asserted before first(), which must not be called on an empty list.
    ASSERT_FALSE(m_log->dialogs.isEmpty());
    EXPECT_EQ(m_log->dialogs.first(), qMakePair(QStringLiteral("runModalDialog"), QStringLiteral("Render XML")));

    // An empty output goes beside the XML file under a new name.
    m_frame->closeAll();
    fillAndConfirm(path(QStringLiteral("data.xml")), path(QStringLiteral("draw.xsl")), QString());
    m_frame->renderXml();
    // An empty relative path gives the work folder itself. The pattern leaves out data.xml and the
    // out.xml.svg of the first run.
    const QStringList written =
        QDir(path(QString())).entryList({QStringLiteral("data.xml.*.svg")}, QDir::Files);
    ASSERT_EQ(written.size(), 1) << written.join(u' ').toStdString();
    // The fixed parts "data.xml." and ".svg" make 13 characters. The name has to be longer than
    // 21, so the part put between them has at least 9 characters.
    EXPECT_GT(written.first().size(), QStringLiteral("data.xml..svg").size() + 8);
    ASSERT_EQ(m_frame->getCanvasList().size(), 1);

    // "ZDQ" gives a zdq name; "Others" keeps the name typed.
    fillAndConfirm(path(QStringLiteral("data.xml")), path(QStringLiteral("draw.xsl")), path(QStringLiteral("r1")), 1);
    m_frame->renderXml();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("r1.zdq"))));
    fillAndConfirm(path(QStringLiteral("data.xml")), path(QStringLiteral("draw.xsl")), path(QStringLiteral("r2.txt")), 2);
    m_frame->renderXml();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("r2.txt"))));
}

TEST_F(RenderXmlCommandTest, AnExistingOutputIsReplacedOnlyWhenTheUserSaysSo)
{
    // Known content, so that the test can tell an untouched file from a rewritten one.
    writeBytes(QStringLiteral("out.svg"), "previous");
    XSLTDialog dialog(m_frame);
    dialog.show();
    dialog.getXmlField()->setText(path(QStringLiteral("data.xml")));
    dialog.getXslField()->setText(path(QStringLiteral("draw.xsl")));
    dialog.getOutputField()->setText(path(QStringLiteral("out.svg")));
    // The answers are used up in order: the first transform() gets No and the second gets Yes.
    answerQuestions({Prompter::Answer::No, Prompter::Answer::Yes});
    dialog.transform();
    // One refused transform leaves two records, the question and then the message asking for
    // another destination. The size is asserted before records[0] is read.
    ASSERT_GE(m_log->records.size(), 2);
    EXPECT_EQ(m_log->records[0].text, path(QStringLiteral("out.svg")) + QStringLiteral(" exists. Replace it?"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Please choose a new destination file or leave it blank."));
    EXPECT_TRUE(dialog.isVisible());
    QFile previous(path(QStringLiteral("out.svg")));
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), QByteArray("previous"));
    // Closed before the second transform(), because an open handle can keep a file from being
    // replaced on some platforms, and because a QFile has to be closed before it is opened again.
    previous.close();

    // The same dialog is used again with its fields unchanged, so the different outcome comes from
    // the answer alone. The name already ends in .svg and gets no second suffix.
    dialog.transform();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.getResultFile(), path(QStringLiteral("out.svg")));
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_TRUE(previous.readAll().contains("<svg"));
}

TEST_F(RenderXmlCommandTest, CancelDoesNothing)
{
    // Ends the dialog as the Cancel button would, with Rejected as the result handed back to the
    // command.
    m_log->onModalDialog = [](QDialog &dialog) {
        dialog.reject();
        return dialog.result();
    };
    m_frame->renderXml();
    EXPECT_TRUE(m_frame->getCanvasList().isEmpty());
    EXPECT_TRUE(m_log->records.isEmpty());
    // Just data.xml and draw.xsl from SetUp() may be there.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files).size(), 2);
}

TEST_F(RenderXmlCommandTest, BrowseFiltersByTheRowsExtension)
{
    XSLTDialog dialog(m_frame);
    // Three answers meet four calls: the XML row gets a file, the XSL row is cancelled, the output
    // row gets pic.svg. After the fourth call the output field is still expected to show pic.svg.
    answerFiles({{true, path("data.xml"), -1}, {false, QString(), -1}, {true, path("pic.svg"), -1}});
    dialog.chooseFile(XSLTDialog::Row::Xml);
    dialog.chooseFile(XSLTDialog::Row::Xsl);
    dialog.chooseFile(XSLTDialog::Row::Output);
    // The filter of the output row follows the type combo. With type 2, which has no suffix of its
    // own, it changes from SVG to all files.
    dialog.getTypeCombo()->setCurrentIndex(2);
    dialog.chooseFile(XSLTDialog::Row::Output);
    ASSERT_EQ(m_log->fileRecords.size(), 4);
    EXPECT_EQ(m_log->fileRecords[0].title, QStringLiteral("Choose file..."));
    EXPECT_EQ(m_log->fileRecords[0].nameFilters, (QStringList{"XML source file (.xml) (*)"}));
    EXPECT_EQ(m_log->fileRecords[1].nameFilters, (QStringList{"XSL style sheet (.xsl) (*)"}));
    EXPECT_EQ(m_log->fileRecords[2].nameFilters, (QStringList{"Scalable Vector Graphics (.svg) (*)"}));
    EXPECT_EQ(m_log->fileRecords[3].nameFilters, (QStringList{"All Files (*)"}));
    // The field shows the path with the platform's separators, while path() is compared in Qt's
    // form with forward slashes, so the expected value is converted too.
    EXPECT_EQ(dialog.getXmlField()->text(), QDir::toNativeSeparators(path(QStringLiteral("data.xml"))));
    EXPECT_TRUE(dialog.getXslField()->text().isEmpty());
    EXPECT_EQ(dialog.getOutputField()->text(), QDir::toNativeSeparators(path(QStringLiteral("pic.svg"))));
}

} // namespace
