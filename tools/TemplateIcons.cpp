/*
 * Turns template markup into a small palette image. draw() passes its input through shortened()
 * itself, lays the result out, paints it at natural size and only then shrinks and centres it, so
 * callers hand over the full markup.
 */
#include "TemplateIcons.h"

#include "util/TextFont.h"
#include "xcomponent/XText.h"

#include <QPainter>
#include <QRegularExpression>

#include <memory>
#include <utility>

namespace {

const TextFont IconFont(QStringLiteral("DejaVu Serif"), false, false, 24.0f);

} // namespace

QString TemplateIcons::shortened(const QString &markup)
{
    // Longest first: "denum" before "num".
    static const std::pair<const char *, const char *> words[] = {
        {"base here", "x"},  {"denum", "b"},  {"num", "a"},     {"radix", "n"},   {"sup", "2"},
        {"sub", "i"},        {"under", ""},   {"over", ""},     {"first item", "a"},
        {"second item", "b"}, {"inner item", "c"}, {"left aligned text", "ab"},
        {"centered text", "ab"}, {"right aligned text", "ab"}, {"boxed text", "x"},
        {"circled text", "x"}, {"underlined text", "ab"}, {"overlined text", "ab"}, {"struck text", "ab"},
        {"f(x)dx", "f"}, {"f(x,y)dxdy", "f"}, {"f(x,y,z)dxdydz", "f"}, {"f(z)dz", "f"}, {"F&sdot;dS", "F"},
        {"f dV", "f"},
    };
    QString text = markup;
    // Each word works on the output of those before it: "{num}{denum}" becomes "{num}{b}" and then
    // "{a}{b}". The lookarounds leave "\sup" and "num=3" as they are.
    for (const auto &[word, replacement] : words) {
        // Whole words only, and never a keyword or an attribute name.
        const QRegularExpression pattern(QStringLiteral("(?<![\\\\;=\\w])%1(?![\\w=])")
                                             .arg(QRegularExpression::escape(QString::fromLatin1(word))));
        text.replace(pattern, QString::fromLatin1(replacement));
    }
    return text;
}

QImage TemplateIcons::draw(const QString &markup)
{
    auto element = std::make_shared<XText>();
    element->setFont(true, IconFont);
    element->setSyntax(true);
    element->setText(shortened(markup));
    const QRect bounds = element->getBounds();
    // Callers detect this case with isNull().
    if (bounds.isEmpty())
        return QImage();
    // One spare pixel on each side leaves room for smoothed edges; the translation below puts the
    // bounds at (1, 1).
    QImage full(bounds.size() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::transparent);
    {
        QPainter painter(&full);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(1 - bounds.left(), 1 - bounds.top());
        element->paint(painter);
    }
    const int room = Size - 2;
    // Shrinks but never enlarges: with room = 23, a 46 × 20 image becomes 23 × 10, while a 20 × 10
    // one is kept.
    const QImage scaled = full.width() <= room && full.height() <= room
                              ? full
                              : full.scaled(room, room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage icon(Size, Size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    // Integer halves centre the image: 23 × 10 lands at (1, 7).
    painter.drawImage((Size - scaled.width()) / 2, (Size - scaled.height()) / 2, scaled);
    return icon;
}
