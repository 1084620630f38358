#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

// Every message box of the program goes through here, so tests can answer boxes instead of a user.
class AppMessageBox
{
public:
    struct Shown
    {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        Qt::TextFormat format = Qt::PlainText; // how the box would read its text
    };

    // Shows a modal box; texts are plain text unless format says otherwise.
    static QMessageBox::StandardButton show(QWidget* parent, const QString& caption, const QString& text,
                                            QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            Qt::TextFormat format = Qt::PlainText);

    // Test mode: boxes are recorded and answered with the next prepared answer (Ok by default).
    static void setTestMode(bool on);
    static void setNextAnswer(QMessageBox::StandardButton answer);
    static QList<Shown> shown();
    static void clearShown();
};

// The error box for a failure that nothing else handled, captioned with the application title.
void ShowApplicationError(const QString& text);

// "Lumetta": captions the application's own boxes.
QString ApplicationTitle();
