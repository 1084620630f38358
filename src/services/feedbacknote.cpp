/*
 * Turns the Feedback window's inputs into the fields posted to the service and judges its reply.
 * The memo is trimmed of leading and trailing blanks, its LF line breaks become CR LF, and a like
 * or dislike line ending in CR goes in front. An empty e-mail is left out of the fields. A reply
 * counts as delivered only when its lines, joined and trimmed, read exactly OK.
 */
#include "feedbacknote.h"

#include "app/identity.h"
#include "replytext.h"

namespace {

// Everything up to the space counts as blank, as the service's own trimming does.
bool isBlank(QChar c)
{
    return c.unicode() <= 0x20;
}

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// The memo gives line breaks as LF; the service expects CR LF between lines.
QString withCrLf(const QString& text)
{
    QString out;
    // Reserves for the worst case, one added CR for each LF.
    out.reserve(text.size() + text.count(QLatin1Char('\n')));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An LF already preceded by CR is kept as it is: "a\r\nb" stays, while "a\nb" becomes
        // "a\r\nb".
        if (text[i] == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r')))
            out.append(QLatin1Char('\r'));
        out.append(text[i]);
    }
    return out;
}

} // namespace

QString ComposeFeedback(FeedbackChoice choice, const QString& memoText)
{
    QString text;
    if (choice == FeedbackChoice::Like)
        text = QStringLiteral("I like it!\r");
    else if (choice == FeedbackChoice::Dislike)
        text = QStringLiteral("I dislike it!\r");
    return text + withCrLf(trimBlanks(memoText));
}

QString FeedbackEmail(const QString& editText)
{
    return trimBlanks(editText);
}

QStringList FeedbackFields(const QString& feedback, const QString& email)
{
    QStringList fields {
        QStringLiteral("cmd=feedback"),
        QStringLiteral("appname=") + AppTitle,
        QStringLiteral("version=") + AppVersion,
        QStringLiteral("feedback=") + feedback,
    };
    if (!email.isEmpty())
        fields.append(QStringLiteral("email=") + email);
    return fields;
}

bool IsFeedbackReplyOk(const QString& reply)
{
    return trimBlanks(SplitReplyLines(reply).join(QStringLiteral("\r\n"))) == QLatin1String("OK");
}
