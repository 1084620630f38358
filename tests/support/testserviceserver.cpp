/*
 * Serves canned HTTP and HTTPS answers on one loopback port from a worker thread of its own. The
 * owning object and its Worker share one Shared block behind one mutex: the setters write the
 * modes and the handler, the worker reads them for each connection or request and records
 * requests, connection counts and stream progress, and the getters copy those back out. On each
 * connection the first byte picks TLS or plain, that scheme's mode decides whether to refuse, stay
 * silent or serve, and a served request is parsed once its headers and Content-Length body are in,
 * passed to the handler and answered either at once or streamed by a timer. start() must succeed
 * before port() or host() mean anything.
 */
#include "testserviceserver.h"

#include <QHostAddress>
#include <QMutex>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

namespace {

// The outcome of making the test certificate: a readable certificate and key, or a non-empty error
// naming the step that failed.
struct Credentials
{
    QSslCertificate certificate;
    QSslKey key;
    QString error;
};

// A self-signed certificate for 127.0.0.1, made once per test process.
Credentials makeCredentials()
{
    Credentials made;
    // The key and certificate files only need to exist until they are read back below; the folder
    // and its files go when dir leaves scope.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        made.error = QStringLiteral("no temporary folder for the test certificate");
        return made;
    }
    const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
    const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    // Merged channels, so the failure reason below carries openssl's diagnostics whichever stream
    // it wrote them to.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                    QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                    QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath,
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                    QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                    QStringLiteral("subjectAltName=IP:127.0.0.1") });
    // Waits up to 30 s; a timeout, a crash or a non-zero exit all count as failure, and openssl's
    // output plus QProcess's error text become the reason.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        made.error
            = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAll()) + openssl.errorString();
        return made;
    }
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        made.error = QStringLiteral("openssl wrote no certificate");
        return made;
    }
    made.certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
    // Read as an EC key to match the -newkey ec request above; any other algorithm here would give
    // a null key and the error below.
    made.key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    if (made.certificate.isNull() || made.key.isNull())
        made.error = QStringLiteral("the test certificate could not be read");
    return made;
}

const Credentials& credentials()
{
    // A function-local static: the first caller runs openssl, and every later caller and every
    // server in the process share that result, a recorded failure included, which is never
    // retried.
    static const Credentials made = makeCredentials();
    return made;
}

// Only the words after the status code; any unlisted code gets the generic word Status.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return QByteArrayLiteral("OK");
    case 301:
        return QByteArrayLiteral("Moved Permanently");
    case 302:
        return QByteArrayLiteral("Found");
    case 303:
        return QByteArrayLiteral("See Other");
    case 307:
        return QByteArrayLiteral("Temporary Redirect");
    case 404:
        return QByteArrayLiteral("Not Found");
    case 500:
        return QByteArrayLiteral("Internal Server Error");
    default:
        return QByteArrayLiteral("Status");
    }
}

QString formDecode(QByteArray text)
{
    // Plus signs become spaces before percent-decoding, so an encoded %2B still ends up as a
    // literal plus rather than a space.
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

} // namespace

