#pragma once

#include <QString>
#include <QStringView>

// Reads the run of plain characters that starts a TEXT or MATH LETTERS token
// of notation markup. The tokenizer handles braces, scripts, entities and
// backslash commands itself and asks the scanner of its mode (text or math)
// for everything else. Scanners hold no state.
class MarkupScanner
{
public:
    // A run of plain characters: its token code and value, and the index
    // after its last character.
    struct Run
    {
        int type = 0;
        QString value;
        qsizetype end = 0;
    };

    virtual ~MarkupScanner() = default;

    // The run that starts at `from`, a character that begins no brace,
    // script, entity or command. The run holds at least that character.
    virtual Run scan(QStringView text, qsizetype from) const = 0;

    // Whether a "^" or "_" followed by "{" (a script group) starts at index i.
    static bool opensScript(QStringView text, qsizetype i)
    {
        return i + 1 < text.size() && (text[i] == u'^' || text[i] == u'_') && text[i + 1] == u'{';
    }

protected:
    // Whether the character at i ends a plain run in either mode: "&", "\",
    // "{", "}" or a script group.
    static bool endsRun(QStringView text, qsizetype i)
    {
        const QChar c = text[i];
        return c == u'&' || c == u'\\' || c == u'{' || c == u'}' || opensScript(text, i);
    }
};
