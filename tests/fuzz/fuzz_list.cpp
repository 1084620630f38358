// The list file of --from: one path a line, then made absolute, unique and cut into shards.
#include "engine/batchinputs.h"

#include <QByteArray>
#include <QSet>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList paths = BatchInputs::parseList(bytes);
    for (const QString& path : paths) {
        // A line end never hides inside a path, and no empty line becomes one. (A carriage return
        // before another one is part of the name: Linux allows it.)
        if (path.isEmpty() || path.contains(QLatin1Char('\n')))
            std::abort();
    }
    const QStringList all = BatchInputs::select(paths, QStringLiteral("/base"), BatchInputs::Shard());
    // Three shards take every path exactly once between them.
    QSet<QString> covered;
    qsizetype taken = 0;
    for (int k = 0; k < 3; ++k) {
        const QStringList part = BatchInputs::select(paths, QStringLiteral("/base"), BatchInputs::Shard { k, 3 });
        taken += part.size();
        for (const QString& p : part)
            covered.insert(p);
    }
    if (taken != all.size() || covered.size() != all.size())
        std::abort();
    return 0;
}
