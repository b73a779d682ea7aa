/*
 * Compares the text helpers' results with whole expected strings, so a change in padding, sign or
 * grouping shows up. Several inputs hold an é, to tell characters from bytes.
 */
#include "core/text.h"

#include <gtest/gtest.h>

namespace varlow {
namespace {

TEST(Format, HonoursFlagsAndWidths)
{
    EXPECT_EQ(Format("%06ld 0x%08lx %02X", 1234, 12, std::uint8_t{0xAB}), "001234 0x0000000c AB");
    EXPECT_EQ(Format("[%5d] [%-5d] [%05d] [%+d]", -42, 42, -42, 42), "[  -42] [42   ] [-0042] [+42]");
    // Width counts characters: é takes two bytes in UTF-8 but still gets three spaces to fill a
    // width of 4.
    EXPECT_EQ(Format("[%-4s] [%4s] %c %d%%", "é", "ab", 'x', 100), "[é   ] [  ab] x 100%");
    EXPECT_EQ(Format("%x %lu", -1, std::uint64_t{1} << 63), "ffffffff 9223372036854775808");
}

TEST(Format, NeverReadsAnArgumentAsAFormat)
{
    EXPECT_EQ(Format("%s %d", "100%s%n", 7), "100%s%n 7");
}

TEST(FormatThousands, GroupsDigitsByThree)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1.000"}, {1'034'007, "1.034.007"}, {5'000'000'000, "5.000.000.000"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatThousands(value), text);
}

TEST(Text, IsNeverCutOrRecasedInsideACharacter)
{
    EXPECT_EQ(FirstCharacters("aéb", 2), "aé");
    EXPECT_EQ(FirstCharacters("ab", 5), "ab");
    // Only the ASCII letters change case; É stays as it is, and so do its bytes.
    EXPECT_EQ(ToLower("CAFÉ.WAD"), "cafÉ.wad");
    EXPECT_TRUE(EqualIgnoringCase("Doom", "dOOM"));
    EXPECT_FALSE(EqualIgnoringCase("doom", "doom2"));
}

} // namespace
} // namespace varlow
