/*
 * Builds a presentation by walking one token stream in nested loops, each of which consumes tokens
 * up to its closing tag or the end of the stream and then hands the stream back to its caller.
 * Pages, themes and theme settings pass between the methods through XReadContext under agreed
 * keys, more than through return values. A page looks its theme up as soon as it meets the name,
 * so a theme has to be read before the pages that use it. Tokens that a loop does not know are
 * skipped.
 */
#include "fileIO/LegacyDocumentReader.h"

#include "format/DefinitionGenerator.h"
#include "format/DocumentReadException.h"
#include "format/XObjectReader.h"
#include "format/XReadContext.h"
#include "page/PageBackground.h"
#include "page/TransitionCatalog.h"
#include "util/NumberParser.h"
#include "util/XTokenizer.h"

#include <QColor>
#include <QSize>

namespace {

// Keys of the read context. Themes are stored there under their own names as well, which is how a
// page finds the one it asks for.
const QString kSlides = QStringLiteral("slides");
const QString kCurrentPage = QStringLiteral("CurrentPage");
const QString kMasterTheme = QStringLiteral("MasterTheme");
const QString kMasterTransTheme = QStringLiteral("MasterTransTheme");
const QString kThemeBackground = QStringLiteral("ThemeBackground");
const QString kThemeAlign = QStringLiteral("ThemeAlign");
const QString kThemeDimension = QStringLiteral("ThemeDimension");

// The end of the stream counts as a closing tag, so a document cut off inside a canvas ends the
// loop instead of keeping it running. Tags are compared without their ">".
bool isCanvasEnd(const QString &token)
{
    return token == XTokenizer::endToken() || token == QLatin1String("</Canvas")
           || token == QLatin1String("</canvas");
}

// Width and height from the next two tokens (the stream's current set). A
// token that is no number ends the read with a reason naming it; numbers
// that are no size within the bounds are ignored with a warning.
std::optional<QSize> readDimension(XReadContext &context, XTokenizer &tokens, const QString &tag)
{
    const QString widthText = tokens.next();
    const QString heightText = tokens.next();
    std::optional<qint64> values[2];
    bool numbers = true;
    for (int i = 0; i < 2; ++i) {
        const QString &text = i == 0 ? widthText : heightText;
        // Text that neither parser takes, such as "wide", ends the whole read. Text that only
        // parseDouble takes leaves the value empty, which leads to the warning below and not to an
        // exception.
        values[i] = NumberParser::parseLong(text);
        if (!values[i] && !NumberParser::parseDouble(text))
            throw DocumentReadException(QStringLiteral("Not a number in %1: \"%2\"").arg(tag, text));
        numbers = numbers && values[i].has_value();
    }
    // Both bounds are included: 1 x 100000 is taken, 0 x 600 is ignored. The check also keeps the
    // later narrowing from qint64 to int free of loss.
    const auto inRange = [](const std::optional<qint64> &v) {
        return v && *v >= 1 && *v <= LegacyDocumentReader::MAX_DIMENSION;
    };
    if (!numbers || !inRange(values[0]) || !inRange(values[1])) {
        context.warn(QStringLiteral("The size %1 x %2 of %3 is not a size of 1 to %4 and is ignored.")
                         .arg(widthText, heightText, tag)
                         .arg(LegacyDocumentReader::MAX_DIMENSION));
        return std::nullopt;
    }
    return QSize(int(*values[0]), int(*values[1]));
}

// After "<background": one token taken with the value set and dropped,
// then red, green, blue and alpha; white when they do not parse.
QColor readBackground(XTokenizer &tokens)
{
    tokens.next(XTokenizer::documentValueDelimiters());
    int components[4];
    bool valid = true;
    // The loop goes on after a bad component so that the same number of tokens is consumed
    // whatever they hold, and the caller resumes at the right place. For 255, 300, 0, 255 the 300
    // clears valid, the rest are stored as 0, and the answer is white. Once valid is false, the
    // optional is no longer dereferenced.
    for (int &component : components) {
        const std::optional<qint32> value = NumberParser::parseInt(tokens.next());
        valid = valid && value && *value >= 0 && *value <= 255;
        component = valid ? *value : 0;
    }
    return valid ? QColor(components[0], components[1], components[2], components[3]) : QColor(Qt::white);
}

// Makes a default page on first demand, so that a subject can be stored before any canvas was
// read. That page is not added to the slide list; it only serves as the current one until a canvas
// replaces it.
SlideModelPtr currentPage(XReadContext &context)
{
    SlideModelPtr page = context.lookup<SlideModel>(kCurrentPage);
    if (!page) {
        page = SlideModel::createDefault();
        context.put(kCurrentPage, page);
    }
    return page;
}

// Answers the list held by the context and not a copy, so a page appended by readObjects is seen
// by parse at the end.
std::shared_ptr<SlideModelList> slides(XReadContext &context)
{
    auto list = context.lookup<SlideModelList>(kSlides);
    if (!list) {
        list = std::make_shared<SlideModelList>();
        list->reserve(10);
        context.put(kSlides, list);
    }
    return list;
}

// Reads one theme block up to endTag. While readObjects collects the objects, it also meets the
// theme's canvas, whose color, alignment and size it leaves in the context. The theme is made only
// afterwards, and the settings are then moved onto it.
void readTheme(XReadContext &context, XTokenizer &tokens, const QString &endTag, bool master)
{
    // One token ahead of the name is dropped. The name must be taken here, before readObjects
    // moves the stream on.
    tokens.next();
    const QString name = tokens.next();
    const std::optional<XComponentList> objects = LegacyDocumentReader::readObjects(context, endTag, tokens);
    auto theme = std::make_shared<PageBackground>(objects.value_or(XComponentList()));
    theme->setId(name);
    context.put(name, theme);
    if (master)
        context.put(kMasterTheme, theme);
    if (const auto color = context.lookup<QColor>(kThemeBackground))
        theme->setColor(*color);
    if (const auto align = context.lookup<QString>(kThemeAlign))
        theme->setModeByName(*align);
    if (const auto dimension = context.lookup<QSize>(kThemeDimension))
        theme->setDimension(*dimension);
    // Cleared once used: otherwise a following theme whose canvas names no background would take
    // over the color of this one.
    context.remove(kThemeBackground);
    context.remove(kThemeAlign);
    context.remove(kThemeDimension);
}

} // namespace

