#pragma once

#include <QString>
#include <QtGlobal>

// The stored form of a value kept out of plain sight in the settings (not protection, only obfuscation):
// each UTF-8 byte XORed with the high byte of a running 16-bit key, written as upper-case hex pairs.
inline constexpr quint16 ScrambleKey = 0x6B3D;
inline constexpr quint16 ScrambleMultiplier = 0x4E6D;
inline constexpr quint16 ScrambleAddend = 0x3039;

QString ScrambleValue(const QString& text, quint16 key);

// The reverse of ScrambleValue. Case is ignored; a last odd character is ignored; any pair that is
// not two hexadecimal digits makes the result empty.
QString UnscrambleValue(const QString& stored, quint16 key);
