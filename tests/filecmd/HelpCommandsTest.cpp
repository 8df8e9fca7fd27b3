// The Help menu: the quick reference and the web site through the browser
// opener (a recording one here, so no browser starts), and the About dialog.
#include "FileCommandTestSupport.h"

#include "gui/AboutDialog.h"
#include "gui/ExternalOpener.h"
#include "util/GraphicUtilities.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

namespace {

// Stands in for the browser: it notes each address and reports the outcome fixed at construction,
// so both the success and the failure path of the commands can be driven.
class RecordingOpener : public ExternalOpener
{
public:
    explicit RecordingOpener(QList<QUrl> *opened, bool succeeds)
        : m_opened(opened)
        , m_succeeds(succeeds)
    {
    }
    bool openUrl(const QUrl &url) override
    {
        // Recorded before the outcome is returned, so a failed opening is in the list too.
        m_opened->append(url);
        return m_succeeds;
    }

private:
    // Not owned. The list belongs to the fixture, so it survives when useOpener() installs another
    // opener, and it must outlive the opener that writes to it.
    QList<QUrl> *m_opened;
    bool m_succeeds;
};

class HelpCommandsTest : public MainFrameCommandTest
{
protected:
    void TearDown() override
    {
        // The installed opener is shared by the whole program and points at m_opened, so it must
        // be replaced before the fixture and its list go away.
        ExternalOpener::install(nullptr);
        MainFrameCommandTest::TearDown();
    }
    void useOpener(bool succeeds) { ExternalOpener::install(std::make_unique<RecordingOpener>(&m_opened, succeeds)); }
    QStringList messages() const
    {
        QStringList texts;
        for (const ScriptedPrompter::Record &record : m_log->records)
            texts << record.text;
        return texts;
    }

    QList<QUrl> m_opened;
};

// Pixels within 2 of the version line's colour right of its start and around
// its line.
int versionPixels(const QImage &image)
{
    int count = 0;
    // Looks only at rows 140 to 174 and columns from 156 on, where the version line is drawn. The
    // image bounds are checked as well, since pixelColor() needs a valid position.
    for (int y = 140; y < 175 && y < image.height(); ++y) {
        for (int x = 156; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel must lie between 49 and 53, so small rounding differences still count
            // but blended glyph edges mostly do not.
            if (qAbs(c.red() - 51) <= 2 && qAbs(c.green() - 51) <= 2 && qAbs(c.blue() - 51) <= 2)
                ++count;
        }
    }
    return count;
}

TEST_F(HelpCommandsTest, TheQuickReferenceOpensThePageBesideTheProgram)
{
    useOpener(true);
    ASSERT_TRUE(m_frame->getQuickReferenceItem()->isEnabled());
    m_frame->getQuickReferenceItem()->trigger();
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened.first(),
              QUrl::fromLocalFile(GraphicUtilities::getApplicationHome() + QStringLiteral("/doc/QuickReference.htm")));
    EXPECT_TRUE(messages().isEmpty());
    // The build puts the page beside the program.
    EXPECT_TRUE(QFileInfo(QStringLiteral(STELLARC_DOC_DIR "/QuickReference.htm")).isFile());

    // The second opener reports failure. The command is called directly this time and must tell
    // the user in exactly one message.
    useOpener(false);
    m_frame->showQuickReference();
    EXPECT_EQ(messages(), (QStringList{"Error bringing up browser mozilla to view the quick reference."}));
}

TEST_F(HelpCommandsTest, TheWebSiteNeedsAnAddress)
{
    // This opener would succeed, so the empty list below shows that openWebSite() itself stops
    // without an address. Calling it directly gets past the disabled menu item.
    useOpener(true);
    EXPECT_FALSE(m_frame->getOnlineItem()->isEnabled());
    m_frame->openWebSite();
    EXPECT_TRUE(m_opened.isEmpty());

    // The query and the fragment are there to show that the whole address survives the way through
    // QUrl.
    const QString address = QStringLiteral("https://stellarc.example.org/help?a=1#top");
    m_frame->setWebAddress(address);
    ASSERT_TRUE(m_frame->getOnlineItem()->isEnabled());
    m_frame->getOnlineItem()->trigger();
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened.first().toString(), address);
    EXPECT_TRUE(messages().isEmpty());

    useOpener(false);
    m_frame->openWebSite();
    EXPECT_EQ(messages(), (QStringList{"Error bringing up browser mozilla, please visit " + address + "."}));

    m_frame->setWebAddress(QString());
    EXPECT_FALSE(m_frame->getOnlineItem()->isEnabled());
}

TEST_F(HelpCommandsTest, AboutShowsTheVersionOverThePictureAndAClickEndsIt)
{
    QPointer<QDialog> shown;
    bool checked = false;
    // Runs while the trigger() call below is still in progress, so the captured locals are alive.
    // It returns a value, which rules out ASSERT macros inside; an early return is used instead.
    m_log->onModalDialog = [&](QDialog &dialog) {
        shown = &dialog;
        auto *about = qobject_cast<AboutDialog *>(&dialog);
        // Leaves checked false, and the expectation after trigger() then fails.
        if (!about)
            return int(QDialog::Rejected);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
        EXPECT_EQ(dialog.parentWidget(), m_frame.data());
        EXPECT_TRUE(dialog.isModal());
        QLabel *label = about->getImageLabel();
        EXPECT_EQ(label->size(), QSize(330, 216));
        EXPECT_TRUE(label->text().isEmpty());
        const QSize screen = QGuiApplication::primaryScreen()->size();
        EXPECT_EQ(dialog.pos(), QPoint(screen.width() / 2 - dialog.width() / 2, screen.height() / 2 - dialog.height() / 2));
        const QImage first = label->grab().toImage();
        // The number of matching pixels depends on the font, so only a lower bound is set. The
        // picture alone has none, as the next test shows, so these come from the drawn text.
        EXPECT_GT(versionPixels(first), 20);
        // Covered and shown again: the line is drawn again.
        label->repaint();
        EXPECT_GT(versionPixels(label->grab().toImage()), 20);
        // The click goes to the dialog near its corner, not to the label. It must hide the dialog
        // and also drop the label's picture.
        QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(label->pixmap().isNull());
        // Proves that the checks above ran at all; without it, a dialog that never opened would
        // pass unnoticed.
        checked = true;
        return dialog.result();
    };
    ASSERT_TRUE(m_frame->getAboutItem()->isEnabled());
    m_frame->getAboutItem()->trigger();
    EXPECT_TRUE(checked);
    // Disposed once shown.
    EXPECT_TRUE(shown.isNull());
}

TEST_F(HelpCommandsTest, ThePictureAloneHasNoVersionColourAndTheCloseBoxHides)
{
    AboutDialog dialog(m_frame);
    dialog.show();
    // The control for versionPixels(): zero matches in the bare picture make the count in the test
    // above meaningful.
    const QImage picture(AboutDialog::IMAGE_PATH);
    ASSERT_EQ(picture.size(), QSize(330, 216));
    EXPECT_EQ(versionPixels(picture.convertToFormat(QImage::Format_RGB32)), 0);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