PresentationModelPtr LegacyDocumentReader::readText(const QString &text, WarningCollector *reporter)
{
    XTokenizer tokens(text);
    return parse(&tokens, reporter);
}

// Gathers everything in the context first and assembles the presentation after the loop, so the
// master theme and master size hold for the document wherever their tags stand at the top level.
PresentationModelPtr LegacyDocumentReader::parse(XTokenizer *tokens, WarningCollector *reporter)
{
    if (!tokens)
        return nullptr;
    XReadContext context(reporter);
    slides(context);
    currentPage(context);
    std::optional<QSize> masterDimension;
    for (;;) {
        const QString token = tokens->next(XTokenizer::tagDelimiters());
        if (token == XTokenizer::endToken() || token == QLatin1String("</JQVDocument"))
            break;
        // The lists that readObjects returns are not needed at this level, because finished pages
        // reach the presentation through the slide list in the context.
        if (token == QLatin1String("<Themes"))
            readThemes(context, *tokens);
        else if (token == QLatin1String("<Slide"))
            readObjects(context, QStringLiteral("</Slide"), *tokens);
        else if (token == QLatin1String("<jqv"))
            readObjects(context, QStringLiteral("</jqv"), *tokens);
        else if (token == QLatin1String("<MasterDimension"))
            masterDimension = readDimension(context, *tokens, token).value_or(masterDimension.value_or(QSize()));
        else if (token == QLatin1String("<Subject"))
            // A subject ahead of the pages goes to the first one read.
            currentPage(context)->setSubject(tokens->readText(QStringLiteral("</Subject")));
    }

    auto presentation = std::make_shared<PresentationModel>();
    if (const auto theme = context.lookup<PageBackground>(kMasterTheme))
        presentation->setDefaultBackground(theme);
    // An unusable size keeps an earlier usable one: 800 x 600 followed by 0 x 0 stays 800 x 600.
    // When no usable size came at all, the value is QSize(), which is not valid, and the
    // presentation keeps its own default.
    if (masterDimension && masterDimension->isValid())
        presentation->setDefaultDimension(*masterDimension);
    if (const auto transition = context.lookup<TransitionCatalog>(kMasterTransTheme))
        presentation->setTransitionForAllPages(transition);
    // This is a copy, so the page added for an empty document does not enter the context's list.
    SlideModelList pages = *slides(context);
    // A document without pages still opens on one empty page.
    if (pages.isEmpty())
        pages.append(presentation->createPage());
    presentation->setPages(pages);
    return presentation;
}

