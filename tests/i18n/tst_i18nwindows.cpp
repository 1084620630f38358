// Every window in every shipped language: no caption needs more room than it has, the window fits
// a 1920x1080 screen at the scale the test runs at (QT_SCALE_FACTOR), every control a person can
// reach has a name for a screen reader, and the keyboard alone reaches every command.
#include "about/aboutbox.h"
#include "app/appmessagebox.h"
#include "app/filedialogs.h"
#include "app/translations.h"
#include "engine/batchengine.h"
#include "services/feedback.h"
#include "services/newversion.h"
#include "testpaths.h"
#include "window/appform.h"
#include "window/identifywindow.h"
#include "window/previewwindow.h"
#include "window/recipientswindow.h"
#include "window/stylewindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

const QStringList& languages()
{
    static const QStringList list
        = QStringList { QStringLiteral("en") } + QStringLiteral(LUMETTA_LANGUAGES).split(QLatin1Char(','));
    return list;
}

using WindowMaker = std::function<QWidget*(QWidget* main)>;

const QList<std::pair<const char*, WindowMaker>>& windows()
{
    static const QList<std::pair<const char*, WindowMaker>> list {
        { "main", [](QWidget* main) { return main; } },
        { "style", [](QWidget* main) { return new StyleWindow(main); } },
        { "about", [](QWidget* main) { return new TAboutBox(main); } },
        { "feedback", [](QWidget* main) { return new TFeedbackForm(main); } },
        { "recipients", [](QWidget* main) { return new RecipientsWindow(main); } },
        { "identify", [](QWidget* main) { return new IdentifyWindow(main); } },
        { "preview", [](QWidget* main) { return new PreviewWindow(main); } },
        { "update", [](QWidget*) { return new TNewVer; } },
    };
    return list;
}

void useLanguage(const QString& language)
{
    Translations::remove(qApp);
    if (language != QLatin1String("en")) {
        const QStringList found
            = Translations::install(qApp, QLocale(language), testpaths::binDir() + QStringLiteral("/translations"));
        // The catalogue's own language, however it names it ("de" or "de_DE").
        QVERIFY2(found.size() == 1 && QLocale(found.first()).name() == QLocale(language).name(),
                 qPrintable(found.join(QLatin1Char(','))));
    }
}

// The caption a widget shows and the room it needs for it, or an empty caption for a widget
// that shows none (a picture, an empty label).
struct Caption
{
    QString text;
    int needed = 0;
    int has = 0;
};

Caption captionOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return {};
        // A wrapping label needs height rather than width.
        if (l->wordWrap())
            return { l->text(), l->heightForWidth(l->width()), l->height() };
        return { l->text(), l->sizeHint().width(), l->width() };
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return {};
        return { g->title(), g->minimumSizeHint().width(), g->width() };
    }
    if (auto* t = qobject_cast<QToolButton*>(w); t && t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
        // The style's hint counts the wider of the icon and the caption; the caption is what must fit.
        const int caption = t->fontMetrics().horizontalAdvance(t->text());
        return { t->text(), t->sizeHint().width() - qMax(t->iconSize().width(), caption) + caption, t->width() };
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return {};
        return { b->text(), b->sizeHint().width(), b->width() };
    }
    return {};
}

QString describe(QWidget* w)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

} // namespace

class TestI18nWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void captionsFit_data();
    void captionsFit();
    void mnemonicsAreUnique_data();
    void mnemonicsAreUnique();
    void screenshots_data();
    void screenshots();
    void controlsHaveNames_data();
    void controlsHaveNames();
    void rowStatusIsAnnounced();
    void rowCommandsFromTheKeyboard();

private:
    std::unique_ptr<TAppForm> m_form;
};

static QList<std::pair<QAccessible::Event, QString>> g_announced;

void TestI18nWindows::initTestCase()
{
    AppMessageBox::setTestMode(true);
    FileDialogs::setTestMode(true);
}

void TestI18nWindows::init()
{
    m_form = std::make_unique<TAppForm>();
    AppForm = m_form.get();
}

void TestI18nWindows::cleanup()
{
    AppForm = nullptr;
    m_form.reset();
    Translations::remove(qApp);
}

void TestI18nWindows::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    for (const QString& language : languages()) {
        for (int i = 0; i < windows().size(); ++i)
            QTest::addRow("%s %s", qPrintable(language), windows().at(i).first) << language << i;
    }
}

