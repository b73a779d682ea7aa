/*
 * Builds the sorted lists of wall textures and flats from lumps found through the master
 * directory. Each load function starts its list afresh, appends what the lumps or marker ranges
 * yield, and sorts at the end. Absent or damaged lumps are reported, and what could be read stays
 * in the list. The lookup by name searches whatever the last load left, so the wall list must be
 * loaded first.
 */
#include "core/texture_lists.h"

#include "core/master_directory.h"
#include "core/messages.h"

#include <algorithm>

namespace varlow {

std::vector<TextureInfo> WallTextureList;
std::vector<TextureInfo> FlatList;

namespace {

constexpr int FlatSize = 64;
constexpr int OffsetSize = 4;
constexpr int UnusedTextureBytes = 4;

std::optional<TextureInfo> ReadTextureDefinition(const Bytes& lump, std::int64_t offset)
{
    ByteReader in(lump, offset);
    TextureInfo texture{.name = Name8(in.Name().Text())};
    in.Skip(UnusedTextureBytes);
    texture.width = in.Int16();
    texture.height = in.Int16();
    // One question after all the reads is enough; until it is answered, the name and sizes in the
    // texture mean nothing.
    return in.Failed() ? std::nullopt : std::optional(texture);
}

void ReadTextureLump(std::string_view lumpName)
{
    const MasterDirEntry* entry = FindLumpEntry(lumpName);
    if (!entry)
        return ShowNotification("Couldn't find wall texture entry: \"%s\"", lumpName);

    const Bytes lump = ReadLump(*entry);
    ByteReader offsets(lump);
    const std::int64_t count = offsets.UInt32();
    // When the count is too high, the offsets end where the first definition begins.
    std::int64_t offsetsEnd = lump.Count();
    std::int64_t found = 0;
    // With a count of 1000 and a first definition at offset 12, the offsets at 4 and 8 are read.
    // The loop then stops, as 12 + 4 lies beyond 12.
    for (std::int64_t index = 0; index < count && offsets.Position() + OffsetSize <= offsetsEnd; ++index) {
        const std::int64_t offset = offsets.Int32();
        // An offset before the read position would point back into the count or the offsets
        // already read, so no definition can begin there.
        if (const auto texture = ReadTextureDefinition(lump, offset); texture && offset >= offsets.Position()) {
            WallTextureList.push_back(*texture);
            offsetsEnd = std::min(offsetsEnd, offset);
            ++found;
        }
    }
    // Comparing with the count also catches definitions that were skipped above, not just a table
    // that ends early.
    if (offsets.Failed() || found < count)
        ShowNotification("Wall texture entry \"%s\" is damaged: only %d of its textures can be read", lumpName, found);
}

void ReadFlatRange(std::string_view startMarker, std::string_view endMarker)
{
    if (!FindLumpEntry(startMarker))
        return ShowNotification("Couldn't find the Floor/Ceiling texture entry \"%s\"", startMarker);
    // Only the name comes from the entry; the size is the same 64 by 64 for every flat.
    for (const MasterDirEntry& entry : EntriesBetween(startMarker, endMarker))
        FlatList.push_back({FlatSize, FlatSize, Name8(entry.name.Text())});
}

bool CompareTextureNames(const TextureInfo& first, const TextureInfo& second)
{
    return first.name.Text() < second.name.Text();
}

} // namespace

void LoadWallTextureList()
{
    const LongOperation operation;
    SetStatusText("Reading Wall texture info ...");
    WallTextureList = {TextureInfo{.name = Name8(NoTexture)}};
    ReadTextureLump("TEXTURE1");
    if (FindLumpEntry("TEXTURE2"))
        ReadTextureLump("TEXTURE2");
    // Stable, so that of two definitions of a name the one that the game uses comes first.
    std::ranges::stable_sort(WallTextureList, CompareTextureNames);
}

void FreeWallTextureList()
{
    WallTextureList = std::vector<TextureInfo>();
}

void LoadFlatList()
{
    const LongOperation operation;
    SetStatusText("Reading Floor/Ceiling texture info...");
    // ReadFlatRange only appends, so a second load would otherwise double the list.
    FreeFlatList();
    ReadFlatRange("F1_START", "F1_END");
    if (FindLumpEntry("F2_START"))
        ReadFlatRange("F2_START", "F2_END");
    if (FindLumpEntry("F3_START"))
        ReadFlatRange("F3_START", "F3_END");
    // No stable sort is needed here: flats of equal name have equal sizes too.
    std::ranges::sort(FlatList, CompareTextureNames);
}

void FreeFlatList()
{
    FlatList = std::vector<TextureInfo>();
}

std::optional<TextureInfo> WallTextureDimensions(std::string_view name)
{
    // Takes the first match, and so depends on the stable sort for names that are defined twice.
    const auto texture =
        std::ranges::find_if(WallTextureList, [&](const TextureInfo& info) { return info.name.IsIgnoringCase(name); });
    if (texture != WallTextureList.end())
        return *texture;
    ShowNotification("Couldn't find Wall texture info: \"%s\" (BUG)!", name);
    return std::nullopt;
}

} // namespace varlow
