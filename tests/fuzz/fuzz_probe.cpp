// The in-process probe on damaged media: whatever the bytes, it ends, with a description or a reason.
#include "media/mediaprobe.h"
#include "media/readwatch.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

QString scratchFile()
{
    // Written afresh for every input; the probe takes a path, as the engine gives it one.
    static const QString path
        = QDir::tempPath() + QStringLiteral("/lumetta-fuzz-probe-%1.bin").arg(QString::number(qint64(&path)));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file(scratchFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    ReadWatch watch(5);
    const MediaInfo info = MediaProbe::probe(file.fileName(), 0.0, &watch);
    if (info.readable()) {
        // What a readable file is said to hold is a picture the planner can size, or none.
        if (info.hasPicture && (info.picture.width < 0 || info.picture.height < 0))
            std::abort();
        if (!(info.picture.duration >= 0.0) || !(info.duration >= 0.0))
            std::abort();
    } else if (info.error.isEmpty()) {
        std::abort();
    }
    return 0;
}
