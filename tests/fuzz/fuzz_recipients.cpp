// The recipients list: RFC 4180 CSV from whoever sent it. What it reads must survive being written
// back (the Recipients window saves it that way), and no value may steer an output out of its folder.
#include "engine/recipients.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<Recipients> list = Recipients::parse(bytes, QStringLiteral("fuzz.csv"), &error);
    if (!list) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    if (list->names.isEmpty() || list->rows.isEmpty())
        std::abort();
    for (int r = 0; r < list->count(); ++r) {
        if (list->rows.at(r).size() != list->names.size())
            std::abort();
        for (const auto& [name, value] : list->fields(r)) {
            const QString safe = Recipients::nameSafe(value);
            if (safe.contains(QLatin1Char('/')) || safe.contains(QLatin1String("..")))
                std::abort();
            for (const QChar c : safe) {
                if (c.unicode() < 0x20)
                    std::abort();
            }
        }
    }
    QString again;
    const std::optional<Recipients> back = Recipients::parse(list->toCsv(), QStringLiteral("fuzz.csv"), &again);
    if (!back || back->names != list->names || back->rows != list->rows)
        std::abort();
    return 0;
}
