/*
 * Builds the Identify a Copy dialog: a row for the video and a row for the recipients list, each
 * with an edit box and a Browse button. identify() reads the list and obtains the key on the
 * window's thread, then starts one reader thread. The reader thread calls TraceIdentify::read with
 * a ReadWatch so stop() can cancel it. Progress and the final answer come back through queued
 * calls guarded by a QPointer. done() joins the thread, restores the buttons and emits finished;
 * the destructor cancels and joins too, so no reader outlives the window.
 */
#include "identifywindow.h"

#include "app/filedialogs.h"
#include "engine/recipients.h"
#include "trace/traceidentify.h"
#include "trace/tracekey.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

IdentifyWindow::IdentifyWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("IdentifyWindow"));
    setWindowTitle(tr("Identify a Copy"));
    m_video = new QLineEdit(this);
    m_video->setObjectName(QStringLiteral("IdentifyVideo"));
    m_list = new QLineEdit(this);
    m_list->setObjectName(QStringLiteral("IdentifyList"));
    // Builds one "edit box plus Browse button" row; a cancelled file dialog returns an empty path
    // and leaves the box as it was.
    const auto browse = [this](QLineEdit* edit, const QString& filter, const QString& extension) {
        auto* button = new QPushButton(tr("Browse..."), this);
        // Otherwise a focused Browse button could become the dialog's default and catch Enter.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, edit, filter, extension] {
            const QString path = FileDialogs::getOpenFileName(this, filter, extension);
            if (!path.isEmpty())
                edit->setText(QDir::toNativeSeparators(path));
        });
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(button);
        return row;
    };
    // A label beside a row of its own is nobody's buddy unless told: the edits take their names from it.
    const auto label = [this](const QString& text, QLineEdit* edit) {
        auto* l = new QLabel(text, this);
        l->setBuddy(edit);
        return l;
    };
    auto* form = new QFormLayout;
    form->addRow(label(tr("Video:"), m_video),
                 browse(m_video, tr("Videos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;All Files (*)"),
                        QStringLiteral("mp4")));
    form->addRow(label(tr("Recipients:"), m_list),
                 browse(m_list, tr("Recipients (*.csv);;All Files (*)"), QStringLiteral("csv")));

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("IdentifyProgress"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_answer = new QLabel(this);
    m_answer->setObjectName(QStringLiteral("IdentifyAnswer"));
    // The answer can carry a file path and the reader's error text, so it is shown as typed rather
    // than parsed as rich text.
    m_answer->setTextFormat(Qt::PlainText);
    m_answer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_answer->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role keeps Identify and Stop from closing the dialog; only Close maps to
    // rejected.
    m_identify = buttons->addButton(tr("Identify"), QDialogButtonBox::ActionRole);
    m_identify->setObjectName(QStringLiteral("IdentifyStart"));
    m_stop = buttons->addButton(tr("Stop"), QDialogButtonBox::ActionRole);
    m_stop->setObjectName(QStringLiteral("IdentifyStop"));
    m_stop->setEnabled(false);
    connect(m_identify, &QPushButton::clicked, this, &IdentifyWindow::identify);
    connect(m_stop, &QPushButton::clicked, this, &IdentifyWindow::stop);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* about = new QLabel(tr("Names the recipient whose copy a video is, from the hidden trace mark in its "
                                "picture. The list may have grown or been reordered since the copies were made."),
                             this);
    about->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(m_progress);
    layout->addWidget(m_answer, 1);
    layout->addWidget(buttons);
    resize(560, 300);
}

IdentifyWindow::~IdentifyWindow()
{
    // Cancelling first lets a running read end, so join does not wait for a whole video. The
    // thread's members are only destroyed after this body has finished.
    stop();
    if (m_reader)
        m_reader->join();
}

void IdentifyWindow::setVideo(const QString& path)
{
    m_video->setText(QDir::toNativeSeparators(path));
}

void IdentifyWindow::setList(const QString& path)
{
    m_list->setText(QDir::toNativeSeparators(path));
}

QString IdentifyWindow::answer() const
{
    return m_answer->text();
}

void IdentifyWindow::stop()
{
    // Does nothing when no reading has started. A cancelled read still posts its answer, so done()
    // runs as usual.
    if (m_watch)
        m_watch->cancel();
}

void IdentifyWindow::identify()
{
    // A second request while a reader exists is ignored.
    if (m_reader)
        return;
    QString why;
    const auto list = Recipients::read(QDir::fromNativeSeparators(m_list->text().trimmed()), &why);
    // A list or key that cannot be had shows its reason and no thread starts.
    if (!list) {
        m_answer->setText(why);
        return;
    }
    const QByteArray key = TraceKey::obtain(QString(), &why);
    if (key.isEmpty()) {
        m_answer->setText(why);
        return;
    }
    m_answer->setText(tr("Reading..."));
    m_progress->setValue(0);
    m_identify->setEnabled(false);
    m_stop->setEnabled(true);
    m_watch = std::make_unique<ReadWatch>();
    const QString video = QDir::fromNativeSeparators(m_video->text().trimmed());
    // The posted lambdas check this pointer and drop their work if the window is gone by the time
    // they run.
    QPointer<IdentifyWindow> self(this);
    // Owned by m_watch, which is reset only after the thread is joined, so the pointer stays valid
    // for the thread's whole life.
    ReadWatch* watch = m_watch.get();
    // The video path, the key and the list are copied into the thread, so edits to the boxes
    // during the read do not reach it.
    m_reader = std::make_unique<std::thread>([self, video, key, list = *list, watch] {
        TraceIdentify::Result result = TraceIdentify::read(video, key, watch, [self](double share) {
            QMetaObject::invokeMethod(
                self,
                [self, share] {
                    if (self)
                        self->m_progress->setValue(int(share * 100));
                },
                Qt::QueuedConnection);
        });
        QString answer;
        if (!result.error.isEmpty()) {
            answer = tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(video), result.error);
        } else {
            QStringList firstFields;
            // Only each row's first field goes to the match; row.value(0) gives an empty string
            // for an empty row.
            for (const QStringList& row : list.rows)
                firstFields << row.value(0);
            TraceIdentify::match(&result, key, firstFields);
            answer = TraceIdentify::describe(
                         result, result.match.named() ? list.fields(result.match.recipient) : Recipients::Fields())
                         .trimmed();
        }
        // Posting the answer is the thread's last step, so the join in done() returns at once.
        QMetaObject::invokeMethod(
            self,
            [self, answer] {
                if (self)
                    self->done(answer);
            },
            Qt::QueuedConnection);
    });
}

void IdentifyWindow::done(const QString& answer)
{
    if (m_reader) {
        m_reader->join();
        m_reader.reset();
    }
    m_watch.reset();
    m_identify->setEnabled(true);
    m_stop->setEnabled(false);
    // Set to 100 whatever the outcome, including an error or a stop.
    m_progress->setValue(100);
    m_answer->setText(answer);
    Q_EMIT finished(answer);
}