QByteArray TestHttpRequest::header(const QByteArray& name) const
{
    // A linear scan in arrival order, so with repeated headers the first one wins.
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

QList<QPair<QString, QString>> TestHttpRequest::formFields() const
{
    QList<QPair<QString, QString>> fields;
    // Without this an empty body would split into one part and yield a single pair of empty
    // strings.
    if (body.isEmpty())
        return fields;
    // Example: a=1&b&c=x%20y gives (a, 1), (b, empty) and (c, x y); only the first = splits a
    // part, so a=b=c gives (a, b=c).
    for (const QByteArray& part : body.split('&')) {
        const qsizetype eq = part.indexOf('=');
        if (eq < 0)
            fields.append({ formDecode(part), QString() });
        else
            fields.append({ formDecode(part.left(eq)), formDecode(part.mid(eq + 1)) });
    }
    return fields;
}

TestHttpResponse TestHttpResponse::text(const QByteArray& body, int status, const QByteArray& contentType)
{
    TestHttpResponse r;
    r.status = status;
    r.body = body;
    // An empty content type leaves the Content-Type header out altogether.
    if (!contentType.isEmpty())
        r.headers.append({ QByteArrayLiteral("Content-Type"), contentType });
    return r;
}

TestHttpResponse TestHttpResponse::redirect(const QByteArray& location, int status)
{
    // The short body only gives the redirect a payload; the target travels in the Location header.
    TestHttpResponse r = text(QByteArrayLiteral("moved"), status);
    r.headers.append({ QByteArrayLiteral("Location"), location });
    return r;
}

// State reached from both the test's thread and the server's thread; every read and write of it
// takes the mutex first.
struct TestServiceServer::Shared
{
    mutable QMutex mutex;
    Mode tlsMode = Mode::Answer;
    Mode plainMode = Mode::Answer;
    // Until a handler is set, every request gets status 200 with an empty text body.
    Handler handler = [](const TestHttpRequest&) { return TestHttpResponse::text(QByteArray()); };
    QList<TestHttpRequest> requests;
    // Counts sockets adopted since construction or the last clearRequests; streamEnded and
    // streamed describe only the most recent stream.
    int connections = 0;
    bool streamEnded = false;
    qint64 streamed = 0;
};

// Lives on the server's thread; one connection is one socket with its read state.
class TestServiceServer::Worker : public QTcpServer
{
public:
    explicit Worker(std::shared_ptr<Shared> shared)
        : m_shared(std::move(shared))
    {
    }

protected:
    // Runs on the worker's thread for each accepted connection; the socket is parented to the
    // server, so deleting the Worker also deletes any socket still open.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        // A descriptor that cannot be adopted is dropped and not counted as a connection.
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        {
            QMutexLocker lock(&m_shared->mutex);
            ++m_shared->connections;
        }
        // The read state is held by the readyRead lambda alone, so it lives as long as that
        // connection, which ends when the socket is deleted after disconnecting.
        auto state = std::make_shared<ConnectionState>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, state] { onReadyRead(socket, *state); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    struct ConnectionState
    {
        bool sniffed = false;
        bool secure = false;
        bool done = false;
        QByteArray buffer;
    };

    // A small state machine called on every readyRead: once done, later data is ignored; before
    // sniffing, the first byte is only peeked so it stays queued for the TLS handshake or the HTTP
    // parser.
    void onReadyRead(QSslSocket* socket, ConnectionState& state)
    {
        if (state.done)
            return;
        if (!state.sniffed) {
            const QByteArray first = socket->peek(1);
            if (first.isEmpty())
                return;
            state.sniffed = true;
            state.secure = first.at(0) == 0x16; // a TLS handshake record
            Mode mode;
            {
                QMutexLocker lock(&m_shared->mutex);
                mode = state.secure ? m_shared->tlsMode : m_shared->plainMode;
            }
            // Refuse aborts the connection without reading or answering; Silent keeps it open and
            // marks it done, so nothing is ever read or written.
            if (mode == Mode::Refuse) {
                state.done = true;
                socket->abort();
                return;
            }
            if (mode == Mode::Silent) {
                state.done = true;
                return;
            }
            if (state.secure) {
                socket->setLocalCertificate(credentials().certificate);
                socket->setPrivateKey(credentials().key);
                // The server asks the client for no certificate.
                socket->setPeerVerifyMode(QSslSocket::VerifyNone);
                socket->startServerEncryption();
                return; // the request follows as decrypted data
            }
        }
        // Data piles up across readyRead calls until the header block and the declared body are
        // complete; over TLS these are already decrypted bytes.
        state.buffer += socket->readAll();
        const qsizetype headerEnd = state.buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;

        TestHttpRequest request;
        request.secure = state.secure;
        // Split on LF only; trimmed() removes each trailing CR. A request line of GET /a?b
        // HTTP/1.1 gives method GET and target /a?b, and missing words become empty arrays.
        const QList<QByteArray> lines = state.buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        qsizetype contentLength = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            // Lines without a colon, or starting with one, have no header name and are skipped.
            if (colon <= 0)
                continue;
            request.headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
            if (line.left(colon).trimmed().compare("Content-Length", Qt::CaseInsensitive) == 0)
                contentLength = line.mid(colon + 1).trimmed().toLongLong();
        }
        // Waits for the whole body: with the header end found at index 100 and Content-Length 10,
        // the body starts at 104, so 114 bytes must be buffered. Any bytes beyond that are never
        // read.
        if (state.buffer.size() < headerEnd + 4 + contentLength)
            return;
        request.body = state.buffer.mid(headerEnd + 4, contentLength);
        // One request per connection; done is set before the handler runs, so later data is never
        // parsed again.
        state.done = true;

        // The handler is copied out under the lock and called after releasing it, so it may run
        // long or call the server's getters without re-taking the non-recursive mutex.
        Handler handler;
        {
            QMutexLocker lock(&m_shared->mutex);
            m_shared->requests.append(request);
            handler = m_shared->handler;
        }
        const TestHttpResponse response = handler(request);
        // A silent response leaves the socket open with nothing written, after the request has
        // been recorded.
        if (response.silent)
            return;
        QByteArray out
            = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
        for (const auto& h : response.headers)
            out += h.first + ": " + h.second + "\r\n";
        // A streamed body ignores response.body; without declareLength the client can only tell
        // the end from the closed connection.
        if (response.streamBytes > 0) {
            if (response.declareLength)
                out += "Content-Length: " + QByteArray::number(response.streamBytes) + "\r\n";
            out += "Connection: close\r\n\r\n";
            socket->write(out);
            stream(socket, response);
            return;
        }
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
        out += response.body;
        socket->write(out);
        socket->disconnectFromHost(); // after the pending bytes are written
    }

    // Sends the body in pieces from a timer until it is all out or the client has gone.
    void stream(QSslSocket* socket, const TestHttpResponse& response)
    {
        {
            // Reset before the first piece, so the two getters describe this stream and nothing
            // earlier.
            QMutexLocker lock(&m_shared->mutex);
            m_shared->streamEnded = false;
            m_shared->streamed = 0;
        }
        // The timer is parented to the socket and dies with it; sent and ended are shared by the
        // lambdas below.
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qint64>(0);
        auto ended = std::make_shared<bool>(false);
        // Guarded by ended because disconnected, errorOccurred and the timer can each call it, and
        // disconnectFromHost may emit disconnected synchronously, calling it again from inside.
        const auto end = [this, socket, timer, sent, ended] {
            if (*ended)
                return;
            *ended = true;
            timer->stop();
            {
                QMutexLocker lock(&m_shared->mutex);
                // The count of bytes handed to the socket, which may exceed what the client
                // actually read.
                m_shared->streamed = *sent;
                m_shared->streamEnded = true;
            }
            socket->disconnectFromHost(); // may report the disconnection at once
        };
        connect(socket, &QSslSocket::disconnected, timer, end);
        connect(socket, &QSslSocket::errorOccurred, timer, end);
        connect(timer, &QTimer::timeout, socket, [=] {
            // Each 1 ms tick writes up to piecesPerTick pieces. Example with streamBytes 10,
            // pieceBytes 4 and one piece per tick: writes of 4, 4 and 2 bytes, then the fourth
            // tick finds all sent and ends.
            for (int i = 0; i < response.piecesPerTick; ++i) {
                if (*sent >= response.streamBytes || socket->state() != QAbstractSocket::ConnectedState) {
                    end();
                    return;
                }
                const qint64 n = qMin<qint64>(response.pieceBytes, response.streamBytes - *sent);
                socket->write(QByteArray(n, 'a'));
                socket->flush();
                *sent += n;
            }
        });
        // A 1 ms interval; the real rate depends on how busy the worker's event loop is.
        timer->start(1);
    }

    std::shared_ptr<Shared> m_shared;
};

