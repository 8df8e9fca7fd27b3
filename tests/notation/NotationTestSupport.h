#pragma once

#include "notation/MarkupAttributeMap.h"
#include "notation/MarkupTokenizer.h"
#include "notation/TextRun.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace notationtest {

// One token as a line: kind, value in quotes, keyword and attribute text of
// a KEYWORD, "*" after a CLOSE whose closeAfterNonText is set, and "@" the
// depth.
inline QString tokenLine(const MarkupTokenizer &tokens)
{
    QString line;
    switch (tokens.type()) {
    case MarkupTokenizer::END: line = QStringLiteral("END"); break;
    case MarkupTokenizer::KEYWORD:
        line = QStringLiteral("KEYWORD %1 $%2$").arg(tokens.keyword(), tokens.attributeText());
        break;
    case MarkupTokenizer::CLOSE: line = tokens.closeAfterNonText() ? QStringLiteral("CLOSE*") : QStringLiteral("CLOSE"); break;
    case MarkupTokenizer::TEXT: line = QStringLiteral("TEXT \"%1\"").arg(tokens.value()); break;
    case MarkupTokenizer::MATH_LETTERS: line = QStringLiteral("MATH \"%1\"").arg(tokens.value()); break;
    case MarkupTokenizer::SYMBOL: line = QStringLiteral("SYMBOL \"%1\"").arg(tokens.value()); break;
    default: line = QStringLiteral("?%1").arg(tokens.type()); break;
    }
    return line + QStringLiteral(" @%1").arg(tokens.depth());
}

// A typed attribute value as text: booleans as they are, "i:" ints, "f:"
// floats (six digits), "s:" texts, "c:" colours (#rrggbb, #aarrggbb when
// not opaque, or null), "stroke(...)" line styles.
inline QString valueText(const MarkupAttributeValue &value)
{
    if (const bool *flag = std::get_if<bool>(&value))
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    if (const int *number = std::get_if<int>(&value))
        return QStringLiteral("i:%1").arg(*number);
    if (const float *number = std::get_if<float>(&value))
        return QStringLiteral("f:%1").arg(double(*number), 0, 'g', 6);
    if (const QString *text = std::get_if<QString>(&value))
        return QStringLiteral("s:") + *text;
    if (const auto *color = std::get_if<std::optional<QColor>>(&value)) {
        if (!*color)
            return QStringLiteral("c:null");
        return QStringLiteral("c:") + (*color)->name((*color)->alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    }
    const MarkupLineStyle &style = std::get<MarkupLineStyle>(value);
    QStringList dashes;
    for (const float dash : style.dashArray().value_or(QList<float>()))
        dashes.append(QString::number(double(dash)));
    return QStringLiteral("stroke(%1 %2 %3 %4 [%5] %6)")
        .arg(double(style.width()))
        .arg(style.cap())
        .arg(style.join())
        .arg(double(style.miterLimit()))
        .arg(dashes.join(u' '))
        .arg(double(style.dashPhase()));
}

// The map as "key=value" pieces in order, joined by ";"; "none" for no map.
inline QString attributeLine(const std::optional<MarkupAttributeMap> &attributes)
{
    if (!attributes)
        return QStringLiteral("none");
    QStringList pieces;
    for (const auto &[key, value] : *attributes)
        pieces.append(key + u'=' + valueText(value));
    return pieces.join(u';');
}

// A run as a line: its text in quotes, "#" its index, "^" the index of its
// prev ("-" for none), "x" its x with "!" when the markup set it, "dx", its
// own font ("none", or the style and size), its fill ("none", "null" when
// the markup made it unfilled, or #rrggbb) and "ul" when underlined.
inline QString runLine(const TextRun &run)
{
    QString font = QStringLiteral("none");
    if (const std::optional<TextFont> &own = run.getFont()) {
        const char *style = own->isBold() ? (own->isItalic() ? "bolditalic" : "bold")
                                          : (own->isItalic() ? "italic" : "plain");
        font = QString::fromLatin1(style) + u' ' + QString::number(double(own->size()), 'g', 7);
    }
    QString fill = run.isNoFill() ? QStringLiteral("null") : QStringLiteral("none");
    if (run.getFill())
        fill = run.getFill()->color().name();
    QString line = QStringLiteral("'%1' #%2 ^%3 x%4%5 dx%6 font:%7 fill:%8")
                       .arg(run.getText())
                       .arg(run.getIndex())
                       .arg(run.getPrev() ? QString::number(run.getPrev()->getIndex()) : QStringLiteral("-"))
                       .arg(run.getX())
                       .arg(run.isXSet() ? QStringLiteral("!") : QString())
                       .arg(run.getDx())
                       .arg(font, fill);
    if (run.isUnderline())
        line += QStringLiteral(" ul");
    return line;
}

inline QStringList runLines(const TextRunList &runs)
{
    QStringList lines;
    for (const TextRunPtr &run : runs)
        lines.append(runLine(*run));
    return lines;
}

// A laid-out run as a line: "text@x,y" for each line it is drawn on (the
// run's x and y when it was not split, "!" after a coordinate the markup
// set), joined by " | ", then "#" and its line number.
inline QString placedLine(const TextRun &run)
{
    // Four decimals, trailing zeros left out.
    const auto number = [](qreal v) {
        QString text = QString::number(v, 'f', 4);
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
        return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
    };
    QStringList lines;
    if (run.getLines().isEmpty()) {
        lines.append(QStringLiteral("%1@%2%3,%4%5")
                         .arg(run.getText(), number(run.getX()), run.isXSet() ? QStringLiteral("!") : QString(),
                              number(run.getY()), run.isYSet() ? QStringLiteral("!") : QString()));
    } else {
        for (qsizetype i = 0; i < run.getLines().size(); ++i) {
            lines.append(QStringLiteral("%1@%2%3,%4%5")
                             .arg(run.getLines().at(i), number(run.getLineXs().at(i)),
                                  i == 0 && run.isXSet() ? QStringLiteral("!") : QString(),
                                  number(run.getLineYs().at(i)),
                                  i == 0 && run.isYSet() ? QStringLiteral("!") : QString()));
        }
    }
    return lines.join(QStringLiteral(" | ")) + QStringLiteral(" #%1").arg(run.getLineNumber());
}

inline QStringList placedLines(const TextRunList &runs)
{
    QStringList lines;
    for (const TextRunPtr &run : runs)
        lines.append(placedLine(*run));
    return lines;
}

} // namespace notationtest
