#include "feedbackpost.h"

#include "feedbacknote.h"
#include "serviceclient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

namespace {

constexpr int MaxRedirects = 5;

// A response came back, whatever its status: an error page is still the service's answer.
bool gotResponse(const QNetworkReply* reply)
{
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const int error = reply->error();
    const bool contentError
        = (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || error == QNetworkReply::ProtocolInvalidOperationError;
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

void FeedbackPost::start(const QStringList& fields, const QString& host)
{
    if (m_running)
        return;
    m_running = true;
    m_fields = fields;
    m_host = host;
    m_secure = true;
    PostFeedbackForm(QStringLiteral("https://") + m_host + QStringLiteral("/php/feedback.php"));
}

void FeedbackPost::PostFeedbackForm(const QString& url)
{
    // The previous attempt's client may still be delivering its signal: free it afterwards.
    if (m_client)
        m_client->deleteLater();
    m_client = new QNetworkAccessManager(this);

    QNetworkRequest request(QUrl(url, QUrl::StrictMode));
    // The same form, client and time-outs for both schemes.
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded; charset=UTF-8"));
    // Inactivity limit: covers connecting as well as waiting for the answer.
    request.setTransferTimeout(ServiceTimeoutMs);
    // Redirects are followed a few times, never from HTTPS down to plain HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    ApplyServiceTlsConfiguration(request);
    m_tooLarge = false;
    m_reply = m_client->post(request, EncodeServiceForm(m_fields));
    connect(m_reply, &QNetworkReply::finished, this, &FeedbackPost::attemptDone);
    // The answer is one short word; a huge body is not the service talking.
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if ((received > MaxServiceReplyBytes || total > MaxServiceReplyBytes) && m_reply) {
            m_tooLarge = true;
            m_reply->abort();
        }
    });
}

void FeedbackPost::attemptDone()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    reply->deleteLater();
    m_reply = nullptr;
    if (m_tooLarge) {
        finish(false);
        return;
    }
    if (gotResponse(reply)) {
        finish(IsFeedbackReplyOk(replyText(reply)));
        return;
    }
    if (m_secure) {
        m_secure = false;
        PostFeedbackForm(QStringLiteral("http://") + m_host + QStringLiteral("/php/feedback.php"));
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