TestServiceServer::TestServiceServer()
    : m_shared(std::make_shared<Shared>())
{
}

// The Worker, and with it its sockets, is deleted on its own thread while this thread blocks, and
// only then is the thread stopped and joined. A server never started has nothing to tear down.
TestServiceServer::~TestServiceServer()
{
    if (!m_thread)
        return;
    QMetaObject::invokeMethod(
        m_worker, [this] { delete m_worker; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

bool TestServiceServer::start()
{
    // A second call after success does nothing more. A failed certificate stops start before any
    // thread is made, even though plain HTTP alone would not need it.
    if (m_thread)
        return true;
    if (!credentials().error.isEmpty()) {
        m_error = credentials().error;
        return false;
    }
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("TestServiceServer"));
    m_worker = new Worker(m_shared);
    // Moved before the thread starts, so all its events and slots run on that thread.
    m_worker->moveToThread(m_thread);
    m_thread->start();
    bool listening = false;
    // A blocking queued call: listen runs on the worker's thread while the caller waits, so
    // listening, m_port and m_error are set when start returns, which is also what keeps the
    // reference to the local listening valid.
    QMetaObject::invokeMethod(
        m_worker,
        [this, &listening] {
            // Port 0 lets the system pick a free port, read back at once with serverPort.
            listening = m_worker->listen(QHostAddress::LocalHost, 0);
            m_port = m_worker->serverPort();
            if (!listening)
                m_error = m_worker->errorString();
        },
        Qt::BlockingQueuedConnection);
    return listening;
}

QString TestServiceServer::errorString() const
{
    return m_error;
}

quint16 TestServiceServer::port() const
{
    return m_port;
}

QString TestServiceServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void TestServiceServer::setTlsMode(Mode mode)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->tlsMode = mode;
}

void TestServiceServer::setPlainMode(Mode mode)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->plainMode = mode;
}

