/*
 * Reads a version-information block out of an ELF executable's version section and looks up values
 * in it. loadFileVersionInfo maps the file, elfSection walks the section headers to find that
 * section by name, and readNode checks the root before the block is cut to the root's declared
 * length. queryVersionValue then walks the node tree one key at a time, stepping over siblings at
 * 4-byte alignment. Bounds failures in the ELF walk throw OSError with ErrorResourceDataNotFound,
 * while a bad node only makes readNode return nothing.
 */
#include "fileversioninfo.h"

#include "oserror.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Version blocks live in this section of our executables; the generator puts them there.
constexpr char SectionName[] = ".versioninfo";

// One parsed node; every offset counts from the block's start, and the node ends at start +
// length.
struct Node
{
    int start = 0;
    int length = 0;
    int valueLength = 0;
    int type = 0;
    QString key;
    int valueStart = 0;
    int childrenStart = 0;
};

// Rounds up to a multiple of 4, e.g. 5 gives 8 and 8 stays 8.
int align4(int offset)
{
    return (offset + 3) & ~3;
}

quint16 word(const QByteArray& b, int offset)
{
    return qFromLittleEndian<quint16>(b.constData() + offset);
}

// Fails when the 6-byte header, the declared length or the value would reach past limit.
std::optional<Node> readNode(const QByteArray& b, int start, int limit)
{
    if (start + 6 > limit)
        return std::nullopt;
    Node n;
    n.start = start;
    n.length = word(b, start);
    n.valueLength = word(b, start + 2);
    n.type = word(b, start + 4);
    if (n.length < 6 || start + n.length > limit)
        return std::nullopt;
    const int end = start + n.length;
    int p = start + 6;
    // The key is UTF-16 up to a zero unit, and a missing terminator stops it at the node's end.
    while (p + 1 < end && word(b, p) != 0) {
        n.key.append(QChar(word(b, p)));
        p += 2;
    }
    // Steps over the terminator before aligning.
    p += 2;
    n.valueStart = align4(p);
    // Text values count UTF-16 units, binary values count bytes.
    const int valueBytes = n.type == 1 ? n.valueLength * 2 : n.valueLength;
    n.childrenStart = align4(n.valueStart + valueBytes);
    if (n.valueStart + valueBytes > end)
        return std::nullopt;
    return n;
}

[[noreturn]] void throwErrno(int err)
{
    throw OSError(err, QString::fromLocal8Bit(std::strerror(err)));
}

[[noreturn]] void throwNoBlock()
{
    throw OSError(ErrorResourceDataNotFound, QStringLiteral("The specified image file did not contain a resource section."));
}

// Any read that falls outside data counts as a file without a block.
template <typename T> T read(const QByteArray& data, qint64 offset, bool bigEndian)
{
    if (offset < 0 || offset + qint64(sizeof(T)) > data.size())
        throwNoBlock();
    return bigEndian ? qFromBigEndian<T>(data.constData() + offset) : qFromLittleEndian<T>(data.constData() + offset);
}

// Finds the named section of an ELF file (32 or 64 bit, either byte order).
QByteArray elfSection(const QByteArray& data)
{
    if (data.size() < 52 || !data.startsWith("\x7f" "ELF"))
        throwNoBlock();
    // ELF identification bytes: class 2 means 64-bit, data encoding 2 means big-endian.
    const bool is64 = data[4] == 2;
    const bool be = data[5] == 2;
    const qint64 shoff = is64 ? qint64(read<quint64>(data, 0x28, be)) : read<quint32>(data, 0x20, be);
    const int shentsize = read<quint16>(data, is64 ? 0x3A : 0x2E, be);
    const int shnum = read<quint16>(data, is64 ? 0x3C : 0x30, be);
    const int shstrndx = read<quint16>(data, is64 ? 0x3E : 0x32, be);
    // A zero offset means the file has no section headers.
    if (shoff == 0 || shstrndx >= shnum)
        throwNoBlock();

    auto sectionOffsetSize = [&](int index) {
        const qint64 h = shoff + qint64(index) * shentsize;
        if (is64)
            return std::pair<qint64, qint64>(qint64(read<quint64>(data, h + 0x18, be)),
                                             qint64(read<quint64>(data, h + 0x20, be)));
        return std::pair<qint64, qint64>(read<quint32>(data, h + 0x10, be), read<quint32>(data, h + 0x14, be));
    };
    const auto [strOff, strSize] = sectionOffsetSize(shstrndx);
    for (int i = 0; i < shnum; ++i) {
        const qint64 h = shoff + qint64(i) * shentsize;
        const quint32 nameOff = read<quint32>(data, h, be);
        if (nameOff >= strSize || strOff + nameOff >= data.size())
            continue;
        const char* name = data.constData() + strOff + nameOff;
        const qint64 room = data.size() - (strOff + nameOff);
        // The compared size includes the terminating zero, so a longer name that starts with the
        // same characters does not match.
        if (room < qint64(sizeof(SectionName)) || std::memcmp(name, SectionName, sizeof(SectionName)) != 0)
            continue;
        const auto [off, size] = sectionOffsetSize(i);
        if (off < 0 || size < 6 || off + size > data.size())
            throwNoBlock();
        return QByteArray(data.constData() + off, size); // a copy: the file may be mapped
    }
    throwNoBlock();
}

} // namespace

QByteArray loadFileVersionInfo(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throwErrno(file.exists() ? EACCES : ENOENT);
    // Mapped, not read: only the headers and the one section are touched, not the whole executable.
    const qint64 size = file.size();
    uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    // Falls back to reading the whole file when mapping fails or the file is empty.
    const QByteArray data = mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size) : file.readAll();
    QByteArray block = elfSection(data);
    const auto root = readNode(block, 0, block.size());
    if (!root || root->key != QLatin1String("VS_VERSION_INFO"))
        throwNoBlock();
    // Drops any padding the section carries after the root node.
    block.truncate(root->length);
    return block;
}

std::optional<QByteArray> queryVersionValue(const QByteArray& block, const QString& subBlock)
{
    auto node = readNode(block, 0, block.size());
    if (!node)
        return std::nullopt;
    // A lone "\" splits into no keys, so the root itself is returned, and its value is the fixed
    // part.
    const QStringList path = subBlock.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& key : path) {
        std::optional<Node> found;
        const int end = node->start + node->length;
        for (int p = node->childrenStart; p < end;) {
            const auto child = readNode(block, p, end);
            if (!child)
                break;
            if (child->key.compare(key, Qt::CaseInsensitive) == 0) {
                found = child;
                break;
            }
            p = align4(p + child->length);
        }
        if (!found)
            return std::nullopt;
        node = found;
    }
    if (node->type == 1)
        return block.mid(node->valueStart, qMax(0, node->valueLength - 1) * 2);
    return block.mid(node->valueStart, node->valueLength);
}

} // namespace platform
