// The per-user settings store as it may be found on disk: damaged, half-written or hand-edited.
// Reading never fails, and a write either leaves the file exactly as it was or keeps every value
// that could be read from it.
#include "services/settingsstore.h"
#include "stamp/watermarkstyle.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* g_home = nullptr;

[[noreturn]] void fail(const char* what, const QByteArray& detail)
{
    std::fprintf(stderr, "%s: %s\n", what, detail.constData());
    std::abort();
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every value of the section the store reads that comes back as text.
QHash<QString, QString> readable(const QString& path)
{
    QHash<QString, QString> values;
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Settings"));
    for (const QString& key : settings.childKeys()) {
        const QVariant value = settings.value(key);
        if (value.typeId() == QMetaType::QString)
            values.insert(key, value.toString());
    }
    return values;
}

} // namespace

// A stored list ("@Variant(...)") says how many entries it holds, and the settings library reserves room
// for that many before it reads one. In a real process a reservation of gigabytes is either granted and
// never touched or refused, and the library reads on with an empty list. Under AddressSanitizer the
// reservation alone marks gigabytes of shadow memory and ends the run as out of memory, so a request
// beyond the run's memory limit is refused here, as the system would.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=2048";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Each input is a store file of its own, in a configuration folder nobody else uses.
    g_home = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_home->path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static qint64 iteration = 0;
    TSettingsStore store;
    const QString path = store.location();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            std::abort();
        // A time of its own per input, or the settings library takes its cached copy of the last one
        // (file times move in clock ticks of several milliseconds). Only an open file takes a time.
        f.flush();
        if (!f.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + ++iteration), QFileDevice::FileModificationTime))
            std::abort();
    }

    (void)store.readText(QStringLiteral("CurrentVersion"));
    (void)store.readInteger(QStringLiteral("ShowUpdate"), 1);
    (void)WatermarkStyle::load();

    const QHash<QString, QString> before = readable(path);
    const bool written = store.writeText(QStringLiteral("LastUpdateInform"), QStringLiteral("13/12/2026"));
    const QByteArray after = fileBytes(path);
    if (!written) {
        if (after != bytes)
            fail("a refused write changed the file", bytes.toPercentEncoding());
        return 0;
    }
    if (store.readText(QStringLiteral("LastUpdateInform")) != QStringLiteral("13/12/2026"))
        fail("a write said done is not read back", bytes.toPercentEncoding());
    const QHash<QString, QString> kept = readable(path);
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (it.key() != QLatin1String("LastUpdateInform") && kept.value(it.key()) != it.value())
            fail("a write lost a value", bytes.toPercentEncoding());
    }
    // A second write that leaves the file the same size, at once: read back, not taken from the settings
    // library's copy of the first.
    if (!store.writeText(QStringLiteral("LastUpdateInform"), QStringLiteral("14/12/2026"))
        || store.readText(QStringLiteral("LastUpdateInform")) != QStringLiteral("14/12/2026"))
        fail("a second write is not read back", bytes.toPercentEncoding());
    return 0;
}
