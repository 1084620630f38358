#pragma once

#include "feedbacknote.h"

#include <QDialog>

class ChoicePanel;
class FeedbackPost;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The window that sends the user's like/dislike note and comment to the maker.
class TFeedbackForm : public QDialog
{
    Q_OBJECT

public:
    explicit TFeedbackForm(QWidget* parent = nullptr);
    ~TFeedbackForm() override;

    void Image1Click();
    void Image2Click();
    void BitBtn1Click();

    FeedbackChoice choice() const;
    // True between Send and the service's answer.
    bool isSending() const;

Q_SIGNALS:
    // The answer to a Send has been handled (its box shown); delivered tells which box.
    void sendFinished(bool delivered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void postFinished(bool delivered);
    void setBusy(bool busy);
    void limitMemo();

    QFrame* Panel3 = nullptr;
    ChoicePanel* Panel4 = nullptr;
    ChoicePanel* Panel5 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    FeedbackPost* m_post = nullptr;
    bool m_busyCursor = false;
};

// The Feedback window while it is open.
extern TFeedbackForm* FeedbackForm;

// Opens a new, blank Feedback window modally over owner and returns when it has closed.
void ShowFeedbackForm(QWidget* owner);
