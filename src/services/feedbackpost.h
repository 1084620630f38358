#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;

// Sends one feedback note to the maker's feedback endpoint without blocking the caller:
// over HTTPS first and, when no answer comes that way, once more over plain HTTP.
class FeedbackPost : public QObject
{
    Q_OBJECT

public:
    explicit FeedbackPost(QObject* parent = nullptr);
    ~FeedbackPost() override;

    // Starts posting the fields to "https://" + host + "/php/feedback.php". Ignored while a post runs.
    void start(const QStringList& fields, const QString& host);
    bool isRunning() const { return m_running; }

Q_SIGNALS:
    // delivered: the service answered "OK". Emitted once per start.
    void finished(bool delivered);

private:
    // Posts the fields to url with a client of its own; attemptDone takes the outcome.
    void PostFeedbackForm(const QString& url);
    void attemptDone();
    void finish(bool delivered);

    QStringList m_fields;
    QString m_host;
    bool m_secure = true; // the HTTPS try is running
    bool m_running = false;
    bool m_tooLarge = false;
    // A client of its own for each attempt, freed after it.
    QNetworkAccessManager* m_client = nullptr;
    QPointer<QNetworkReply> m_reply;
};
