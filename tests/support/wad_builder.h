// Small made-up WAD files, and a reader of WAD files that owes nothing to the editor's own.
#pragma once

#include "support/fixtures.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace varlow::test {

struct Lump {
    std::string name;
    Data data;
    bool operator==(const Lump&) const = default;
};
using Lumps = std::vector<Lump>;

// Little-endian fields, to be joined with +.
Data Words(std::initializer_list<int> values);
Data Longs(std::initializer_list<int> values);
Data Name(std::string_view name);
Data operator+(Data first, const Data& second);
Lumps operator+(Lumps first, const Lumps& second);

// A marker and its ten lumps: one square room from (0, 0) to (256, 256) with a player 1 start in the middle.
Lumps RoomLevel(const std::string& marker);

// `type` is "IWAD" or "PWAD".
Data WadBytes(std::string_view type, const Lumps& lumps);
void WriteWad(const std::filesystem::path& path, std::string_view type, const Lumps& lumps);
Lumps ReadWad(const std::filesystem::path& path);

} // namespace varlow::test
