/*
 * Applies an XSLT style sheet to an XML file with libxslt and saves the result, answering an empty
 * string on success and the reason otherwise. Calls run one at a time under a process-wide lock,
 * because they swap library-wide settings: the error handlers and the default security
 * preferences. Two guard objects set these and put the former ones back when the call ends.
 * Documents come through a replacement loader that takes local references only and narrows the
 * parser options before it calls the loader libxslt had.
 */
#include "fileIO/XslTransformer.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace {

// Options every document of a transform is parsed with: no network, no
// external DTD, entities left as references (never substituted, so an
// external one is never loaded).
int confinedOptions(int options)
{
    // The style sheet arrives with XSLT_PARSE_OPTIONS, which asks for entity substitution and DTD
    // loading; those bits are cleared here, while its merging of CDATA into text stays.
    options |= XML_PARSE_NONET;
    options &= ~(XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID | XML_PARSE_XINCLUDE);
    return options;
}

// The messages of libxml2 and libxslt during one call.
struct MessageSink
{
    QString text;
};

extern "C" void collectMessage(void *context, const char *format, ...)
{
    char buffer[2048];
    va_list arguments;
    va_start(arguments, format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // A message longer than 2047 bytes is cut. The libraries may send one message in several
    // pieces, so the pieces are appended as they come.
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
#pragma GCC diagnostic pop
    va_end(arguments);
    if (auto *sink = static_cast<MessageSink *>(context))
        sink->text += QString::fromUtf8(buffer);
}

// The loader libxslt had before ours: it keeps its own read checks.
xsltDocLoaderFunc &originalLoader()
{
    // Set once by initialiseOnce(); while it is null, confinedLoader() gives no document.
    static xsltDocLoaderFunc loader = nullptr;
    return loader;
}

bool isLocalReference(const xmlChar *uri)
{
    if (uri == nullptr)
        return false;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(uri));
    const int colon = int(text.indexOf(QLatin1Char(':')));
    // No colon gives -1 and "C:/a.xsl" gives 1, so both count as local. With "http:" the colon is
    // at 4, and the scheme before it is refused.
    if (colon <= 1)
        return true; // relative, absolute path, or a drive letter
    const QString scheme = text.left(colon).toLower();
    return scheme == QLatin1String("file");
}

extern "C" xmlDocPtr confinedLoader(const xmlChar *uri, xmlDictPtr dict, int options, void *context,
                                    xsltLoadType type)
{
    if (!isLocalReference(uri)) {
        // Reported through libxslt's own handler, so the refusal lands in the MessageSink of the
        // running transform and from there in its answer.
        xsltGenericError(xsltGenericErrorContext, "Loading %s refused: documents are read from local files only\n",
                         reinterpret_cast<const char *>(uri));
        return nullptr;
    }
    xsltDocLoaderFunc loader = originalLoader();
    return loader ? loader(uri, dict, confinedOptions(options), context, type) : nullptr;
}

void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        exsltRegisterAll();
        // Must come before xsltSetLoaderFunc(), which overwrites this variable; otherwise
        // confinedLoader() would be stored as the original and call itself without end.
        originalLoader() = xsltDocDefaultLoader;
        xsltSetLoaderFunc(confinedLoader);
    });
}

std::mutex &transformLock()
{
    static std::mutex lock;
    return lock;
}

// The error handlers of both libraries pointed at a sink while it lives.
class MessageCapture
{
public:
    // Saves the current handlers before setting its own. The sink must outlive this object, since
    // the libraries hold its address until the destructor runs.
    explicit MessageCapture(MessageSink &sink)
        : m_xmlHandler(xmlGenericError)
        , m_xmlContext(xmlGenericErrorContext)
        , m_xsltHandler(xsltGenericError)
        , m_xsltContext(xsltGenericErrorContext)
    {
        xmlSetGenericErrorFunc(&sink, collectMessage);
        xsltSetGenericErrorFunc(&sink, collectMessage);
    }
    ~MessageCapture()
    {
        xmlSetGenericErrorFunc(m_xmlContext, m_xmlHandler);
        xsltSetGenericErrorFunc(m_xsltContext, m_xsltHandler);
    }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

private:
    xmlGenericErrorFunc m_xmlHandler;
    void *m_xmlContext;
    xmlGenericErrorFunc m_xsltHandler;
    void *m_xsltContext;
};

