/*
 * Builds WAD files in memory from little-endian fields and reads such files back into lumps.
 * RoomLevel supplies the lumps of a small level, and WadBytes lays out the header, the contents
 * and then the directory. ReadWad goes from the header to the directory and on to each lump,
 * taking its bytes through Slice.
 */
#include "support/wad_builder.h"

#include <algorithm>
#include <stdexcept>

namespace varlow::test {

namespace {

constexpr int HeaderSize = 12;
constexpr int EntrySize = 16;
constexpr int NameSize = 8;

// The low byte comes first and higher bytes that do not fit are dropped: as a word, 0x4000 becomes
// 00 40 and -1 becomes FF FF.
Data Fields(std::initializer_list<int> values, int bytesEach)
{
    Data data;
    for (const int value : values) {
        for (int byte = 0; byte < bytesEach; ++byte)
            data.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
    }
    return data;
}

Data Slice(const Data& file, std::size_t start, std::size_t size)
{
    // An empty lump is accepted whatever offset its entry holds.
    if (size == 0)
        return {};
    if (start + size > file.size())
        throw std::out_of_range("the WAD file points outside itself");
    return {file.data() + start, file.data() + start + size};
}

std::uint32_t LongAt(const Data& file, std::size_t at)
{
    const Data bytes = Slice(file, at, 4);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

} // namespace

Data Words(std::initializer_list<int> values)
{
    return Fields(values, 2);
}

Data Longs(std::initializer_list<int> values)
{
    return Fields(values, 4);
}

Data Name(std::string_view name)
{
    Data data(name.begin(), name.end());
    // Pads a short name with zeros and cuts a long one, since directory entries and texture fields
    // have a fixed width.
    data.resize(NameSize);
    return data;
}

Data operator+(Data first, const Data& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Lumps operator+(Lumps first, const Lumps& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Lumps RoomLevel(const std::string& marker)
{
    Data lineDefs;
    Data sideDefs;
    Data segs;
    for (int wall = 0; wall < 4; ++wall) {
        const int next = (wall + 1) % 4;
        // The vertices run clockwise, from (0, 0) up to (0, 256) and round, so the room lies on
        // the right of each line, where its only side is.
        lineDefs = lineDefs + Words({wall, next, 1, 0, 0, wall, -1});
        sideDefs = sideDefs + Words({0, 0}) + Name("-") + Name("-") + Name("STARTAN3") + Words({0});
        // The angle falls by a quarter turn per wall: 0x4000 for the first, which runs north, then
        // 0, -0x4000 and -0x8000.
        segs = segs + Words({wall, next, 0x4000 * (1 - wall), wall, 0, 0});
    }
    // Three by three blocks that share one list of all four walls.
    const Data blockMap = Words({-8, -8, 3, 3, 13, 13, 13, 13, 13, 13, 13, 13, 13, 0, 0, 1, 2, 3, -1});
    // The block list starts at word 13 because 4 header words and 9 block offsets precede it. A
    // single subsector holds all four segs, so NODES stays empty.
    return {
        {marker, {}},
        {"THINGS", Words({128, 128, 90, 1, 7})},
        {"LINEDEFS", lineDefs},
        {"SIDEDEFS", sideDefs},
        {"VERTEXES", Words({0, 0, 0, 256, 256, 256, 256, 0})},
        {"SEGS", segs},
        {"SSECTORS", Words({4, 0})},
        {"NODES", {}},
        {"SECTORS", Words({0, 128}) + Name("FLOOR0_3") + Name("FLAT18") + Words({160, 0, 0})},
        {"REJECT", {0}},
        {"BLOCKMAP", blockMap},
    };
}

Data WadBytes(std::string_view type, const Lumps& lumps)
{
    Data contents;
    Data directory;
    for (const auto& [name, data] : lumps) {
        // Offsets count from the start of the file: lumps of 10 and 5 bytes start at 12 and 22,
        // and the directory follows at 27. This holds only if `type` has four characters.
        const int start = HeaderSize + static_cast<int>(contents.size());
        directory = std::move(directory) + Longs({start, static_cast<int>(data.size())}) + Name(name);
        contents = std::move(contents) + data;
    }
    return Data(type.begin(), type.end()) +
           Longs({static_cast<int>(lumps.size()), HeaderSize + static_cast<int>(contents.size())}) + contents +
           directory;
}

void WriteWad(const std::filesystem::path& path, std::string_view type, const Lumps& lumps)
{
    WriteFile(path, WadBytes(type, lumps));
}

Lumps ReadWad(const std::filesystem::path& path)
{
    const Data file = ReadFile(path);
    Lumps lumps;
    for (std::size_t index = 0; index < LongAt(file, 4); ++index) {
        const std::size_t entry = LongAt(file, 8) + index * EntrySize;
        // A name of full length has no closing zero; the search below then stops at its end and
        // keeps all eight characters.
        const Data name = Slice(file, entry + 8, NameSize);
        lumps.push_back(
            {{name.begin(), std::ranges::find(name, 0)}, Slice(file, LongAt(file, entry), LongAt(file, entry + 4))});
    }
    return lumps;
}

} // namespace varlow::test
