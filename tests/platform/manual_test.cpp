#include "platform/help_file.h"
#include "support/fixtures.h"

#include <regex>

namespace varlow {
namespace {

// The first group of every match.
std::vector<std::string> FindAll(const std::string& text, const std::regex& pattern)
{
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

HelpFile Manual()
{
    return HelpFile::Read(std::filesystem::path(VARLOW_PROGRAM).replace_filename("varlow.hlp")).value();
}

TEST(Manual, AnswersEveryTopicOfTheProgramOnce)
{
    const test::Data header = test::ReadFile(VARLOW_SOURCE_DIR "/resources/help_topics.h");
    std::vector<int> asked;
    for (const std::string& number : FindAll({header.begin(), header.end()}, std::regex(R"(= (\d+))")))
        asked.push_back(std::stoi(number));

    const HelpFile manual = Manual();
    std::vector<int> answered;
    for (const HelpSection& section : manual.Sections())
        answered.insert(answered.end(), section.topics.begin(), section.topics.end());

    EXPECT_THAT(answered, testing::UnorderedElementsAreArray(asked));
    EXPECT_TRUE(manual.FindAnchor("using-help"));
}

TEST(Manual, EveryLinkLeadsToOneSection)
{
    const HelpFile manual = Manual();
    const std::regex link(R"(\]\(#?([^)]*)\))");
    for (const HelpSection& section : manual.Sections()) {
        EXPECT_EQ(std::ranges::count(manual.Sections(), section.anchor, &HelpSection::anchor), 1) << section.title;
        for (const std::string& anchor : FindAll(section.text, link))
            EXPECT_TRUE(manual.FindAnchor(anchor)) << anchor << " in " << section.title;
    }
}

} // namespace
} // namespace varlow