// The security preferences of one transform, the default while it runs.
class ConfinedSecurity
{
public:
    ConfinedSecurity()
        : m_previous(xsltGetDefaultSecurityPrefs())
        , m_prefs(xsltNewSecurityPrefs())
    {
        if (!m_prefs)
            return;
        // Reading local files is not forbidden, so imports and document() can still reach them.
        for (xsltSecurityOption option : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                          XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
            xsltSetSecurityPrefs(m_prefs, option, xsltSecurityForbid);
        // Style sheets that are imported or included are checked against the default preferences,
        // because no transform context exists yet while the sheet is parsed.
        xsltSetDefaultSecurityPrefs(m_prefs);
    }
    ~ConfinedSecurity()
    {
        // The former default goes back before the preferences are freed, so libxslt keeps no
        // pointer to freed memory.
        xsltSetDefaultSecurityPrefs(m_previous);
        if (m_prefs)
            xsltFreeSecurityPrefs(m_prefs);
    }
    ConfinedSecurity(const ConfinedSecurity &) = delete;
    ConfinedSecurity &operator=(const ConfinedSecurity &) = delete;

    xsltSecurityPrefsPtr prefs() const { return m_prefs; }

private:
    xsltSecurityPrefsPtr m_previous;
    xsltSecurityPrefsPtr m_prefs;
};

struct DocumentDeleter
{
    void operator()(xmlDocPtr document) const { xmlFreeDoc(document); }
};
struct StyleSheetDeleter
{
    void operator()(xsltStylesheetPtr styleSheet) const { xsltFreeStylesheet(styleSheet); }
};
struct ContextDeleter
{
    void operator()(xsltTransformContextPtr context) const { xsltFreeTransformContext(context); }
};
using Document = std::unique_ptr<xmlDoc, DocumentDeleter>;
using StyleSheet = std::unique_ptr<xsltStylesheet, StyleSheetDeleter>;
using Context = std::unique_ptr<xsltTransformContext, ContextDeleter>;

// The input and the style sheet come through the same confined loader as
// the documents they reach.
Document parse(const QString &file, int options)
{
    const QByteArray name = QFile::encodeName(file);
    return Document(confinedLoader(reinterpret_cast<const xmlChar *>(name.constData()), nullptr, options, nullptr,
                                   XSLT_LOAD_START));
}

QString withMessages(const QString &failure, const MessageSink &sink)
{
    const QString messages = sink.text.trimmed();
    return messages.isEmpty() ? failure : failure + QLatin1Char('\n') + messages;
}

} // namespace

QString XslTransformer::transform(const QString &xmlFile, const QString &styleSheet, const QString &output)
{
    initialiseOnce();
    // Declared before the two guards and so released after them: the next call starts only when
    // the former handlers and preferences are back.
    const std::lock_guard<std::mutex> guard(transformLock());
    MessageSink sink;
    const MessageCapture capture(sink);
    const ConfinedSecurity security;
    if (!security.prefs())
        return QStringLiteral("The transformer cannot be set up.");

    Document styleDocument = parse(styleSheet, XSLT_PARSE_OPTIONS);
    if (!styleDocument)
        return withMessages(QStringLiteral("The style sheet %1 cannot be read.").arg(styleSheet), sink);
    // On success the style sheet owns its document; on failure it is ours.
    StyleSheet sheet(xsltParseStylesheetDoc(styleDocument.get()));
    if (!sheet)
        return withMessages(QStringLiteral("The style sheet %1 is not valid.").arg(styleSheet), sink);
    (void)styleDocument.release();
    // libxslt can return a sheet and still have counted errors in it. The sheet owns its document
    // by now, so this return frees both.
    if (sheet->errors > 0)
        return withMessages(QStringLiteral("The style sheet %1 is not valid.").arg(styleSheet), sink);

    // With 0 given, confinedOptions() leaves the ban on network access as the only option.
    Document input = parse(xmlFile, 0);
    if (!input)
        return withMessages(QStringLiteral("The XML file %1 cannot be read.").arg(xmlFile), sink);

    // Locals are freed in reverse order, so the context goes before the input and the sheet it
    // points at.
    Context context(xsltNewTransformContext(sheet.get(), input.get()));
    if (!context || xsltSetCtxtSecurityPrefs(security.prefs(), context.get()) != 0)
        return withMessages(QStringLiteral("The transformer cannot be set up."), sink);
    Document result(xsltApplyStylesheetUser(sheet.get(), input.get(), nullptr, nullptr, nullptr, context.get()));
    // A result document may exist even after an error or an xsl:message that terminates, so the
    // state of the context counts as well.
    const bool failed = !result || context->state == XSLT_STATE_ERROR || context->state == XSLT_STATE_STOPPED;
    if (failed)
        return withMessages(QStringLiteral("The transformation failed."), sink);

    xmlChar *bytes = nullptr;
    int length = 0;
    // The sheet is passed along because its xsl:output settings decide the method and encoding of
    // the text.
    if (xsltSaveResultToString(&bytes, &length, result.get(), sheet.get()) != 0) {
        xmlFree(bytes);
        return withMessages(QStringLiteral("The result of the transformation cannot be written."), sink);
    }
    // Copies the bytes so that they can be freed at once. An empty result leaves the pointer null
    // and gives an empty output file, which is no failure.
    const QByteArray text(reinterpret_cast<const char *>(bytes), bytes ? length : 0);
    xmlFree(bytes);

    // The output is replaced only by commit(), so a failed write leaves an earlier file as it was.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return QStringLiteral("The file %1 cannot be written: %2").arg(output, file.errorString());
    return {};
}
