#include "feedbackpost.h"

#include "feedbacknote.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QStringDecoder>

namespace {

constexpr int TimeoutMs = 3000;
constexpr int MaxRedirects = 5;

QList<QSslCertificate>& extraCaCertificates()
{
    static QList<QSslCertificate> certificates;
    return certificates;
}

// A response came back, whatever its status: an error page is still the service's answer.
bool gotResponse(const QNetworkReply* reply)
{
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const int error = reply->error();
    const bool contentError = error >= QNetworkReply::ContentAccessDenied && error < QNetworkReply::ProtocolUnknownError;
    const bool serverError = error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError;
    return error == QNetworkReply::NoError || contentError || serverError;
}

// The body as text by the charset the response declares, UTF-8 when it declares none.
QString replyText(QNetworkReply* reply)
{
    const QByteArray body = reply->readAll();
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    for (const QString& part : type.split(QLatin1Char(';'))) {
        const QString p = part.trimmed();
        if (p.startsWith(QLatin1String("charset="), Qt::CaseInsensitive)) {
            QString name = p.mid(8).trimmed();
            if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
                name = name.mid(1, name.size() - 2);
            QStringDecoder decoder(name.toLatin1().constData());
            if (decoder.isValid())
                return decoder.decode(body);
        }
    }
    return QString::fromUtf8(body);
}

} // namespace

FeedbackPost::FeedbackPost(QObject* parent)
    : QObject(parent)
{
}

FeedbackPost::~FeedbackPost()
{
    // Leaving while a post runs abandons it; the client takes its reply with it.
    if (m_reply)
        m_reply->disconnect(this);
    delete m_client;
}

void FeedbackPost::setExtraCaCertificates(const QList<QSslCertificate>& certificates)
{
    extraCaCertificates() = certificates;
}

QByteArray FeedbackPost::encodeForm(const QStringList& fields)
{
    QByteArrayList pairs;
    for (const QString& field : fields) {
        const qsizetype eq = field.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? field : field.left(eq);
        const QString value = eq < 0 ? QString() : field.mid(eq + 1);
        const auto encode = [](const QString& s) {
            return QUrl::toPercentEncoding(s).replace("%20", "+");
        };
        pairs.append(encode(name) + '=' + encode(value));
    }
    return pairs.join('&');
}

void FeedbackPost::start(const QStringList& fields, const QString& host)
{
    if (m_running)
        return;
    m_running = true;
    m_fields = fields;
    m_host = host;
    attempt(QStringLiteral("https"));
}

void FeedbackPost::attempt(const QString& scheme)
{
    m_scheme = scheme;
    // The previous attempt's client may still be delivering its signal: free it afterwards.
    if (m_client)
        m_client->deleteLater();
    m_client = new QNetworkAccessManager(this);

    QNetworkRequest request(QUrl(scheme + QStringLiteral("://") + m_host + QStringLiteral("/php/feedback.php")));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    // Inactivity limit: covers connecting as well as waiting for the answer.
    request.setTransferTimeout(TimeoutMs);
    // Redirects are followed a few times, never from HTTPS down to plain HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    if (!extraCaCertificates().isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.addCaCertificates(extraCaCertificates());
        request.setSslConfiguration(tls);
    }
    m_reply = m_client->post(request, encodeForm(m_fields));
    connect(m_reply, &QNetworkReply::finished, this, &FeedbackPost::attemptDone);
}

void FeedbackPost::attemptDone()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    reply->deleteLater();
    m_reply = nullptr;
    if (gotResponse(reply)) {
        finish(IsFeedbackReplyOk(replyText(reply)));
        return;
    }
    if (m_scheme == QLatin1String("https")) {
        attempt(QStringLiteral("http"));
        return;
    }
    finish(false);
}

void FeedbackPost::finish(bool delivered)
{
    m_running = false;
    m_client->deleteLater();
    m_client = nullptr;
    Q_EMIT finished(delivered);
}