void TestI18nWindows::captionsFit()
{
    QFETCH(QString, language);
    QFETCH(int, window);
    useLanguage(language);
    m_form = std::make_unique<TAppForm>(); // built in the language
    AppForm = m_form.get();
    m_form->show();
    QWidget* w = windows().at(window).second(m_form.get());
    std::unique_ptr<QWidget> own(w == m_form.get() || w->parent() ? nullptr : w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    QStringList cut;
    for (QWidget* child : w->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(w))
            continue;
        const Caption c = captionOf(child);
        if (!c.text.isEmpty() && c.needed > c.has)
            cut << QStringLiteral("%1 \"%2\" needs %3, has %4").arg(describe(child), c.text).arg(c.needed).arg(c.has);
        // A caption that runs past its panel's edge is cut by the panel.
        const QWidget* parent = child->parentWidget();
        if (!c.text.isEmpty() && parent && !parent->rect().contains(child->geometry()))
            cut << QStringLiteral("%1 \"%2\" runs past %3")
                       .arg(describe(child), c.text, describe(const_cast<QWidget*>(parent)));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

    // The whole window, frame included, on a 1920x1080 screen at this scale.
    const QScreen* screen = w->screen();
    QVERIFY(screen);
    const QRect room = screen->availableGeometry();
    const QRect frame = w->frameGeometry();
    QVERIFY2(frame.width() <= room.width() && frame.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(room.width())
                            .arg(room.height())));
    if (w != m_form.get())
        w->close();
}

void TestI18nWindows::mnemonicsAreUnique_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

// In the main window Alt and a letter reaches one place only: a menu, a labelled field or a button.
void TestI18nWindows::mnemonicsAreUnique()
{
    QFETCH(QString, language);
    useLanguage(language);
    m_form = std::make_unique<TAppForm>();
    AppForm = m_form.get();
    QStringList captions;
    for (const QAction* menu : m_form->menuBar()->actions())
        captions << menu->text();
    for (const QLabel* l : m_form->findChildren<QLabel*>()) {
        if (l->buddy())
            captions << l->text();
    }
    for (const QAbstractButton* b : m_form->findChildren<QAbstractButton*>())
        captions << b->text();
    static const QRegularExpression mnemonic(QStringLiteral("&([^&\\s])"));
    QHash<QString, QString> seen;
    QStringList twice;
    for (const QString& caption : std::as_const(captions)) {
        const QRegularExpressionMatch m = mnemonic.match(QString(caption).remove(QStringLiteral("&&")));
        if (!m.hasMatch())
            continue;
        const QString key = m.captured(1).toLower();
        if (seen.contains(key))
            twice << QStringLiteral("\"%1\" and \"%2\"").arg(seen.value(key), caption);
        seen.insert(key, caption);
    }
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char('\n'))));
}

void TestI18nWindows::screenshots_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : { "de", "ja" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// For a person to look at: the main window with two rows, one done, in German and Japanese, at the
// scale the test runs at (100%, 150% or 200%).
void TestI18nWindows::screenshots()
{
    QFETCH(QString, language);
    useLanguage(language);
    m_form = std::make_unique<TAppForm>();
    AppForm = m_form.get();
    m_form->Ekle(QStringLiteral("/videos/lesson 1.mp4"), QStringLiteral("File"));
    m_form->Ekle(QStringLiteral("/videos/lesson 2.mp4"), QStringLiteral("File"));
    Q_EMIT m_form->engine()->rowStatusChanged(m_form->engine()->rowIds().first(), BatchEngine::statusOk(), QString());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const QImage shot = m_form->grab().toImage();
    QVERIFY(!shot.isNull());
    const QString folder = QStringLiteral(LUMETTA_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(folder));
    const int percent = qRound(m_form->devicePixelRatioF() * 100);
    const QString file = QStringLiteral("%1/main_%2_%3.png").arg(folder, language).arg(percent);
    QVERIFY2(shot.save(file), qPrintable(file));
}

void TestI18nWindows::controlsHaveNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    for (const char* language : { "en", "de" }) {
        for (int i = 0; i < windows().size(); ++i)
            QTest::addRow("%s %s", language, windows().at(i).first) << QString::fromLatin1(language) << i;
    }
}

