#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <functional>
#include <memory>

// One HTTP request as the test server received it.
struct TestHttpRequest
{
    bool secure = false; // arrived over TLS
    QByteArray method;
    QByteArray target; // path and query as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name (case-insensitive); a null array when absent.
    QByteArray header(const QByteArray& name) const;
    // The body read as an HTML form: name/value pairs in order, "+" and %XX decoded as UTF-8.
    QList<QPair<QString, QString>> formFields() const;
};

// What the test server answers.
struct TestHttpResponse
{
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers; // Content-Length and Connection are added
    QByteArray body;
    bool silent = false; // read the request, then never answer
    // A body sent over time instead of body: streamBytes bytes in writes of pieceBytes, piecesPerTick
    // writes every millisecond, with or without a Content-Length; 0 sends body at once.
    qint64 streamBytes = 0;
    int pieceBytes = 1;
    int piecesPerTick = 1;
    bool declareLength = true;

    static TestHttpResponse text(const QByteArray& body, int status = 200,
                                 const QByteArray& contentType = QByteArrayLiteral("text/plain; charset=UTF-8"));
    static TestHttpResponse redirect(const QByteArray& location, int status = 302);
};

// A small HTTP and HTTPS responder on 127.0.0.1 for tests. Both schemes share one port (the first byte
// tells a TLS handshake from plain text), so "https://" + host and "http://" + host reach it alike.
// It runs on a thread of its own, so a client may block the test's thread while it talks to it.
// The certificate is made with openssl at first use and valid for 127.0.0.1.
class TestServiceServer
{
public:
    // How one scheme is served.
    enum class Mode {
        Answer, // serve requests through the handler
        Refuse, // close the connection at once
        Silent, // accept, then neither read nor answer
    };
    using Handler = std::function<TestHttpResponse(const TestHttpRequest&)>;

    TestServiceServer();
    ~TestServiceServer();
    TestServiceServer(const TestServiceServer&) = delete;
    TestServiceServer& operator=(const TestServiceServer&) = delete;

    // Starts listening on an unused port of 127.0.0.1; false when that or the certificate failed.
    bool start();
    QString errorString() const;
    quint16 port() const;
    // "127.0.0.1:port", to put after a scheme or into LUMETTA_SERVICE_HOST.
    QString host() const;

    void setTlsMode(Mode mode);
    void setPlainMode(Mode mode);
    // Answers every request with the handler's response (called on the server's thread).
    void setHandler(Handler handler);
    // Answers every request with this body as UTF-8 text and status 200.
    void setReply(const QByteArray& body);

    // Requests received so far, in order of completion, and the count of accepted connections.
    QList<TestHttpRequest> requests() const;
    int connectionCount() const;
    void clearRequests();
    // Of the last streamed body: whether it has ended (all sent, or the client hung up) and how many
    // of its bytes went out before that.
    bool streamEnded() const;
    qint64 streamedBytes() const;

    // The certificate a client must trust to reach the HTTPS side; empty with a reason when openssl failed.
    static QList<QSslCertificate> caCertificates();
    static QString certificateError();

    // A port on 127.0.0.1 whose listener, kept by this test program, drops every connection unanswered.
    static quint16 closedPort();

private:
    struct Shared;
    class Worker;
    std::shared_ptr<Shared> m_shared;
    class QThread* m_thread = nullptr;
    Worker* m_worker = nullptr;
    quint16 m_port = 0;
    QString m_error;
};
