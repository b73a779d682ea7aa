#include "core/directory_merge.h"

#include "core/messages.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

namespace varlow {

namespace {

using Entries = std::vector<MasterDirEntry>;
using EntrySpan = std::span<const MasterDirEntry>;

Entries EntriesOf(const WadFile& wad)
{
    Entries entries;
    for (const WadDirEntry& entry : wad.directory.entries)
        entries.push_back({&wad, entry.start, entry.size, entry.name});
    return entries;
}

// The ten entries that follow a level's marker, or those before the next marker. None for any other entry.
EntrySpan RunAfter(EntrySpan entries, std::size_t index)
{
    const auto isMarker = [](const MasterDirEntry& entry) { return IsLevelMarkerName(entry.name.Text()); };
    if (!isMarker(entries[index]))
        return {};
    const EntrySpan run = entries.subspan(index + 1, std::min(LevelLumpNames.size(), entries.size() - index - 1));
    return {run.begin(), std::ranges::find_if(run, isMarker)};
}

bool IsLevelLumpName(std::string_view name)
{
    return std::ranges::find(LevelLumpNames, name) != LevelLumpNames.end();
}

// Equal for names of equal text, and quicker to compare.
std::uint64_t KeyOf(const Name8& name)
{
    return std::bit_cast<std::uint64_t>(Name8(name.Text()));
}

// A directory cut into groups, each a level or a single lump, so that a level can grow or shrink without moving the
// entries behind it.
class GroupedDirectory {
public:
    // Only entries of `patch` can be merged.
    GroupedDirectory(EntrySpan entries, EntrySpan patch)
    {
        for (const MasterDirEntry& entry : patch)
            Places.try_emplace(KeyOf(entry.name));
        while (!entries.empty()) {
            const EntrySpan group = entries.first(1 + entries.front().levelLumpCount);
            Append(group);
            entries = entries.subspan(group.size());
        }
    }

    void MergeLump(const MasterDirEntry& lump)
    {
        if (const auto place = FirstPlaceOf(lump.name)) {
            SetStatusText("[Updating entry %s]", lump.name.Text());
            Groups[place->group][place->index] = lump;
        } else {
            SetStatusText("[Adding new entry %s]", lump.name.Text());
            Append({&lump, 1});
        }
    }

    // `level` is the marker and its run.
    void MergeLevel(EntrySpan level)
    {
        const Name8& name = level.front().name;
        if (const auto place = FirstPlaceOf(name)) {
            SetStatusText("[Updating level %s]", name.Text());
            Replace(place->group, Overlaid(Groups[place->group], level));
        } else {
            SetStatusText("[Adding level %s]", name.Text());
            Append(level);
        }
    }

    Entries Flattened() const
    {
        Entries entries;
        for (const Entries& group : Groups)
            entries.insert(entries.end(), group.begin(), group.end())->levelLumpCount = std::ssize(group) - 1;
        return entries;
    }

private:
    struct Place {
        std::size_t group;
        std::size_t index;
        bool operator<(const Place& other) const { return std::tie(group, index) < std::tie(other.group, other.index); }
    };

    // A short run leaves the rest of the level as it was, but for lumps that it has brought itself.
    static Entries Overlaid(EntrySpan old, EntrySpan level)
    {
        Entries merged(level.begin(), level.end());
        for (std::size_t index = level.size(); index < old.size(); ++index) {
            if (!FindLumpEntry(level, old[index].name.Text()))
                merged.push_back(old[index]);
        }
        return merged;
    }

    // Null for a name that the patch does not have.
    std::set<Place>* PlacesOf(const Name8& name)
    {
        const auto found = Places.find(KeyOf(name));
        return found != Places.end() ? &found->second : nullptr;
    }

    std::optional<Place> FirstPlaceOf(const Name8& name)
    {
        const std::set<Place>& places = *PlacesOf(name);
        return places.empty() ? std::nullopt : std::optional(*places.begin());
    }

    void Append(EntrySpan entries)
    {
        Groups.emplace_back();
        Replace(Groups.size() - 1, entries);
    }

    void Replace(std::size_t group, EntrySpan entries)
    {
        for (std::size_t index = 0; index < Groups[group].size(); ++index) {
            if (std::set<Place>* places = PlacesOf(Groups[group][index].name))
                places->erase({group, index});
        }
        Groups[group].assign(entries.begin(), entries.end());
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (std::set<Place>* places = PlacesOf(entries[index].name))
                places->insert({group, index});
        }
    }

    std::vector<Entries> Groups;
    std::map<std::uint64_t, std::set<Place>> Places;
};

} // namespace

std::vector<MasterDirEntry> MainWadEntries(const WadFile& mainWad)
{
    Entries entries = EntriesOf(mainWad);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // What follows a short level is not that level's, and a patch level must not take its place.
        EntrySpan run = RunAfter(entries, index);
        while (!run.empty() && !IsLevelLumpName(run.back().name.Text()))
            run = run.first(run.size() - 1);
        entries[index].levelLumpCount = std::ssize(run);
    }
    return entries;
}

std::vector<MasterDirEntry> MergePatchWad(std::span<const MasterDirEntry> entries, const WadFile& patch)
{
    const Entries lumps = EntriesOf(patch);
    GroupedDirectory directory(entries, lumps);
    for (std::size_t index = 0; index < lumps.size();) {
        const EntrySpan group = EntrySpan(lumps).subspan(index, 1 + RunAfter(lumps, index).size());
        if (IsLevelMarkerName(group.front().name.Text()))
            directory.MergeLevel(group);
        else
            directory.MergeLump(group.front());
        index += group.size();
    }
    return directory.Flattened();
}

} // namespace varlow
