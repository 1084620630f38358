#pragma once

#include <QString>
#include <QUrl>

// The product's online help page.
class HelpPage
{
public:
    // productName with its ASCII letters lower-cased and each space turned into "-".
    static QString slug(const QString& productName);
    // "http://" + host + "/help/" + slug + "/".
    static QUrl url(const QString& productName, const QString& host);
};
