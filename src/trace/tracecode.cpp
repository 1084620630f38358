/*
 * Derives a copy's mark from a key with HMAC-SHA256 and turns a frame's time into the sign the
 * pattern takes then; the detector and the filter graph both rely on this arithmetic.
 */
#include "tracecode.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <cmath>

qint64 TraceSlots::slotAt(double seconds)
{
    return qint64(std::floor(seconds / SlotSeconds));
}

int TraceSlots::halfAt(double seconds)
{
    const qint64 half = qint64(std::floor(seconds * 2.0 / SlotSeconds));
    // Adding 2 before the second modulo keeps negative times in 0..1: at -0.1 s half is -1, and
    // ((-1 % 2) + 2) % 2 gives 1.
    return int(((half % 2) + 2) % 2);
}

bool TraceSlots::bitOfSlot(const TraceCodeword& codeword, qint64 slot)
{
    return codeword.test(size_t(((slot % CodewordBits) + CodewordBits) % CodewordBits));
}

int TraceSlots::signAt(const TraceCodeword& codeword, double seconds)
{
    return int(bitOfSlot(codeword, slotAt(seconds))) != halfAt(seconds) ? 1 : -1;
}

namespace {

QByteArray keyed(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

} // namespace

std::vector<qint8> TraceMark::cellsOf(const QByteArray& key)
{
    std::vector<qint8> cells;
    cells.reserve(Columns * Rows);
    // Each block's 32-byte MAC gives 256 signs, low bit of each byte first; 48 x 27 = 1296 cells
    // need six blocks, the last supplying only 16.
    for (int block = 0; int(cells.size()) < Columns * Rows; ++block) {
        const QByteArray bits = keyed(key, "lumetta trace cells " + QByteArray::number(block));
        for (int i = 0; i < bits.size() * 8 && int(cells.size()) < Columns * Rows; ++i)
            cells.push_back((quint8(bits.at(i / 8)) >> (i % 8)) & 1 ? 1 : -1);
    }
    return cells;
}

TraceCodeword TraceMark::codewordOf(const QByteArray& key, const QString& firstField)
{
    const QByteArray bits = keyed(key, "lumetta trace codeword " + firstField.toUtf8());
    TraceCodeword codeword;
    // The 128 bits come from the first 16 bytes of one MAC.
    for (int i = 0; i < TraceSlots::CodewordBits; ++i)
        codeword.set(size_t(i), (quint8(bits.at(i / 8)) >> (i % 8)) & 1);
    return codeword;
}

TraceMark TraceMark::make(const QByteArray& key, const QString& firstField)
{
    return TraceMark { cellsOf(key), codewordOf(key, firstField) };
}
