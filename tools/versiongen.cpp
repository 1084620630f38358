// Writes a C source file holding a version-information block in the standard Windows layout
// (VS_VERSIONINFO: fixed file information, StringFileInfo, VarFileInfo) in the section
// ".versioninfo", so the version reader can find it in the linked ELF file.
//
// Description file: "Version=a.b.c.d" or "Version=none" (no fixed part), one or more
// "Translation=LLLL CCCC" (hex language and code page), then string tables as
// "[LLLLCCCC]" sections of "Name=Value" lines. "@VERSION@" in a value is replaced by --version.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// One "[LLLLCCCC]" section: key is the text between the brackets, used unchanged as the node key,
// and values keeps the section's Name=Value lines in file order.
struct StringTable
{
    std::string key;
    std::vector<std::pair<std::string, std::string>> values;
};

// hasFixed turns false only on "Version=none"; version holds the four parts a.b.c.d, and
// translations becomes the VarFileInfo "Translation" value.
struct Description
{
    bool hasFixed = true;
    uint16_t version[4] = {0, 0, 0, 0};
    std::vector<std::pair<uint16_t, uint16_t>> translations;
    std::vector<StringTable> tables;
};

// Decodes UTF-8 by its lead byte (below 0x80 one byte, below 0xE0 two, below 0xF0 three, else
// four) and adds six bits per continuation byte; code points from 0x10000 up become a surrogate
// pair, e.g. U+1F600 gives 0xF600, then 0xD83D and 0xDE00.
std::u16string toUtf16(const std::string& s)
{
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        uint32_t c = static_cast<unsigned char>(s[i]);
        // For two, three or four bytes the mask 0x3F >> extra keeps 5, 4 or 3 payload bits of the
        // lead byte.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        if (extra > 0)
            c &= (0x3F >> extra);
        // A sequence cut short by the end of the string uses only the bytes present, and i still
        // moves past the end, so the loop stops.
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += extra + 1;
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Accepts exactly four non-empty dot-separated numbers: "1.2.3" fails on the count and "1..2.3" on
// the empty part; parts already read stay in out even when the result is false.
bool parseVersion(const std::string& text, uint16_t out[4])
{
    std::istringstream in(text);
    std::string part;
    int i = 0;
    while (std::getline(in, part, '.')) {
        if (i == 4 || part.empty())
            return false;
        out[i++] = static_cast<uint16_t>(std::stoul(part));
    }
    return i == 4;
}

// A node of the block: header (wLength, wValueLength, wType), key, padding, value, padding, children.
class Writer
{
public:
    // Little-endian, as word() writes the low byte first.
    std::vector<uint8_t> bytes;

    void word(uint16_t w)
    {
        bytes.push_back(static_cast<uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    void dword(uint32_t d)
    {
        word(static_cast<uint16_t>(d & 0xFFFF));
        word(static_cast<uint16_t>(d >> 16));
    }
    // Pads with zeros to the next multiple of four counted from the block's start, which the
    // aligned(4) attribute in the output keeps on a 4-byte boundary.
    void align()
    {
        while (bytes.size() % 4 != 0)
            bytes.push_back(0);
    }
    // Writes the UTF-16 units followed by a zero terminator.
    void text(const std::u16string& s)
    {
        for (char16_t c : s)
            word(static_cast<uint16_t>(c));
        word(0);
    }
    // Starts a node; returns its offset so end() can patch wLength.
    size_t begin(uint16_t valueLength, uint16_t type, const std::string& key)
    {
        // Aligning before start is recorded puts every node on a 4-byte boundary; wLength starts
        // as 0 until end() patches it, and the second align puts the value on a boundary too.
        align();
        const size_t start = bytes.size();
        word(0);
        word(valueLength);
        word(type);
        text(toUtf16(key));
        align();
        return start;
    }
    void end(size_t start)
    {
        // The length runs from the node's header to the current end and so includes its children;
        // trailing padding is left out because the next begin() adds it. Example: "Translation"
        // takes 6 + 24 bytes, is padded to 32, and with one pair is 36.
        const size_t length = bytes.size() - start;
        bytes[start] = static_cast<uint8_t>(length & 0xFF);
        bytes[start + 1] = static_cast<uint8_t>(length >> 8);
    }
};

std::vector<uint8_t> build(const Description& d)
{
    Writer w;
    // 52 is the 13 dwords written below; type 0 marks a binary value.
    const size_t root = w.begin(d.hasFixed ? 52 : 0, 0, "VS_VERSION_INFO");
    if (d.hasFixed) {
        const uint32_t ms = (uint32_t(d.version[0]) << 16) | d.version[1];
        const uint32_t ls = (uint32_t(d.version[2]) << 16) | d.version[3];
        w.dword(0xFEEF04BD); // signature
        w.dword(0x00010000); // structure version
        w.dword(ms);         // file version
        w.dword(ls);
        w.dword(ms); // product version
        w.dword(ls);
        w.dword(0x3F);    // flags mask
        w.dword(0);       // flags
        w.dword(0x40004); // VOS_NT_WINDOWS32
        w.dword(1);       // VFT_APP
        w.dword(0);       // subtype
        w.dword(0);       // date
        w.dword(0);
    }
    if (!d.tables.empty()) {
        const size_t sfi = w.begin(0, 1, "StringFileInfo");
        for (const auto& table : d.tables) {
            const size_t st = w.begin(0, 1, table.key);
            for (const auto& [name, value] : table.values) {
                const std::u16string v = toUtf16(value);
                // A string's value length counts UTF-16 units including the terminator, not bytes.
                const size_t s = w.begin(static_cast<uint16_t>(v.size() + 1), 1, name);
                w.text(v);
                w.end(s);
            }
            w.end(st);
        }
        w.end(sfi);
    }
    if (!d.translations.empty()) {
        const size_t vfi = w.begin(0, 1, "VarFileInfo");
        // Here the value length is in bytes, four per language and code page pair.
        const size_t var = w.begin(static_cast<uint16_t>(4 * d.translations.size()), 0, "Translation");
        for (const auto& [lang, cp] : d.translations) {
            w.word(lang);
            w.word(cp);
        }
        w.end(var);
        w.end(vfi);
    }
    w.end(root);
    return w.bytes;
}

} // namespace

int main(int argc, char** argv)
{
    std::string descPath, outPath, version;
    // Options come in pairs; an unknown option skips its value, and a trailing unpaired argument
    // is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--desc")
            descPath = argv[i + 1];
        else if (opt == "--out")
            outPath = argv[i + 1];
        else if (opt == "--version")
            version = argv[i + 1];
    }
    if (descPath.empty() || outPath.empty()) {
        std::cerr << "usage: versiongen --desc FILE --out FILE.c [--version a.b.c.d]\n";
        return 2;
    }

    std::ifstream in(descPath);
    if (!in) {
        std::cerr << "versiongen: cannot read " << descPath << "\n";
        return 1;
    }
    Description d;
    // --version fills d.version first, so a Version= line in the file overwrites it; with no
    // --version, @VERSION@ is replaced by an empty string.
    if (!version.empty() && !parseVersion(version, d.version)) {
        std::cerr << "versiongen: bad version " << version << "\n";
        return 1;
    }
    std::string line;
    // Null until the first section header, after which every Name=Value line goes to the latest
    // table, so Version and Translation lines must come before any section.
    StringTable* table = nullptr;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            d.tables.push_back({line.substr(1, line.size() - 2), {}});
            // push_back may move the tables, so the pointer is taken again from back() after each
            // one.
            table = &d.tables.back();
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            std::cerr << "versiongen: bad line: " << line << "\n";
            return 1;
        }
        const std::string name = trim(line.substr(0, eq));
        std::string value = trim(line.substr(eq + 1));
        for (size_t p; (p = value.find("@VERSION@")) != std::string::npos;)
            value.replace(p, 9, version);
        if (table) {
            table->values.emplace_back(name, value);
        } else if (name == "Version") {
            if (value == "none")
                d.hasFixed = false;
            else if (!parseVersion(value, d.version)) {
                std::cerr << "versiongen: bad version " << value << "\n";
                return 1;
            }
        } else if (name == "Translation") {
            unsigned lang = 0, cp = 0;
            // Both fields are read as hex, e.g. "0409 04B0".
            if (std::sscanf(value.c_str(), "%x %x", &lang, &cp) != 2) {
                std::cerr << "versiongen: bad translation " << value << "\n";
                return 1;
            }
            d.translations.emplace_back(static_cast<uint16_t>(lang), static_cast<uint16_t>(cp));
        }
    }

    const std::vector<uint8_t> block = build(d);
    std::ofstream out(outPath);
    // "used" keeps the array in the object even though nothing refers to it, and the section name
    // is where the reader looks.
    out << "/* Generated by versiongen from " << descPath << ". */\n"
        << "__attribute__((section(\".versioninfo\"), used, aligned(4)))\n"
        << "const unsigned char lumetta_versioninfo_block[" << block.size() << "] = {";
    for (size_t i = 0; i < block.size(); ++i)
        out << (i % 16 == 0 ? "\n    " : " ") << static_cast<int>(block[i]) << ",";
    out << "\n};\n";
    // Returns 1 if the output could not be opened or written.
    return out ? 0 : 1;
}
