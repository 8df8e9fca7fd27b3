/*
 * Builds the chooser filters for documents and images by pairing a list of extensions with the
 * text shown for it. The shared filters are function-local statics behind pointers to const, so
 * concurrent first calls still build one object and no caller can alter it for the others. The
 * extension list and the description are written separately, so a new extension goes into the list
 * to take effect and into the text to be seen.
 */
#include "fileIO/DocumentFileFilters.h"

#include "fileIO/InputImageFileFilter.h"

namespace {

// The description has to be Latin-1 text, since each byte becomes one character; UTF-8 sequences
// would come out garbled.
ChooserFileFilterPtr makeFilter(QStringList extensions, const char *description)
{
    return std::make_shared<const ChooserFileFilter>(std::move(extensions), QString::fromLatin1(description));
}

} // namespace

ChooserFileFilterPtr DocumentFileFilters::svgFilter()
{
    static const ChooserFileFilterPtr filter =
        makeFilter({QStringLiteral("svg"), QStringLiteral("svgz")}, "Scalable Vector Graphics (*.svg, *.svgz)");
    return filter;
}

ChooserFileFilterPtr DocumentFileFilters::makeGraphicFileFilter()
{
    return makeFilter({QStringLiteral("zdqa"), QStringLiteral("zdq"), QStringLiteral("jqva"), QStringLiteral("jqv"),
                       QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("png"),
                       QStringLiteral("svg"), QStringLiteral("svgz")},
                      "Graphic File (*.zdqa, *.zdq, *.jpg, *.jpeg, *.png, *.svg, *.svgz)");
}

ChooserFileFilterPtr DocumentFileFilters::archiveFilter()
{
    static const ChooserFileFilterPtr filter =
        makeFilter({QStringLiteral("zdqa"), QStringLiteral("jqva")}, "Stellarc Archive(*.zdqa)");
    return filter;
}

ChooserFileFilterPtr DocumentFileFilters::jqvFilter()
{
    static const ChooserFileFilterPtr filter =
        makeFilter({QStringLiteral("jqv"), QStringLiteral("jqva")}, "JQV file (*.jqv, *.jqva)");
    return filter;
}

ChooserFileFilterPtr DocumentFileFilters::documentFilter()
{
    static const ChooserFileFilterPtr filter = makeFilter({QStringLiteral("zdq")}, "Stellarc (*.zdq)");
    return filter;
}

ChooserFileFilterPtr DocumentFileFilters::allDocumentsFilter()
{
    static const ChooserFileFilterPtr filter =
        makeFilter({QStringLiteral("zdq"), QStringLiteral("jqv"), QStringLiteral("jqva"), QStringLiteral("zdqa"),
                    QStringLiteral("svg"), QStringLiteral("svgz")},
                   "Stellarc (*.zdq, *.zdqa); Scalable Vector Graphics (*.svg, *.svgz)");
    return filter;
}

ChooserFileFilterPtr DocumentFileFilters::imageFilter()
{
    // This filter brings its own extensions and text, so it bypasses makeFilter and is held
    // through its base type.
    static const ChooserFileFilterPtr filter = std::make_shared<const InputImageFileFilter>();
    return filter;
}
