#pragma once

#include "stamp/watermarksettings.h"

#include <QHash>
#include <QMainWindow>
#include <optional>

class BatchEngine;
class PreviewWindow;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableWidget;
class QTableWidgetItem;
class OutputNameMenu;
class RecipientsWindow;
class IdentifyWindow;
struct Recipients;
class QualityMenu;
class QTimer;
class QToolBar;
class QToolButton;
class SpinEdit;
class StyleWindow;

// The main window: the file list, the watermark settings and the batch.
class TAppForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TAppForm(QWidget* parent = nullptr);
    ~TAppForm() override;

    // Appends isim (a full path) to the list unless a row with exactly that text exists; tip is the
    // kind of entry ("File") and does not change what is added.
    void Ekle(const QString& isim, const QString& tip);

    // Adds dropped paths (or paths named on the command line) in their order: video files only;
    // folders and other files are skipped without a word.
    void FilesDropped(const QStringList& paths);

    // The settings a row started now would be encoded with.
    WatermarkSettings currentSettings() const;

    BatchEngine* engine() const { return m_engine; }

    // A stop request from outside (a termination signal): a running batch stops as STOP stops it,
    // then the program ends with exitCode; without a batch it ends at once.
    void stopAndQuit(int exitCode);
    // The preview window once it was opened, otherwise null.
    PreviewWindow* previewWindow() const { return m_preview; }
    // View > Recipients...: the open editor, if any.
    RecipientsWindow* recipientsWindow() const { return m_recipientsWindow; }
    // File > Identify a Copy...: the open window, if any.
    IdentifyWindow* identifyWindow() const { return m_identifyWindow; }
    // The Watermark Style window once it was opened, otherwise null.
    StyleWindow* styleWindow() const { return m_styleWindow; }

public Q_SLOTS:
    void ToolButton3Click();
    void Add1Click();
    void Delete1Click();
    void Button1Click();
    void SpeedButton1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void Help2Click();
    void Exit1Click();
    void ShowLog1Click(bool checked);
    void OpenOutputFolder1Click();
    void PlayOutput1Click();
    // View "Preview..." and the Preview toolbar button: the live watermark preview.
    void Preview1Click();
    void Recipients1Click();
    // View "Watermark Style..." and the Style button: colours, box, outline, positions, logo.
    void WatermarkStyle1Click();

    // Help "About..." and the About toolbar button: the About window.
    void About1Click();
    // Help "Send Feedback..." and the Feedback toolbar button: the Feedback window.
    void SendFeedback1Click();
    // Help "Update Notifications": switches update notices on or off.
    void UpdateNotifications1Click();
    // Ticks every second from creation: drives the update check.
    void TimerCheckerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void createActions();
    void createMenus();
    void createToolBar();
    void createPanels();
    void createSettingsPanel(QWidget* panel);
    void setTabOrder();
    void connectEngine();
    void connectPreview();
    // The style window's menu item and button, its stored look, and the corner buttons kept in
    // step with its position grid (appformstyle.cpp).
    void createStyleControls();
    void setStampPosition(int position);
    void onLookChanged();
    void setClientHeight(int height);
    void fitCaptions();
    void setFontMarking(bool ownFont);
    // False when the destination box names a folder that is not there and the user did not let it
    // be created.
    bool destinationReady();
    void updateRowCommands();
    int selectedRowId() const;
    // Shows the chosen row with the current settings in the preview, when it is open.
    void updatePreview();
    // The first selected row's id, or the first row's when none is selected; -1 without rows.
    int previewRow() const;

    void onBatchStarted();
    void onRowStatusChanged(int id, const QString& status, const QString& reason);
    void onRowProgressChanged(int id, double fraction);
    void onOverallProgressChanged(double fraction);
    void onCurrentFileChanged(int number, int total);
    void onCountsChanged(int running, int done, int total);
    void onLogAppended(const QString& text);
    void onBatchFinished();

    BatchEngine* m_engine = nullptr;
    QualityMenu* m_qualityMenu = nullptr; // View > Output Quality
    OutputNameMenu* m_outputNameMenu = nullptr; // View > Output Name
    PreviewWindow* m_preview = nullptr;
    StyleWindow* m_styleWindow = nullptr;
    // The stamp's look beyond this window's controls, and a position none of the four corner
    // buttons stands for (0 while a corner button is chosen).
    WatermarkSettings m_look;
    int m_otherPosition = 0;
    // Row id -> the row's status cell; the caption cell sits beside it in the same row.
    QHash<int, QTableWidgetItem*> m_statusItems;
    QLabel* m_statusText = nullptr;
    int m_currentNumber = 0; // the first row being encoded, 1-based
    bool m_shownOnce = false;
    int m_clientWidth = 0; // as laid out, wider when a translation's captions need it
    bool m_quitWhenFinished = false;
    // Set by a stop request from outside: the program ends with this code once the batch has stopped.
    std::optional<int> m_exitWhenFinished;
    // The folder last picked in the destination chooser; empty until the first pick.
    QString LastChosenFolder;

    // Controls, named as the rest of the program and its readers look for them.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QMenu* View1 = nullptr;
    QMenu* Help1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Add1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* ShowLog1 = nullptr;
    QAction* Help2 = nullptr;
    QAction* UpdateNotifications1 = nullptr;
    QAction* SendFeedback1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Delete1 = nullptr;
    QAction* OpenOutputFolder1 = nullptr;
    QAction* PlayOutput1 = nullptr;
    QAction* Preview1 = nullptr;
    QAction* Recipients1 = nullptr;
    RecipientsWindow* m_recipientsWindow = nullptr;
    QString m_recipientsFile;
    bool m_traceMark = false; // the Recipients window's "Hidden trace mark in every copy"
    QAction* Identify1 = nullptr;
    IdentifyWindow* m_identifyWindow = nullptr;
    void Identify1Click();
    // Every file's rows made again for this list: one per recipient, or one when it is empty.
    void applyRecipients(const Recipients& list, const QString& file);
    QAction* WatermarkStyle1 = nullptr;

    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QToolButton* ToolButton4 = nullptr;
    QWidget* ToolButton5 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton2 = nullptr;

    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Panel4 = nullptr;
    QTableWidget* ListView1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QToolButton* StyleButton = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* TimerChecker = nullptr;
};

// The program's one main window, while it exists.
extern TAppForm* AppForm;

// The bare file name of the watermark font, looked for in the font folders ("Font.ttf" until changed).
extern QString FontFileName;
