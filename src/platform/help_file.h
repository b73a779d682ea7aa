// The help file is Markdown. Each heading of level 1 to 3 starts a section, and comments under it say how the section
// is found:
//
//     ### Making a door
//     <!-- topics: 143 -->
//     <!-- keywords: open, key -->
//
// A link names a section as Git hosts do: [doors](#making-a-door).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlow {

struct HelpSection {
    // The front page is above this level, and the sections of a chapter are below it.
    static constexpr int ChapterLevel = 2;

    int level = 1;
    std::string title;
    std::string anchor; // without the '#'
    std::vector<int> topics;
    std::string keywords;
    std::string text; // without the heading and the comments
};

class HelpFile {
public:
    explicit HelpFile(std::string_view markdown);
    // Nothing when the file cannot be read or has no section.
    static std::optional<HelpFile> Read(const std::filesystem::path& name);

    const std::vector<HelpSection>& Sections() const { return All; }

    // These give positions in Sections.
    std::optional<int> FindTopic(int topic) const;
    std::optional<int> FindAnchor(std::string_view anchor) const;
    // The sections in which each word of the query begins a word: first those that have them all in their title, then
    // with the keywords, then with the text.
    std::vector<int> Search(std::string_view query) const;

private:
    std::vector<HelpSection> All;
};

} // namespace varlow
