/*
 * Parses property text into a hash of entries plus a list that remembers their order, and answers
 * lookups through a chain of parents. Parsing goes from natural lines to logical lines, then
 * splits key from value on the still escaped text, and resolves the escapes last. Loading adds to
 * what is already there, so several sources can be merged into one bundle.
 */
#include "util/PropertyBundle.h"

#include <QFile>
#include <QIODevice>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\f';
}

QStringView skipBlanks(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    return line.mid(i);
}

// A line continues on the next one when it ends in an odd number of backslashes
// (an even number is a run of escaped backslashes).
bool continues(QStringView line)
{
    qsizetype count = 0;
    for (qsizetype i = line.size() - 1; i >= 0 && line[i] == u'\\'; --i)
        ++count;
    return count % 2 == 1;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The four hex digits after "\u" starting at `from`, or -1 when they are not there.
int unicodeEscape(QStringView raw, qsizetype from)
{
    // Too few characters left counts as malformed, and the check keeps the loop below inside the
    // text.
    if (raw.size() - from < 4)
        return -1;
    int code = 0;
    for (qsizetype i = from; i < from + 4; ++i) {
        const int digit = hexValue(raw[i]);
        if (digit < 0)
            return -1;
        // Each digit moves the earlier ones up by four bits: "0041" ends as 4 * 16 + 1 = 65, the
        // letter A.
        code = code * 16 + digit;
    }
    return code;
}

QString unescape(QStringView raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != u'\\') {
            out += c;
            continue;
        }
        // Steps onto the character after the backslash, so an escaped backslash is consumed as a
        // pair and cannot start another escape.
        if (++i == raw.size())
            break; // a lone backslash at the very end stands for nothing
        const QChar escaped = raw[i];
        switch (escaped.unicode()) {
        case u't': out += u'\t'; break;
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u'f': out += u'\f'; break;
        case u'u': {
            const int code = unicodeEscape(raw, i + 1);
            if (code < 0) {
                out += u"\\u"; // malformed: kept as written
            } else {
                // One escape gives one UTF-16 unit; a character outside the basic plane needs two
                // escapes in a row, whose units then form the pair.
                out += QChar(char16_t(code));
                // Skips the four digits; the loop's own increment moves past the "u".
                i += 4;
            }
            break;
        }
        default: out += escaped; break;
        }
    }
    return out;
}

// Splits text into natural lines ended by "\n", "\r" or "\r\n".
class LineSplitter
{
public:
    explicit LineSplitter(QStringView text) : m_text(text) {}

    // Hands out a view into the text given to the constructor, which must outlive it. Empty lines
    // are returned as empty views, but a terminator at the very end does not produce a further
    // line.
    bool next(QStringView &line)
    {
        const qsizetype n = m_text.size();
        if (m_pos >= n)
            return false;
        qsizetype end = m_pos;
        while (end < n && m_text[end] != u'\n' && m_text[end] != u'\r')
            ++end;
        line = m_text.mid(m_pos, end - m_pos);
        if (end < n && m_text[end] == u'\r' && end + 1 < n && m_text[end + 1] == u'\n')
            m_pos = end + 2;
        else
            m_pos = end + 1;
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace

bool PropertyBundle::load(QIODevice *device)
{
    if (!device)
        return false;
    // A device opened here is left open for the caller.
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly))
        return false;
    if (!device->isReadable())
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8); // drops a leading byte-order mark
    const QString text = decoder(device->readAll());
    parse(text);
    return true;
}

bool PropertyBundle::load(const QString &path)
{
    QFile file(path);
    return load(&file);
}

void PropertyBundle::parse(QStringView text)
{
    LineSplitter lines(text);
    QStringView natural;
    while (lines.next(natural)) {
        // Comments are recognised before lines are joined, so a backslash at the end of a comment
        // does not continue it, and a "#" that begins a continuation line is part of the entry.
        QStringView line = skipBlanks(natural);
        if (line.isEmpty() || line[0] == u'#' || line[0] == u'!')
            continue;
        QString logical;
        while (continues(line)) {
            // Drops only the last backslash; those before it are escaped pairs and stay for
            // unescape().
            logical += line.chopped(1);
            if (!lines.next(natural)) {
                // The text ended after a continuation mark: the entry is kept with what has been
                // gathered, and the emptied line stops that part from being added twice.
                line = {};
                break;
            }
            line = skipBlanks(natural);
        }
        logical += line;

        // The key ends at the first unescaped "=", ":" or blank; blanks around
        // the separator and one "=" or ":" after blanks belong to neither side.
        const qsizetype limit = logical.size();
        qsizetype keyLength = 0;
        // With no separator the value starts at the end, so a line holding just a key gets an
        // empty text.
        qsizetype valueStart = limit;
        bool hasSeparator = false;
        bool escaped = false;
        for (; keyLength < limit; ++keyLength) {
            const QChar c = logical[keyLength];
            if (!escaped && (c == u'=' || c == u':')) {
                valueStart = keyLength + 1;
                hasSeparator = true;
                break;
            }
            if (!escaped && isBlank(c)) {
                valueStart = keyLength + 1;
                break;
            }
            // A second backslash cancels the first. In "a\=b=c" the first "=" is escaped, so the
            // key is the raw "a\=b" and the value "c"; with two backslashes before it, that "="
            // would separate.
            escaped = c == u'\\' ? !escaped : false;
        }
        for (; valueStart < limit; ++valueStart) {
            const QChar c = logical[valueStart];
            if (isBlank(c))
                continue;
            // Only one separator is skipped: "key = = x" gives the value "= x".
            if (!hasSeparator && (c == u'=' || c == u':')) {
                hasSeparator = true;
                continue;
            }
            break;
        }
        const QStringView all(logical);
        const QString key = unescape(all.first(keyLength));
        // The check has to precede the insert, or no key would ever be recorded as new.
        if (!m_entries.contains(key))
            m_order.append(key);
        m_entries.insert(key, unescape(all.sliced(valueStart)));
    }
}

std::optional<QString> PropertyBundle::value(const QString &key) const
{
    // The nearest bundle that has the key wins, even when its text is empty; an empty translation
    // does not fall through to the parent.
    for (const PropertyBundle *bundle = this; bundle; bundle = bundle->m_parent.get()) {
        const auto it = bundle->m_entries.constFind(key);
        if (it != bundle->m_entries.constEnd())
            return *it;
    }
    return std::nullopt;
}

bool PropertyBundle::contains(const QString &key) const
{
    for (const PropertyBundle *bundle = this; bundle; bundle = bundle->m_parent.get()) {
        if (bundle->m_entries.contains(key))
            return true;
    }
    return false;
}

QStringList PropertyBundle::keys() const
{
    // The set merges keys that a bundle and its parents share; it has no order of its own, hence
    // the sort.
    QSet<QString> all;
    for (const PropertyBundle *bundle = this; bundle; bundle = bundle->m_parent.get()) {
        for (auto it = bundle->m_entries.constBegin(); it != bundle->m_entries.constEnd(); ++it)
            all.insert(it.key());
    }
    QStringList sorted(all.begin(), all.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QList<std::pair<QString, QString>> PropertyBundle::entries() const
{
    QList<std::pair<QString, QString>> result;
    result.reserve(m_order.size());
    for (const QString &key : m_order)
        result.append({key, m_entries.value(key)});
    return result;
}