std::optional<XComponentList> LegacyDocumentReader::readObjects(XReadContext &context, const QString &endTag,
                                                                XTokenizer &tokens)
{
    // The end tag also tells the kind of block: in a theme a canvas holds settings for the
    // context, elsewhere it starts a page.
    const bool theme = endTag == QLatin1String("</MasterDesignTheme") || endTag == QLatin1String("</CustomDesignTheme");
    XComponentList objects;
    // The page made at "<Canvas": objects read after it still join it.
    SlideModelPtr canvasPage;
    for (;;) {
        const QString token = tokens.next(XTokenizer::tagDelimiters());
        if (token == XTokenizer::endToken() || token == endTag)
            break;
        // Stays null for tags that yield no object, so the step at the bottom of the loop passes
        // them by.
        XComponentPtr object;
        if (token == QLatin1String("<Object")) {
            object = XObjectReader::readObject(context, tokens);
        } else if (token == QLatin1String("<Group")) {
            object = XObjectReader::readGroup(context, tokens);
        } else if (token == QLatin1String("<Define")) {
            DefinitionGenerator::read(context, tokens);
        } else if (token == QLatin1String("<Canvas") || token == QLatin1String("<canvas")) {
            if (theme) {
                readThemeCanvas(context, tokens);
            } else {
                SlideModelPtr page = readPageCanvas(context, tokens);
                // With A and B read before the canvas and C after it, A and B go in here and C
                // through the append below.
                page->setElements(objects);
                // The subject must be taken before the new page becomes the current one. This is
                // how a subject ahead of the first canvas reaches the first page; a page that is
                // given none of its own keeps the subject of the page before it.
                page->setSubject(currentPage(context)->getSubject());
                slides(context)->append(page);
                context.put(kCurrentPage, page);
                canvasPage = page;
            }
        } else if (token == QLatin1String("<Subject")) {
            currentPage(context)->setSubject(tokens.readText(QStringLiteral("</Subject")));
        }
        if (object) {
            objects.append(object);
            if (canvasPage)
                canvasPage->getElements().append(object);
        }
    }
    if (objects.isEmpty())
        return std::nullopt;
    return objects;
}

// readTheme consumes a theme up to its own closing tag, so this loop sees only what stands between
// the themes.
void LegacyDocumentReader::readThemes(XReadContext &context, XTokenizer &tokens)
{
    for (;;) {
        const QString token = tokens.next(XTokenizer::tagDelimiters());
        if (token == XTokenizer::endToken() || token == QLatin1String("</Themes"))
            return;
        if (token == QLatin1String("<MasterDesignTheme"))
            readTheme(context, tokens, QStringLiteral("</MasterDesignTheme"), true);
        else if (token == QLatin1String("<CustomDesignTheme"))
            readTheme(context, tokens, QStringLiteral("</CustomDesignTheme"), false);
    }
}

// Starts from a default page and overwrites only what the canvas names; at the end of the stream
// the page is returned as far as it was read.
SlideModelPtr LegacyDocumentReader::readPageCanvas(XReadContext &context, XTokenizer &tokens)
{
    SlideModelPtr page = SlideModel::createDefault();
    for (;;) {
        const QString token = tokens.next(XTokenizer::tagDelimiters());
        if (isCanvasEnd(token))
            return page;
        if (token == QLatin1String("<dimension")) {
            if (const std::optional<QSize> dimension = readDimension(context, tokens, token))
                page->setDimension(*dimension);
        } else if (token == QLatin1String("<background")) {
            page->setBackgroundColor(readBackground(tokens));
        } else if (token == QLatin1String("<designTheme_use")) {
            // A name that finds no theme leaves the background as it was.
            if (const auto theme = context.lookup<PageBackground>(tokens.next()))
                page->setBackground(theme);
        } else if (token == QLatin1String("<themeLayout")) {
            page->setBackgroundPosition(PageBackground::getPositionCode(tokens.next()));
        }
    }
}

// The theme object does not exist yet at this point, so the settings wait in the context for
// readTheme, which looks each up under the same key and type.
void LegacyDocumentReader::readThemeCanvas(XReadContext &context, XTokenizer &tokens)
{
    if (!tokens.hasMoreTokens())
        return;
    for (;;) {
        const QString token = tokens.next(XTokenizer::tagDelimiters());
        if (isCanvasEnd(token))
            return;
        if (token == QLatin1String("<dimension")) {
            if (const std::optional<QSize> dimension = readDimension(context, tokens, token))
                context.put(kThemeDimension, std::make_shared<QSize>(*dimension));
        } else if (token == QLatin1String("<background")) {
            context.put(kThemeBackground, std::make_shared<QColor>(readBackground(tokens)));
        } else if (token == QLatin1String("<layout")) {
            // Kept as the name; readTheme turns it into a mode with setModeByName.
            context.put(kThemeAlign, std::make_shared<QString>(tokens.next()));
        }
    }
}

QString LegacyDocumentReader::stripClosing(const QString &token)
{
    return XObjectReader::stripClosing(token);
}
