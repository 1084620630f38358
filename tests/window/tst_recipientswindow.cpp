#include "appformfixture.h"
#include "engine/recipients.h"
#include "window/recipientswindow.h"

#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

using namespace appformtest;

// View > Recipients...: a list imported from CSV, edited, kept, and one row per copy in the list.
class TestRecipientsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void importEditAndKeep();
    void badFileIsRefusedWithItsReason();

private:
    RecipientsWindow* openRecipients();

    QTemporaryDir m_dir;
    std::unique_ptr<TAppForm> m_form;
};

void TestRecipientsWindow::initTestCase()
{
    setUpTestModes();
    QVERIFY(m_dir.isValid());
}

void TestRecipientsWindow::init()
{
    resetTestModes();
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KESTRIX"), QStringLiteral("Lumetta"))
        .remove(QStringLiteral("Recipients"));
    m_form = std::make_unique<TAppForm>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestRecipientsWindow::cleanup()
{
    m_form.reset();
}

RecipientsWindow* TestRecipientsWindow::openRecipients()
{
    QAction* action = m_form->findChild<QAction*>(QStringLiteral("Recipients1"));
    if (!action || !child<QMenu>(m_form.get(), "View1")->actions().contains(action))
        return nullptr;
    action->trigger();
    return m_form->recipientsWindow();
}

void TestRecipientsWindow::importEditAndKeep()
{
    const QString clip = m_dir.filePath(QStringLiteral("clip.mp4"));
    writeFile(clip);
    m_form->Ekle(clip, QStringLiteral("File"));
    QCOMPARE(captions(m_form.get()), QStringList { clip });

    const QString csv = m_dir.filePath(QStringLiteral("list.csv"));
    writeFile(csv, "\xef\xbb\xbf" "email;Company\r\na@x.org;\"Acme; Ltd\"\r\nb@x.org;Beta\r\n");
    RecipientsWindow* window = openRecipients();
    QVERIFY(window && window->isVisible());
    FileDialogs::setNextAnswer({ csv });
    QTest::mouseClick(child<QPushButton>(window, "ImportRecipients"), Qt::LeftButton);
    QTableWidget* table = child<QTableWidget>(window, "RecipientsTable");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Company"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Acme; Ltd"));
    // Edited in the window: a third recipient.
    QTest::mouseClick(child<QPushButton>(window, "AddRecipient"), Qt::LeftButton);
    table->setItem(2, 0, new QTableWidgetItem(QStringLiteral("c@x.org")));
    QTest::mouseClick(child<QPushButton>(window, "RecipientsOk"), Qt::LeftButton);

    // The list shows the copies, "file → recipient".
    const QString arrow = QStringLiteral(" \u2192 ");
    const QStringList copies { clip + arrow + QStringLiteral("a@x.org"), clip + arrow + QStringLiteral("b@x.org"),
                               clip + arrow + QStringLiteral("c@x.org") };
    QCOMPARE(captions(m_form.get()), copies);
    // Kept in its file, which reads back as the command line would read it.
    QString why;
    const auto saved = Recipients::read(csv, &why);
    QVERIFY2(saved, qPrintable(why));
    QCOMPARE(saved->count(), 3);
    QCOMPARE(saved->rows.at(0).at(1), QStringLiteral("Acme; Ltd"));

    // Remembered: the next run makes the copies of a file added.
    m_form = std::make_unique<TAppForm>();
    m_form->Ekle(clip, QStringLiteral("File"));
    QCOMPARE(captions(m_form.get()), copies);

    // No recipients: one row per file again.
    window = openRecipients();
    QTest::mouseClick(child<QPushButton>(window, "ClearRecipients"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window, "RecipientsOk"), Qt::LeftButton);
    QCOMPARE(captions(m_form.get()), QStringList { clip });
}

void TestRecipientsWindow::badFileIsRefusedWithItsReason()
{
    const QString csv = m_dir.filePath(QStringLiteral("header.csv"));
    writeFile(csv, "email,Company\n");
    RecipientsWindow* window = openRecipients();
    QVERIFY(window);
    FileDialogs::setNextAnswer({ csv });
    QTest::mouseClick(child<QPushButton>(window, "ImportRecipients"), Qt::LeftButton);
    QCOMPARE(AppMessageBox::shown().size(), 1);
    QVERIFY(AppMessageBox::shown().constFirst().text.contains(QStringLiteral("lists no recipient")));
    QCOMPARE(child<QTableWidget>(window, "RecipientsTable")->rowCount(), 0);
}

QTEST_MAIN(TestRecipientsWindow)
#include "tst_recipientswindow.moc"
