#pragma once

#include "app/appmessagebox.h"
#include "app/filedialogs.h"
#include "app/identity.h"
#include "platform/pageopener.h"
#include "testpaths.h"
#include "window/appform.h"
#include "engine/batchengine.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Helpers shared by the main window tests: a fresh window per test, boxes and dialogs answered
// by the test, web pages recorded instead of opened.
namespace appformtest {

inline QList<QUrl>& openedPages()
{
    static QList<QUrl> pages;
    return pages;
}

// Test mode for boxes, dialogs and page opening, once per test program.
inline void setUpTestModes()
{
    AppMessageBox::setTestMode(true);
    FileDialogs::setTestMode(true);
    platform::setPageOpenerForTesting([](const QUrl& url) { openedPages().append(url); });
}

inline void resetTestModes()
{
    AppMessageBox::clearShown();
    FileDialogs::clear();
    openedPages().clear();
}

// The encoder resolves the bare font name in the program folder, which for a test is the folder
// of the test program; the build's default font is put there once.
inline void provideDefaultFont()
{
    const QString target = ProgramFolder() + QStringLiteral("/Font.ttf");
    if (!QFile::exists(target))
        QFile::copy(testpaths::binDir() + QStringLiteral("/Font.ttf"), target);
}

template <typename T> T* child(QWidget* form, const char* name)
{
    T* w = form->findChild<T*>(QLatin1String(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

inline QTableWidget* list(QWidget* form)
{
    return child<QTableWidget>(form, "ListView1");
}

inline QStringList captions(QWidget* form)
{
    QStringList out;
    QTableWidget* l = list(form);
    for (int row = 0; row < l->rowCount(); ++row)
        out.append(l->item(row, 0)->text());
    return out;
}

inline QStringList statuses(QWidget* form)
{
    QStringList out;
    QTableWidget* l = list(form);
    for (int row = 0; row < l->rowCount(); ++row)
        out.append(l->item(row, 1)->text());
    return out;
}

// Drops local files onto the window as the desktop's file manager would.
inline void dropFiles(QWidget* form, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls.append(QUrl::fromLocalFile(p));
    data.setUrls(urls);
    const QPoint pos = form->rect().center();
    QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &enter);
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &drop);
}

inline void writeFile(const QString& path, const QByteArray& bytes = QByteArray("x"))
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

} // namespace appformtest
