/*
 * Splits the service's reply into lines and pulls a value out of a line wrapped in one tag pair,
 * with no trimming anywhere.
 */
#include "replytext.h"

QStringList SplitReplyLines(const QString& reply)
{
    QStringList lines;
    // Everything from the first NUL on is dropped, as if the text ended there.
    const qsizetype nul = reply.indexOf(QChar(0));
    const QStringView text = QStringView(reply).left(nul < 0 ? reply.size() : nul);
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start).toString());
            // A CR directly followed by LF is one break, so "a\r\nb" gives two lines, not three.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        lines.append(text.mid(start).toString());
    return lines;
}

QString GetTagValue(const QString& line, const QString& tag)
{
    if (line.isEmpty() || tag.isEmpty())
        return QString();
    // Only ASCII letters are lowered: tags are plain names, and the rule must not depend on the locale.
    QString name = tag;
    for (QChar& c : name) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    const QString open = QLatin1Char('<') + name + QLatin1Char('>');
    const QString close = QLatin1String("</") + name + QLatin1Char('>');
    if (line.size() < open.size() + close.size() || !line.startsWith(open) || !line.endsWith(close))
        return QString();
    // For tag "Ver", the line "<ver>2.1</ver>" gives "2.1", while "<VER>2.1</VER>" gives empty
    // text, because only the tag argument is lowered.
    return line.mid(open.size(), line.size() - open.size() - close.size());
}
