#pragma once

#include <QApplication>

// The application object: shows any exception that no handler caught in the error box,
// as the toolkit's own event loop would, instead of ending the process.
class Application : public QApplication
{
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
