// Every chooser filter against one set of sample names: descriptions,
// suffixes and what each accepts.
#include "fileIO/DocumentFileFilters.h"
#include "fileIO/FolderImportFileFilter.h"
#include "fileIO/InputImageFileFilter.h"
#include "fileIO/OutputImageFileFilter.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Plain names that need not exist, and "folder.png", a folder that does.
const QStringList kSamples = {
    QStringLiteral("photo.JPEG"), QStringLiteral("photo."), QStringLiteral("report."), QStringLiteral(".png"),
    QStringLiteral("x.jqva"),     QStringLiteral("x.webp"), QStringLiteral("X.WEBP"),  QStringLiteral("a.SVGZ"),
    QStringLiteral("p.png"),      QStringLiteral("t.tiff"), QStringLiteral("s.ps"),    QStringLiteral("noext"),
    QStringLiteral("d.zdq"),      QStringLiteral("d.zdqa"), QStringLiteral("v1.2/notes"), QStringLiteral("folder.png"),
};

// One table row: a filter and what it must report. The accepted list has to follow the order of
// kSamples, because acceptedBy() walks kSamples in order and the two lists are compared element by
// element.
struct FilterRow
{
    const char *name;
    ChooserFileFilterPtr filter;
    QString description;
    QString suffix;
    QStringList accepted;
};

class FileFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // folder that could not be made.
        ASSERT_TRUE(m_dir.isValid());
        // This sample must exist as a directory. With the name alone it would be just another PNG
        // file, and rows such as the SVG one could not show that choosers let folders through for
        // navigation.
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.png")));
    }

    // Takes a function instead of a filter pointer, so that the shared chooser filters and the
    // FolderImportFileFilter object on the stack can be run over the same samples.
    QStringList acceptedBy(const std::function<bool(const QString &)> &accept) const
    {
        QStringList accepted;
        for (const QString &sample : kSamples) {
            // The filter gets the full path, which lets it find folder.png on disk, while the
            // result keeps the short sample name, so expectations do not depend on the temporary
            // folder's name.
            if (accept(m_dir.filePath(sample)))
                accepted << sample;
        }
        return accepted;
    }

    QTemporaryDir m_dir;
};

TEST_F(FileFilterTest, DescriptionsSuffixesAndAcceptance)
{
    using O = OutputImageFileFilter;
    // The last sample, hence the last entry of each accepted list below. The BMP, GIF and SVG rows
    // hold nothing else, since no sample has their suffix.
    const QString folder = QStringLiteral("folder.png");
    // Acceptance can be wider than the description: the archive filter also takes x.jqva, and the
    // JPEG filter takes photo.JPEG though it names only *.jpg. Case is ignored when matching, as
    // a.SVGZ shows. The two webp rows differ only in the description, which keeps the case that
    // was asked for, while the suffix is lower case in both.
    const QList<FilterRow> rows = {
        {"svg", DocumentFileFilters::svgFilter(), "Scalable Vector Graphics (*.svg, *.svgz)", "svg", {"a.SVGZ", folder}},
        {"graphic", DocumentFileFilters::makeGraphicFileFilter(),
         "Graphic File (*.zdqa, *.zdq, *.jpg, *.jpeg, *.png, *.svg, *.svgz)", "zdqa",
         {"photo.JPEG", "x.jqva", "a.SVGZ", "p.png", "d.zdq", "d.zdqa", folder}},
        {"archive", DocumentFileFilters::archiveFilter(), "Stellarc Archive(*.zdqa)", "zdqa", {"x.jqva", "d.zdqa", folder}},
        {"older dialect", DocumentFileFilters::jqvFilter(), "JQV file (*.jqv, *.jqva)", "jqv", {"x.jqva", folder}},
        {"document", DocumentFileFilters::documentFilter(), "Stellarc (*.zdq)", "zdq", {"d.zdq", folder}},
        {"all documents", DocumentFileFilters::allDocumentsFilter(),
         "Stellarc (*.zdq, *.zdqa); Scalable Vector Graphics (*.svg, *.svgz)", "zdq",
         {"x.jqva", "a.SVGZ", "d.zdq", "d.zdqa", folder}},
        {"image", DocumentFileFilters::imageFilter(), "Image Files (*.jpg, *.jpeg, *.gif, *.png)", "jpg",
         {"photo.JPEG", "p.png", folder}},
        {"PNG", std::make_shared<O::PNGFilter>(), "PNG (*.png)", "png", {"p.png", folder}},
        {"JPEG", std::make_shared<O::JPEGFilter>(), "JPEG (*.jpg)", "jpg", {"photo.JPEG", folder}},
        {"BMP", std::make_shared<O::BMPFilter>(), "BMP (*.bmp)", "bmp", {folder}},
        {"TIFF", std::make_shared<O::TIFFFilter>(), "TIFF (*.tif, *.tiff)", "tif", {"t.tiff", folder}},
        {"GIF", std::make_shared<O::GifFilter>(), "GIF (*.gif)", "gif", {folder}},
        {"PostScript", std::make_shared<O::PSFilter>(), "PostScript (*.ps)", "ps", {"s.ps", folder}},
        {"SVGZ", std::make_shared<O::SVGZFilter>(), "GZIP compressed SVG (*.svgz)", "svgz", {"a.SVGZ", folder}},
        {"SVG", std::make_shared<O::SVGFilter>(), "SVG (*.svg)", "svg", {folder}},
        {"general webp", O::getFilterFor(QStringLiteral("webp")), "WEBP (*.webp)", "webp", {"x.webp", "X.WEBP", folder}},
        {"general WEBP", O::getFilterFor(QStringLiteral("WEBP")), "WEBP (*.WEBP)", "webp", {"x.webp", "X.WEBP", folder}},
        {"suffix base", std::make_shared<O::SuffixFilter>(), "", "", {folder}},
    };
    for (const FilterRow &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.filter->getDescription(), row.description);
        EXPECT_EQ(row.filter->getSuffix(), row.suffix);
        // QString compares null and empty as equal, so the check above cannot tell them apart.
        // This one requires a filter without a suffix, such as the suffix base, to return a null
        // string.
        EXPECT_EQ(row.filter->getSuffix().isNull(), row.suffix.isEmpty());
        EXPECT_EQ(acceptedBy([&row](const QString &file) { return row.filter->accept(file); }), row.accepted);
        // Given no file, a filter accepts nothing.
        EXPECT_FALSE(row.filter->accept(QString()));
    }
    // Unlike the choosers, the folder import takes neither folder.png nor x.jqva: what it accepts
    // is to be read as a graphic file, not to be navigated into.
    FolderImportFileFilter folderImport;
    EXPECT_EQ(acceptedBy([&folderImport](const QString &file) { return folderImport.accept(file); }),
              (QStringList{"photo.JPEG", "a.SVGZ", "p.png", "d.zdq", "d.zdqa"}));
}

