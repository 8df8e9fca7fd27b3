#include "util/XTokenizer.h"

const QString &XTokenizer::endToken()
{
    static const QString token = QStringLiteral("NULL");
    return token;
}

const QString &XTokenizer::tagDelimiters()
{
    static const QString delimiters = QStringLiteral(" \t\r\n>");
    return delimiters;
}

XTokenizer::XTokenizer(const QString &text)
    : StringTokenizer(text)
{
}

QString XTokenizer::nextTokenOrEnd(StringTokenizer &tokenizer, const QString &delimiters)
{
    tokenizer.setDelimiters(delimiters);
    return nextTokenOrEnd(tokenizer);
}

QString XTokenizer::nextTokenOrEnd(StringTokenizer &tokenizer)
{
    return tokenizer.hasMoreTokens() ? tokenizer.nextToken() : endToken();
}
