// What --identify reads besides the video: a trace key file and a recipients list, each from
// whoever handed them over. A key is exactly 256 bits or refused with a reason; every recipient
// the list yields is matched, and one is named only below one in a million.
#include "engine/recipients.h"
#include "trace/traceidentify.h"
#include "trace/tracekey.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    QByteArray key = TraceKey::parse(bytes, &error);
    if (key.isEmpty() == error.isEmpty() || (!key.isEmpty() && key.size() != TraceKey::Bytes))
        std::abort();
    if (key.isEmpty())
        key = QByteArray(TraceKey::Bytes, '\x5a');

    const std::optional<Recipients> list = Recipients::parse(bytes, QStringLiteral("fuzz.csv"), &error);
    if (!list)
        return 0;
    QStringList firstFields;
    for (const QStringList& row : list->rows)
        firstFields << row.value(0);
    // A copy of the last recipient's, read whole but for the slots the input's length turns over.
    TraceIdentify::Result result;
    const TraceCodeword codeword = TraceMark::codewordOf(key, firstFields.constLast());
    result.reading.bits.assign(size_t(TraceSlots::CodewordBits), 0);
    const int slots = int(size % size_t(TraceSlots::CodewordBits)) + 1;
    for (int j = 0; j < slots; ++j)
        result.reading.bits[size_t(j)]
            = codeword.test(size_t((j + 7) % TraceSlots::CodewordBits)) != (j % 5 == int(size % 5)) ? 1 : -1;
    result.reading.slots = slots;
    TraceIdentify::match(&result, key, firstFields);
    const TraceMatch& m = result.match;
    if (m.named() && (m.chance >= TraceMatch::Threshold || m.recipient >= firstFields.size()))
        std::abort();
    if (m.agree > m.slots || m.chance < 0 || m.chance > 1)
        std::abort();
    const QString text = TraceIdentify::describe(result, m.named() ? list->fields(m.recipient) : Recipients::Fields());
    if (m.named() == text.startsWith(QLatin1String("no trace mark found")))
        std::abort();
    return 0;
}
