#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <bitset>
#include <vector>

// A recipient's codeword: the bits a copy carries, one per slot, repeated for as long as it runs.
using TraceCodeword = std::bitset<128>;

// The time slots of the mark. Each slot carries one codeword bit and takes one of exactly two
// forms, chosen by that bit alone: the pattern added for its first half and subtracted for its
// second (bit 1), or the other way round (bit 0). Still content thus cancels between a slot's
// halves, and a copy can be assembled slot by slot from two encodes, one of each form.
class TraceSlots
{
public:
    static constexpr double SlotSeconds = 0.5;
    static constexpr int CodewordBits = int(TraceCodeword().size());

    // The slot a frame at seconds (from the copy's start) falls into, and which half of it.
    static qint64 slotAt(double seconds);
    static int halfAt(double seconds);
    // The bit slot k carries: the codeword's bit k modulo its length.
    static bool bitOfSlot(const TraceCodeword& codeword, qint64 slot);
    // +1 where the pattern is added at seconds, -1 where it is subtracted.
    static int signAt(const TraceCodeword& codeword, double seconds);
};

// What one copy's mark is made of: the key's cell pattern and the recipient's codeword.
struct TraceMark
{
    static constexpr int Columns = 48;
    static constexpr int Rows = 27;

    std::vector<qint8> cells; // Columns x Rows signs (+1, -1), row by row; empty: no mark
    TraceCodeword codeword;

    bool isNull() const { return cells.empty(); }
    bool operator==(const TraceMark&) const = default;

    // The cells depend on the key alone, the codeword on the key and the recipient's first field,
    // so a recipient keeps their codeword however the list is ordered or grows.
    static std::vector<qint8> cellsOf(const QByteArray& key);
    static TraceCodeword codewordOf(const QByteArray& key, const QString& firstField);
    static TraceMark make(const QByteArray& key, const QString& firstField);
};
