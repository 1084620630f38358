/*
 * Builds the help address from a slug of the product name; only ASCII A-Z are lowered, so other
 * letters pass unchanged.
 */
#include "helppage.h"

QString HelpPage::slug(const QString& productName)
{
    QString s = productName;
    for (QChar& c : s) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
        else if (c == QLatin1Char(' '))
            c = QLatin1Char('-');
    }
    return s;
}

QUrl HelpPage::url(const QString& productName, const QString& host)
{
    return QUrl(QStringLiteral("http://") + host + QStringLiteral("/help/") + slug(productName) + QLatin1Char('/'));
}