void TestServiceServer::setHandler(Handler handler)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->handler = std::move(handler);
}

void TestServiceServer::setReply(const QByteArray& body)
{
    setHandler([body](const TestHttpRequest&) { return TestHttpResponse::text(body); });
}

QList<TestHttpRequest> TestServiceServer::requests() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->requests;
}

int TestServiceServer::connectionCount() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->connections;
}

bool TestServiceServer::streamEnded() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->streamEnded;
}

qint64 TestServiceServer::streamedBytes() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->streamed;
}

// Also zeroes the connection count, but leaves the last stream's state as it was.
void TestServiceServer::clearRequests()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->requests.clear();
    m_shared->connections = 0;
}

QList<QSslCertificate> TestServiceServer::caCertificates()
{
    // An empty list when openssl failed, so a client given it trusts nothing extra.
    if (credentials().certificate.isNull())
        return {};
    return { credentials().certificate };
}

QString TestServiceServer::certificateError()
{
    return credentials().error;
}

quint16 TestServiceServer::closedPort()
{
    // A listener of this test program that drops every connection as soon as the client speaks. A port
    // bound and released again could be taken by another program meanwhile; this one stays ours.
    static TestServiceServer* const refusing = [] {
        auto* server = new TestServiceServer; // lives as long as the test program
        server->setTlsMode(Mode::Refuse);
        server->setPlainMode(Mode::Refuse);
        // Without this listener the tests that need a dead port cannot run, so the test program
        // stops here.
        if (!server->start())
            qFatal("no refusing test server: %s", qPrintable(server->errorString()));
        return server;
    }();
    return refusing->port();
}
