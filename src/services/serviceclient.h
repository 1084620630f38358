#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

class QNetworkRequest;

// An ordered list of "name=value" lines posted as one HTML form. The name is the text before the
// first "="; the value is the rest and may hold "=" or "&" itself.
using ServiceFields = QStringList;

// Raised when a service request got no usable reply: no connection, a failed look-up or handshake,
// a time-out, an oversized reply, or (plain HTTP only) an error status.
class ServiceError : public std::runtime_error
{
public:
    explicit ServiceError(const QString& message);

    QString message() const { return m_message; }

private:
    QString m_message;
};

// The form body for the fields, in list order: UTF-8, percent-encoded as HTML forms do, space as "+".
QByteArray EncodeServiceForm(const ServiceFields& fields);

// Posts the fields to url and returns the reply body as text; throws ServiceError when there is no reply.
// A url beginning with "https://" (case-sensitive) takes the secure branch: "Connection: close", the
// charset in the content type, up to 5 redirects followed, the body returned whatever the status.
// Every other url takes the plain branch: the bare form type, no redirects, an error status throws.
// Both give 3000 ms to connect and 3000 ms of silence; a reply above MaxServiceReplyBytes throws.
// Runs a local event loop; safe to call from any thread that has no event loop of its own running.
QString PostServiceRequest(const QString& url, const ServiceFields& fields);

inline constexpr qint64 MaxServiceReplyBytes = 64 * 1024;
inline constexpr int ServiceTimeoutMs = 3000;

// A poster with the signature of PostServiceRequest, so a caller can bring its own.
using ServicePoster = std::function<QString(const QString& url, const ServiceFields& fields)>;

// Posts to "https://" + endpoint and, when that throws, to "http://" + endpoint. Returns the reply,
// or nothing when both tries threw; the failures themselves are not reported.
std::optional<QString> PostHttpsThenHttp(const QString& endpoint, const ServiceFields& fields,
                                         const ServicePoster& poster = PostServiceRequest);

// Applies the TLS settings every service request uses (the system's trust store plus any
// certificates trusted for testing). Posters of other windows call this on their own requests.
void ApplyServiceTlsConfiguration(QNetworkRequest& request);

// Test-only: certificates trusted in addition to the system's, for a local test server.
void SetServiceTestCaCertificates(const QList<QSslCertificate>& certificates);
