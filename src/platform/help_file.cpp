/*
 * Turns Markdown text into a flat list of sections and looks sections up in it. The constructor
 * does all the parsing in one pass over the lines, and `Read` puts the file access and a size
 * limit in front of it. Anchors are derived while parsing, so the two `Find` methods only compare.
 * They and `Search` answer with positions in `All`, which stays in file order.
 */
#include "platform/help_file.h"

#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>

namespace varlow {

namespace {

constexpr std::size_t DeepestSectionLevel = HelpSection::ChapterLevel + 1;
constexpr std::int64_t LargestHelpFile = 16 << 20;

// 0 for a line that starts no section.
int SectionLevel(std::string_view line)
{
    // An empty line or one of marks alone gives `npos`, which fails the first test, so
    // `line[marks]` is read only within the line. `### Doors` gives 3, while `#### Doors` and
    // `#Doors` give 0.
    const std::size_t marks = line.find_first_not_of('#');
    return marks <= DeepestSectionLevel && line[marks] == ' ' ? static_cast<int>(marks) : 0;
}

std::optional<std::string> CommentValue(const std::string& line, const std::string& label)
{
    const std::string opening = "<!-- " + label + ":";
    if (!line.starts_with(opening))
        return std::nullopt;
    // Without a closing `-->` the count is larger than the line, and `substr` stops at the line's
    // end.
    return line.substr(opening.size(), line.find("-->") - opening.size());
}

std::vector<int> Numbers(const std::string& text)
{
    std::istringstream numbers(text);
    // Reading stops at the first thing that is not an integer: `143 150` gives both numbers, `143,
    // 150` only the first.
    return {std::istream_iterator<int>(numbers), {}};
}

// Must agree with the links in the text: `What's new?` gives `whats-new`, as spaces and hyphens
// become hyphens and other punctuation is dropped.
std::string AnchorOf(std::string_view title)
{
    std::string anchor;
    for (const unsigned char character : title) {
        if (std::isalnum(character))
            anchor += static_cast<char>(std::tolower(character));
        else if (character == ' ' || character == '-')
            anchor += '-';
    }
    return anchor;
}

// In lower case, without the punctuation between them.
std::vector<std::string> WordsOf(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char character) {
        return std::isalnum(character) ? static_cast<char>(std::tolower(character)) : ' ';
    });
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

bool HasAll(const std::string& text, const std::vector<std::string>& beginnings)
{
    const std::vector<std::string> words = WordsOf(text);
    // An empty list of beginnings matches any text.
    return std::ranges::all_of(beginnings, [&](const std::string& beginning) {
        return std::ranges::any_of(words, [&](const std::string& word) { return word.starts_with(beginning); });
    });
}

std::optional<int> FindSection(const std::vector<HelpSection>& sections, const auto& isWanted)
{
    const auto found = std::ranges::find_if(sections, isWanted);
    if (found == sections.end())
        return std::nullopt;
    return static_cast<int>(found - sections.begin());
}

} // namespace

HelpFile::HelpFile(std::string_view markdown)
{
    std::istringstream lines{std::string(markdown)};
    bool inCodeBlock = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        // The fence lines stay in the text. Between them a line that starts with `#` is text too,
        // not a heading.
        if (line.starts_with("```"))
            inCodeBlock = !inCodeBlock;

        if (const int level = inCodeBlock ? 0 : SectionLevel(line)) {
            const std::string title = line.substr(level + 1);
            All.push_back({.level = level, .title = title, .anchor = AnchorOf(title)});
        } else if (All.empty()) {
            continue;
        } else if (const auto topics = CommentValue(line, "topics")) {
            // A second such comment in a section replaces the numbers of the first.
            All.back().topics = Numbers(*topics);
        } else if (const auto keywords = CommentValue(line, "keywords")) {
            All.back().keywords = *keywords;
        } else {
            All.back().text += line + '\n';
        }
    }
}

std::optional<HelpFile> HelpFile::Read(const std::filesystem::path& name)
{
    const auto input = InputFile::Open(name);
    if (!input || input->Size() > LargestHelpFile)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(input->Size());
    if (!input->ReadAt(0, bytes))
        return std::nullopt;

    // The temporary string lives until the end of this statement, which is enough because the
    // constructor copies the lines out of it.
    HelpFile file(std::string(bytes.begin(), bytes.end()));
    if (file.All.empty())
        return std::nullopt;
    return file;
}

std::optional<int> HelpFile::FindTopic(int topic) const
{
    return FindSection(All, [&](const HelpSection& section) { return std::ranges::count(section.topics, topic) > 0; });
}

std::optional<int> HelpFile::FindAnchor(std::string_view anchor) const
{
    // When two sections have the same title, the first one in the file is found.
    return FindSection(All, [&](const HelpSection& section) { return section.anchor == anchor; });
}

std::vector<int> HelpFile::Search(std::string_view query) const
{
    // A query without letters or digits has no words, so it matches every section by title and
    // gives them all in file order.
    const std::vector<std::string> words = WordsOf(std::string(query));
    std::vector<int> byTitle;
    std::vector<int> byKeywords;
    std::vector<int> byText;
    for (int position = 0; position < std::ssize(All); ++position) {
        const HelpSection& section = All[position];
        // The first test that succeeds decides, so a section is listed once. The words may be
        // spread over the joined parts: `mak key` finds the title `Making a door` with the keyword
        // `key` in the second test.
        if (HasAll(section.title, words))
            byTitle.push_back(position);
        else if (HasAll(section.title + ' ' + section.keywords, words))
            byKeywords.push_back(position);
        else if (HasAll(section.title + ' ' + section.keywords + ' ' + section.text, words))
            byText.push_back(position);
    }
    std::vector<int> matches = std::move(byTitle);
    matches.insert(matches.end(), byKeywords.begin(), byKeywords.end());
    matches.insert(matches.end(), byText.begin(), byText.end());
    return matches;
}

} // namespace varlow
