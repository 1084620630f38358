#pragma once

#include "app/windowdrag.h"
#include "rainsurface.h"

#include <QDialog>
#include <QRegion>

class QAbstractButton;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

// The About window: banner, icon, name and version on a black panel, the Info menu with its links,
// and the falling-letters rain around the panel. Shown modally; it frees itself when closed.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void FormCreate();
    void StartRain();
    void tmTimerTimer();
    void FormMouseDown(Qt::MouseButton button, QPoint screenPos);
    void FormMouseMove(QPoint screenPos);
    void FormMouseUp();
    void BitBtn1Click();
    void BitBtn2Click();
    void Label5Click();
    void Credits1Click();
    void Howtouninstall1Click();
    void LicensePrivacyPolicy1Click();

    QFrame* Panel1 = nullptr;
    QLabel* Image2 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel* Label5 = nullptr;
    QTimer* tmTimer = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Credits1 = nullptr;
    QAction* Howtouninstall1 = nullptr;
    QAction* LicensePrivacyPolicy1 = nullptr;

    RainSurface m_surface;
    QRegion m_rainRegion; // drawn by the rain and not yet on screen
    bool m_placed = false;

    WindowDrag m_drag;
};

// The open About window, if any.
extern TAboutBox* AboutBox;

// Drops menu down under button's bottom-left corner and returns when it has closed. A click on the
// same button within 100 ms after the menu closed (the click that closed it) does not reopen it.
void ShowMenuUnderButton(QAbstractButton* button, QMenu* menu);
