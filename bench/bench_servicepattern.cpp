// Prints how long the HTTPS-then-HTTP pattern takes against a local service in its usual situations:
// answering over HTTPS, answering only over HTTP, refusing connections, and accepting but never answering.
#include "services/serviceclient.h"
#include "testserviceserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Makes runs calls and prints the mean and worst wall time in ms. A call counts as answered when
// it returns a value. runs must be above zero, because the mean divides by it.
void measure(const char* label, const QString& endpoint, int runs)
{
    qint64 total = 0;
    qint64 worst = 0;
    int answered = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        const std::optional<QString> reply = PostHttpsThenHttp(endpoint, { QStringLiteral("cmd=check") });
        const qint64 ms = clock.elapsed();
        total += ms;
        worst = qMax(worst, ms);
        answered += reply.has_value() ? 1 : 0;
    }
    // The label is left-aligned in 34 columns so the figures line up across the four cases.
    std::printf("%-34s runs %2d  mean %6.1f ms  worst %6lld ms  answered %d\n", label, runs, double(total) / runs,
                static_cast<long long>(worst), answered);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestServiceServer server;
    if (!server.start()) {
        std::fprintf(stderr, "server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    // Hands the client the test server's CA certificates before any HTTPS call is timed.
    SetServiceTestCaCertificates(TestServiceServer::caCertificates());
    server.setReply("<version>1.8</version>\r\n<url>u</url>\r\n\r\n<result>1</result>\r\n");
    // The endpoint has no scheme, so the pattern picks HTTPS or HTTP itself.
    const QString endpoint = server.host() + QStringLiteral("/php/check2.php");

    measure("https answers", endpoint, 20);
    // The order matters: the plain side still answers here, and each later case changes the server
    // further.
    server.setTlsMode(TestServiceServer::Mode::Refuse);
    measure("https refused, http answers", endpoint, 20);
    // A port the server reports as closed, so each connection is refused.
    measure("nothing listens", QStringLiteral("127.0.0.1:%1/x").arg(TestServiceServer::closedPort()), 5);
    server.setTlsMode(TestServiceServer::Mode::Silent);
    server.setPlainMode(TestServiceServer::Mode::Silent);
    // Both sides now accept but stay silent, so the single run lasts until the client's limit.
    measure("accepts, never answers (limit)", endpoint, 1);
    return 0;
}