TEST_F(FileFilterTest, LookupBySuffixIgnoresCase)
{
    // Several suffixes may lead to one kind of filter: JPEG and jpg both give "JPEG (*.jpg)", and
    // tif and TIFF both give the TIFF filter.
    const QList<QPair<QString, QString>> lookups = {
        {"SVG", "SVG (*.svg)"},   {"svgz", "GZIP compressed SVG (*.svgz)"}, {"Ps", "PostScript (*.ps)"},
        {"png", "PNG (*.png)"},   {"JPEG", "JPEG (*.jpg)"},                 {"jpg", "JPEG (*.jpg)"},
        {"bmp", "BMP (*.bmp)"},   {"GIF", "GIF (*.gif)"},                   {"tif", "TIFF (*.tif, *.tiff)"},
        {"TIFF", "TIFF (*.tif, *.tiff)"}, {"webp", "WEBP (*.webp)"},
    };
    for (const auto &[suffix, description] : lookups)
        EXPECT_EQ(OutputImageFileFilter::getFilterFor(suffix)->getDescription(), description) << suffix.toStdString();
    // A new filter for every call.
    EXPECT_NE(OutputImageFileFilter::getFilterFor(QStringLiteral("png")),
              OutputImageFileFilter::getFilterFor(QStringLiteral("png")));
}

TEST_F(FileFilterTest, FixedExportFiltersInOrderAndSharedDocumentFilters)
{
    // Collected in list order, because the comparison below fixes the order as well as the
    // content. A webp filter can be had from getFilterFor() but is not in this fixed list.
    QStringList suffixes;
    for (const OutputImageFileFilter::Ptr &filter : OutputImageFileFilter::getFilters())
        suffixes << filter->getSuffix();
    EXPECT_EQ(suffixes, (QStringList{"png", "jpg", "bmp", "tif", "gif", "ps", "svgz", "svg"}));

    // These compare pointers, not contents: the archive and image filters are one shared object on
    // each call, whereas makeGraphicFileFilter() builds a new one.
    EXPECT_EQ(DocumentFileFilters::archiveFilter(), DocumentFileFilters::archiveFilter());
    EXPECT_EQ(DocumentFileFilters::imageFilter(), DocumentFileFilters::imageFilter());
    EXPECT_NE(DocumentFileFilters::makeGraphicFileFilter(), DocumentFileFilters::makeGraphicFileFilter());
}

TEST_F(FileFilterTest, ExtensionRules)
{
    OutputImageFileFilter::SuffixFilter suffixFilter;
    // Without a usable suffix this function returns a single space, neither null nor empty. A name
    // ending in its dot counts as having no suffix.
    EXPECT_EQ(suffixFilter.getExtension(QStringLiteral("picture")), QStringLiteral(" "));
    EXPECT_EQ(suffixFilter.getExtension(QStringLiteral("report.")), QStringLiteral(" "));
    EXPECT_EQ(suffixFilter.getExtension(QStringLiteral("a/Picture.PNG")), QStringLiteral("png"));
    EXPECT_EQ(InputImageFileFilter::getExtension(QStringLiteral("photo.JPG")), QStringLiteral("jpg"));
    // The input filter follows another rule: a name that is only a dot and a suffix has no
    // extension, and the result is null instead of a space.
    EXPECT_TRUE(InputImageFileFilter::getExtension(QStringLiteral(".png")).isNull());
}

} // namespace
