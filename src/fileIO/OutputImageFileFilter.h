#pragma once

#include "fileIO/ChooserFileFilter.h"

#include <array>
#include <memory>

// The filters of the export choosers, one per output format, and their
// lookup by suffix.
class OutputImageFileFilter
{
public:
    OutputImageFileFilter() = delete;

    // The base of every export filter. A file without an extension reads as
    // the extension " ", which no filter lists; the base itself lists none
    // and so accepts folders only, and it has no suffix.
    class SuffixFilter : public ChooserFileFilter
    {
    public:
        SuffixFilter();
        // The lower-cased extension, or " " when the file has none.
        QString getExtension(const QString &file) const;
        QString extensionOf(const QString &file) const override;

    protected:
        SuffixFilter(QStringList extensions, QString description);
    };

    class PNGFilter : public SuffixFilter
    {
    public:
        PNGFilter();
    };

    class JPEGFilter : public SuffixFilter
    {
    public:
        JPEGFilter();
    };

    class BMPFilter : public SuffixFilter
    {
    public:
        BMPFilter();
    };

    class TIFFFilter : public SuffixFilter
    {
    public:
        TIFFFilter();
    };

    class GifFilter : public SuffixFilter
    {
    public:
        GifFilter();
    };

    class PSFilter : public SuffixFilter
    {
    public:
        PSFilter();
    };

    class SVGZFilter : public SuffixFilter
    {
    public:
        SVGZFilter();
    };

    class SVGFilter : public SuffixFilter
    {
    public:
        SVGFilter();
    };

    // A filter of any other suffix: it accepts that suffix, trimmed and
    // compared without regard to case, and appends it in lower case.
    class GeneralFileFilter : public SuffixFilter
    {
    public:
        explicit GeneralFileFilter(const QString &suffix);
    };

    using Ptr = std::shared_ptr<const SuffixFilter>;

    // The eight fixed export filters: PNG, JPEG, BMP, TIFF, GIF, PostScript,
    // SVGZ, SVG.
    static const std::array<Ptr, 8> &getFilters();

    // A new filter for the suffix, compared without regard to case; a suffix
    // of no fixed filter gets a GeneralFileFilter.
    static Ptr getFilterFor(const QString &suffix);
};