// What a screen reader reads: every control the keyboard can reach has a name, the list's cells
// included, whether or not a row has a status yet.
void TestI18nWindows::controlsHaveNames()
{
    QFETCH(QString, language);
    QFETCH(int, window);
    useLanguage(language);
    m_form = std::make_unique<TAppForm>();
    AppForm = m_form.get();
    m_form->Ekle(QStringLiteral("/videos/a.mp4"), QStringLiteral("File"));
    m_form->Ekle(QStringLiteral("/videos/b.mp4"), QStringLiteral("File"));
    m_form->show();
    QWidget* w = windows().at(window).second(m_form.get());
    std::unique_ptr<QWidget> own(w == m_form.get() || w->parent() ? nullptr : w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    QStringList nameless;
    for (QWidget* child : w->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(w) || !(child->focusPolicy() & Qt::TabFocus) || child->focusProxy())
            continue;
        // The parts of a spin box or a combo box belong to it; it carries the name.
        if (qobject_cast<QAbstractSpinBox*>(child->parentWidget()) || child->inherits("QComboBoxPrivateContainer"))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            nameless << describe(child);
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char('\n'))));

    if (w == m_form.get()) {
        auto* list = m_form->findChild<QTableWidget*>(QStringLiteral("ListView1"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
        QVERIFY(a && a->tableInterface());
        for (int row = 0; row < list->rowCount(); ++row) {
            for (int column = 0; column < 2; ++column) {
                QAccessibleInterface* cell = a->tableInterface()->cellAt(row, column);
                QVERIFY(cell);
                QVERIFY2(!cell->text(QAccessible::Name).isEmpty(),
                         qPrintable(QStringLiteral("row %1 column %2").arg(row).arg(column)));
            }
        }
    }
    if (w != m_form.get())
        w->close();
}

// A row's status change reaches assistive technology as a name change of its status cell. Qt passes
// events on only while a bridge to assistive technology is active, which the offscreen platform
// never has: the README's AT-SPI recipe runs this under Xvfb with the bridge on.
void TestI18nWindows::rowStatusIsAnnounced()
{
    m_form->Ekle(QStringLiteral("/videos/a.mp4"), QStringLiteral("File"));
    m_form->Ekle(QStringLiteral("/videos/b.mp4"), QStringLiteral("File"));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    auto* list = m_form->findChild<QTableWidget*>(QStringLiteral("ListView1"));
    g_announced.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        QAccessibleInterface* a = event->accessibleInterface();
        if (event->type() == QAccessible::NameChanged && a && a->role() == QAccessible::Cell)
            g_announced.append({ event->type(), a->text(QAccessible::Name) });
    });
    QAccessible::setActive(true);
    if (!QAccessible::isActive()) {
        QAccessible::installUpdateHandler(nullptr);
        // What a screen reader reads, though, is there: the cell's name follows its status.
        Q_EMIT m_form->engine()->rowStatusChanged(m_form->engine()->rowIds().at(1), BatchEngine::statusError(),
                                                  QStringLiteral("why"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(a->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Waiting"));
        QCOMPARE(a->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("Error"));
        QSKIP("no accessibility bridge is active on this platform (run it under AT-SPI, see the README)");
    }
    const int second = m_form->engine()->rowIds().at(1);
    Q_EMIT m_form->engine()->rowStatusChanged(second, BatchEngine::statusError(), QStringLiteral("why"));
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);
    QCOMPARE(g_announced.size(), 1);
    QCOMPARE(g_announced.first().second, QStringLiteral("Error"));
    QCOMPARE(list->item(1, 1)->text(), QStringLiteral("Error"));
}

// Delete removes the selected row and the Menu key opens a row's menu, with the list focused.
void TestI18nWindows::rowCommandsFromTheKeyboard()
{
    m_form->Ekle(QStringLiteral("/videos/a.mp4"), QStringLiteral("File"));
    m_form->Ekle(QStringLiteral("/videos/b.mp4"), QStringLiteral("File"));
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    auto* list = m_form->findChild<QTableWidget*>(QStringLiteral("ListView1"));
    list->setFocus();
    list->selectRow(0);
    auto* menu = m_form->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    QVERIFY(menu);
    // The Menu key reaches a window as a context menu request from the keyboard (the display
    // server's part, which an offscreen test stands in for); Shift+F10 is the program's own.
    const QPoint at = list->visualRect(list->currentIndex()).center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &menuKey);
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("/videos/b.mp4"));
}

QTEST_MAIN(TestI18nWindows)
#include "tst_i18nwindows.moc"
