#pragma once

#include "app/windowdrag.h"
#include <QWidget>

class QFrame;
class QLabel;
class QMouseEvent;
class QPushButton;
class QTimer;
class QVariantAnimation;

// The small stay-on-top popup that announces a new version at the top-right corner of the
// primary screen, offers its download link and closes itself after about eleven seconds.
class TNewVer : public QWidget
{
    Q_OBJECT

public:
    explicit TNewVer(QWidget* parent = nullptr);
    ~TNewVer() override;

    // Timer and click handlers; public so a test can deliver a tick without waiting for it.
    void TimerStartTimer();
    void TimerCloseTimer();
    void TimerLinkTimer();
    void Label2Click();
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormMouseDown(QMouseEvent* event);
    void FormMouseMove(QMouseEvent* event);
    void FormMouseUp();
    // Reveals (opening) or hides (closing) the window from its centre over 100 ms.
    void animate(bool opening);
    void setRevealed(qreal fraction);

    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QFrame* Panel3 = nullptr;
    QPushButton* Button1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QTimer* TimerStart = nullptr;
    QTimer* TimerClose = nullptr;
    QTimer* TimerLink = nullptr;
    QVariantAnimation* m_animation = nullptr;

    WindowDrag m_drag;
};

// The popup while it exists.
extern TNewVer* NewVer;
// Close-timer ticks left before the popup closes itself; 11 at start, only the close timer changes it.
extern qint64 CloseCountdown;

// Creates the popup (it shows itself a moment later). Creates it at most once per run.
void ShowUpdatePopup();

// What the update notice says and where its link leads: the popup's words, which the desktop
// notification borrows.
QString UpdateNoticeHeading();
QString UpdateNoticeLinkText();
// Opens the announced download address in the browser (the maker's home page when it is no web address).
void OpenUpdateDownload();
