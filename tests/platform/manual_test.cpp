/*
 * Checks the manual that lies beside the program against the topics listed in the program's
 * header, and the manual's links against its own sections.
 */
#include "platform/help_file.h"
#include "support/fixtures.h"

#include <map>
#include <regex>

namespace varlow {
namespace {

// The first group of every match.
std::vector<std::string> FindAll(const std::string& text, const std::regex& pattern)
{
    // The 1 picks the group, and the empty iterator marks the end. The strings are copies, so they
    // outlive the text.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

HelpFile Manual()
{
    return HelpFile::Read(std::filesystem::path(VARLOW_PROGRAM).replace_filename("varlow.hlp")).value();
}

TEST(Manual, AnswersEveryTopicOfTheProgramOnce)
{
    const test::Data header = test::ReadFile(VARLOW_SOURCE_DIR "/resources/help_topics.h");
    const std::string text(header.begin(), header.end());
    const std::regex topic(R"((\w+) = (\d+))");
    std::map<int, std::string> asked;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), topic); match != std::sregex_iterator(); ++match)
        asked[std::stoi((*match)[2])] = (*match)[1];

    const HelpFile manual = Manual();
    std::map<int, int> answers;
    for (const HelpSection& section : manual.Sections())
        for (const int number : section.topics)
            ++answers[number];

    // For a topic without a section answers[number] adds a 0, which fails here. The next loop
    // finds that number in asked as well, so it reports only topics that the header does not list.
    for (const auto& [number, name] : asked)
        EXPECT_EQ(answers[number], 1) << "sections on topic " << name << " (" << number << ")";
    for (const auto& [number, count] : answers)
        EXPECT_TRUE(asked.contains(number))
            << "the manual has a section on topic " << number << ", which no one asks for";
    EXPECT_TRUE(manual.FindAnchor("using-help"));
}

TEST(Manual, EveryLinkLeadsToOneSection)
{
    const HelpFile manual = Manual();
    // The # is optional, so a link to anything but a section, such as a web page, is caught too
    // and fails.
    const std::regex link(R"(\]\(#?([^)]*)\))");
    for (const HelpSection& section : manual.Sections()) {
        // Two sections with one anchor would leave it open which of them a link means.
        EXPECT_EQ(std::ranges::count(manual.Sections(), section.anchor, &HelpSection::anchor), 1) << section.title;
        for (const std::string& anchor : FindAll(section.text, link))
            EXPECT_TRUE(manual.FindAnchor(anchor)) << anchor << " in " << section.title;
    }
}

} // namespace
} // namespace varlow
