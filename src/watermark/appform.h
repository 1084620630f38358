#pragma once

#include <QMainWindow>

// The main window: the file list, the watermark settings and the batch.
class TAppForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TAppForm(QWidget* parent = nullptr);

private:
    void FormCreate();
};

// The program's one main window, while it exists.
extern TAppForm* AppForm;
