/*
 * Posts HTML forms to the service and turns the answer into text or a ServiceError.
 * PostServiceRequest builds the body with EncodeServiceForm, adds test certificates through
 * ApplyServiceTlsConfiguration and waits on a local event loop. It then checks size, interruption,
 * error and status before decoding by the declared charset. PostHttpsThenHttp follows a failed
 * secure try with one plain try. The test certificate list is the only shared state, guarded by a
 * mutex.
 */
#include "serviceclient.h"

#include <QEventLoop>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

// Guards testCaCertificates, which a test may set while requests on worker threads read it.
QMutex testCaMutex;
QList<QSslCertificate> testCaCertificates;

// HTML's form serializer keeps these bytes as they are; everything else but the space is %XX.
bool keptInForm(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-'
        || c == '.' || c == '_';
}

void appendFormEncoded(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    // Works on UTF-8 bytes, so each byte of a multi-byte character becomes its own %XX: "é" turns
    // into "%C3%A9".
    for (const char c : text.toUtf8()) {
        if (keptInForm(c)) {
            out.append(c);
        } else if (c == ' ') {
            out.append('+');
        } else {
            const auto b = static_cast<unsigned char>(c);
            out.append('%');
            out.append(hex[b >> 4]);
            out.append(hex[b & 0xF]);
        }
    }
}

// The charset parameter of a Content-Type value, without quotes; empty when there is none.
QByteArray declaredCharset(const QByteArray& contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    // Starts at index 1 because the first part is the media type itself, as in "text/plain;
    // charset=utf-8".
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts[i].trimmed();
        const qsizetype eq = part.indexOf('=');
        if (eq < 0 || part.left(eq).trimmed().toLower() != "charset")
            continue;
        QByteArray value = part.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return QByteArray();
}

QString decodeBody(const QByteArray& body, const QByteArray& contentType, bool secure)
{
    const QByteArray charset = declaredCharset(contentType);
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    // Undeclared or unknown: the secure branch assumes UTF-8, the plain one takes a byte per character.
    return secure ? QString::fromUtf8(body) : QString::fromLatin1(body);
}

// Errors Qt derives from the response's status line; any other error means there was no response.
bool isStatusError(QNetworkReply::NetworkError error)
{
    // Qt reports a 400 status as ProtocolInvalidOperationError, which lies outside both ranges.
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || error == QNetworkReply::ProtocolInvalidOperationError
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

} // namespace

ServiceError::ServiceError(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

QByteArray EncodeServiceForm(const ServiceFields& fields)
{
    QByteArray body;
    for (const QString& field : fields) {
        if (!body.isEmpty())
            body.append('&');
        // Splits at the first "=" only, so "note=a=b" posts "note=a%3Db". A field with no "="
        // still gets one, with an empty value.
        const qsizetype eq = field.indexOf(QLatin1Char('='));
        appendFormEncoded(body, eq < 0 ? field : field.left(eq));
        body.append('=');
        if (eq >= 0)
            appendFormEncoded(body, field.mid(eq + 1));
    }
    return body;
}

void ApplyServiceTlsConfiguration(QNetworkRequest& request)
{
    QList<QSslCertificate> extra;
    {
        // The list is copied under the lock and the lock is released before the request is
        // configured.
        QMutexLocker lock(&testCaMutex);
        extra = testCaCertificates;
    }
    if (extra.isEmpty())
        return;
    QSslConfiguration tls = request.sslConfiguration();
    tls.addCaCertificates(extra);
    request.setSslConfiguration(tls);
}

void SetServiceTestCaCertificates(const QList<QSslCertificate>& certificates)
{
    QMutexLocker lock(&testCaMutex);
    testCaCertificates = certificates;
}

QString PostServiceRequest(const QString& url, const ServiceFields& fields)
{
    if (QThread::currentThread()->isInterruptionRequested())
        throw ServiceError(QStringLiteral("The request was stopped"));
    const bool secure = url.startsWith(QLatin1String("https://"));
    const QUrl target(url, QUrl::StrictMode);
    const QString scheme = target.scheme();
    // Rejects relative addresses, addresses without a host and other schemes before any request is
    // built.
    if (!target.isValid() || target.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw ServiceError(QStringLiteral("Not a web address: %1").arg(url));

    QNetworkRequest request(target);
    if (secure) {
        request.setRawHeader("Connection", "close");
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded; charset=UTF-8"));
        // A redirect may not leave TLS for plain HTTP.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(5);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        // A 3xx reply stays the answer, and the status check below then turns it into an error.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    }
    // An address whose scheme is written in capitals comes here too; its peer is still verified.
    ApplyServiceTlsConfiguration(request);
    // The inactivity time-out also bounds the connection and handshake: nothing arrives before them.
    request.setTransferTimeout(ServiceTimeoutMs);

    QNetworkAccessManager manager;
    // Declared after the manager so the reply is deleted first. In the other order, the manager
    // would delete its child reply and the pointer would delete it again.
    std::unique_ptr<QNetworkReply> reply(manager.post(request, EncodeServiceForm(fields)));

    QEventLoop loop;
    bool tooLarge = false;
    bool interrupted = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Aborting makes the reply finish and ends the loop; the flag tells this outcome apart from an
    // ordinary error.
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (received > MaxServiceReplyBytes || total > MaxServiceReplyBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    // Lets the owner of a worker thread stop a request early, at shutdown.
    QTimer interruptPoll;
    QObject::connect(&interruptPoll, &QTimer::timeout, &loop, [&] {
        if (QThread::currentThread()->isInterruptionRequested()) {
            interrupted = true;
            reply->abort();
        }
    });
    // Polled every 50 ms because an interruption request emits no signal.
    interruptPoll.start(50);
    // A reply that already finished would emit no further finished signal, and the loop would wait
    // with nothing to end it.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    interruptPoll.stop();

    // Checked before the error, which after an abort only reports a cancelled operation.
    if (tooLarge)
        throw ServiceError(QStringLiteral("The reply is larger than %1 bytes").arg(MaxServiceReplyBytes));
    if (interrupted)
        throw ServiceError(QStringLiteral("The request was stopped"));
    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if ((error != QNetworkReply::NoError && !isStatusError(error)) || !status.isValid())
        throw ServiceError(reply->errorString());
    const int code = status.toInt();
    // Only the plain branch rejects non-2xx statuses. A 500 over HTTPS still returns its body.
    if (!secure && (code < 200 || code > 299))
        throw ServiceError(QStringLiteral("The service answered with status %1").arg(code));

    const QByteArray body = reply->readAll();
    if (body.size() > MaxServiceReplyBytes)
        throw ServiceError(QStringLiteral("The reply is larger than %1 bytes").arg(MaxServiceReplyBytes));
    return decodeBody(body, reply->rawHeader("Content-Type"), secure);
}

std::optional<QString> PostHttpsThenHttp(const QString& endpoint, const ServiceFields& fields,
                                         const ServicePoster& poster)
{
    // Any std::exception counts as a failed try, so a custom poster may throw its own types.
    try {
        return poster(QStringLiteral("https://") + endpoint, fields);
    } catch (const std::exception&) {
        // Not reported: the plain try follows.
    }
    try {
        return poster(QStringLiteral("http://") + endpoint, fields);
    } catch (const std::exception&) {
        // Not reported: no reply is an ordinary outcome for the callers.
    }
    // Reached only when both tries threw; a try that returned, even with an error body, ends the
    // function.
    return std::nullopt;
}
