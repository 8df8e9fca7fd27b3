/*
 * Defines the export filters as pairs of accepted extensions and a chooser label, handed to
 * ChooserFileFilter through SuffixFilter. Reading a file's extension is shared by all of them in
 * SuffixFilter. getFilters answers one fixed set of shared objects, while getFilterFor builds a
 * new filter on each call and falls back to GeneralFileFilter.
 */
#include "fileIO/OutputImageFileFilter.h"

#include "fileIO/DocumentArchiveIO.h"

OutputImageFileFilter::SuffixFilter::SuffixFilter()
    : ChooserFileFilter({}, QString())
{
}

OutputImageFileFilter::SuffixFilter::SuffixFilter(QStringList extensions, QString description)
    : ChooserFileFilter(std::move(extensions), std::move(description))
{
}

QString OutputImageFileFilter::SuffixFilter::getExtension(const QString &file) const
{
    const QString extension = DocumentArchiveIO::getExtension(file);
    // The blank stands in for an empty extension, so a file without one still yields a text that
    // matches none of the fixed lists.
    return extension.isEmpty() ? QStringLiteral(" ") : extension;
}

QString OutputImageFileFilter::SuffixFilter::extensionOf(const QString &file) const
{
    // Routes the virtual call to the rule above, so both names give the same answer for a file.
    return getExtension(file);
}

OutputImageFileFilter::PNGFilter::PNGFilter()
    : SuffixFilter({QStringLiteral("png")}, QStringLiteral("PNG (*.png)"))
{
}

// The label shows one spelling, but files ending in "jpeg" are accepted as well.
OutputImageFileFilter::JPEGFilter::JPEGFilter()
    : SuffixFilter({QStringLiteral("jpg"), QStringLiteral("jpeg")}, QStringLiteral("JPEG (*.jpg)"))
{
}

OutputImageFileFilter::BMPFilter::BMPFilter()
    : SuffixFilter({QStringLiteral("bmp")}, QStringLiteral("BMP (*.bmp)"))
{
}

OutputImageFileFilter::TIFFFilter::TIFFFilter()
    : SuffixFilter({QStringLiteral("tif"), QStringLiteral("tiff")}, QStringLiteral("TIFF (*.tif, *.tiff)"))
{
}

OutputImageFileFilter::GifFilter::GifFilter()
    : SuffixFilter({QStringLiteral("gif")}, QStringLiteral("GIF (*.gif)"))
{
}

OutputImageFileFilter::PSFilter::PSFilter()
    : SuffixFilter({QStringLiteral("ps")}, QStringLiteral("PostScript (*.ps)"))
{
}

// Listed apart from plain SVG: neither filter accepts the other's extension.
OutputImageFileFilter::SVGZFilter::SVGZFilter()
    : SuffixFilter({QStringLiteral("svgz")}, QStringLiteral("GZIP compressed SVG (*.svgz)"))
{
}

OutputImageFileFilter::SVGFilter::SVGFilter()
    : SuffixFilter({QStringLiteral("svg")}, QStringLiteral("SVG (*.svg)"))
{
}

// The extension is kept the way the extension rule reads a file (trimmed,
// lower case), or a suffix given in capitals would accept no file.
OutputImageFileFilter::GeneralFileFilter::GeneralFileFilter(const QString &suffix)
    : SuffixFilter({suffix.trimmed().toLower()}, suffix.toUpper() + QStringLiteral(" (*.") + suffix + u')')
{
}

const std::array<OutputImageFileFilter::Ptr, 8> &OutputImageFileFilter::getFilters()
{
    // Built on the first call and kept for the whole run. Callers share these const objects, and
    // their order is the order of the array.
    static const std::array<Ptr, 8> filters = {
        std::make_shared<const PNGFilter>(), std::make_shared<const JPEGFilter>(),
        std::make_shared<const BMPFilter>(), std::make_shared<const TIFFFilter>(),
        std::make_shared<const GifFilter>(), std::make_shared<const PSFilter>(),
        std::make_shared<const SVGZFilter>(), std::make_shared<const SVGFilter>(),
    };
    return filters;
}

// Each call creates its own object, so a result must not be compared by pointer with the entries
// of getFilters. "JPG" and "jpeg" both give a JPEGFilter.
OutputImageFileFilter::Ptr OutputImageFileFilter::getFilterFor(const QString &suffix)
{
    // Compares the whole suffix without regard to case and without trimming it; a suffix with a
    // leading dot matches no fixed filter.
    const auto is = [&suffix](const char *name) {
        return suffix.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("svg"))
        return std::make_shared<const SVGFilter>();
    if (is("svgz"))
        return std::make_shared<const SVGZFilter>();
    if (is("ps"))
        return std::make_shared<const PSFilter>();
    if (is("png"))
        return std::make_shared<const PNGFilter>();
    if (is("jpg") || is("jpeg"))
        return std::make_shared<const JPEGFilter>();
    if (is("bmp"))
        return std::make_shared<const BMPFilter>();
    if (is("gif"))
        return std::make_shared<const GifFilter>();
    if (is("tiff") || is("tif"))
        return std::make_shared<const TIFFFilter>();
    // For example, "webp" gets the extension "webp" and the label "WEBP (*.webp)".
    return std::make_shared<const GeneralFileFilter>(suffix);
}
