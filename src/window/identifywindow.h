#pragma once

#include "media/readwatch.h"

#include <QDialog>
#include <memory>
#include <thread>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// File > Identify a Copy...: a video found elsewhere and the recipients list it was made for; the
// answer names the recipient whose hidden trace mark it carries, or says "no trace mark found".
// The reading runs off the window's thread and can be stopped.
class IdentifyWindow : public QDialog
{
    Q_OBJECT

public:
    explicit IdentifyWindow(QWidget* parent = nullptr);
    ~IdentifyWindow() override;

    void setVideo(const QString& path);
    void setList(const QString& path);
    // Starts the reading of the chosen video; the answer shows when it ends.
    void identify();
    bool isReading() const { return m_reader != nullptr; }
    QString answer() const;

Q_SIGNALS:
    void finished(const QString& answer);

private:
    void stop();
    void done(const QString& answer);

    QLineEdit* m_video;
    QLineEdit* m_list;
    QProgressBar* m_progress;
    QLabel* m_answer;
    QPushButton* m_identify;
    QPushButton* m_stop;
    std::unique_ptr<ReadWatch> m_watch;
    std::unique_ptr<std::thread> m_reader;
};
