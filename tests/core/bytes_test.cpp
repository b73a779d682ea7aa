/*
 * Pins the byte order, field widths and failure rules of the byte reader and writer, and how the
 * record table behaves as it changes size. The reader tests work on data that is too short or on
 * start positions outside it, since the result there must be zero and a lasting failure.
 */
#include "core/bytes.h"
#include "support/wad_builder.h"

#include <limits>

namespace varlow::test {
namespace {

TEST(ByteWriter, WritesLittleEndianFields)
{
    ByteWriter out;
    out.Int16(-2);
    out.Int32(0x12345678);
    out.Name(Name8("LONGERTHAN8"));
    EXPECT_THAT(out.Data(), testing::ElementsAreArray(Data{0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12} + Name("LONGERTH")));
}

TEST(ByteReader, ReadsAFieldThatIsCutShortAsZeroAndStaysFailed)
{
    const Data data{0xFE, 0xFF, 1, 2, 3};
    ByteReader in(data);
    EXPECT_EQ(in.Int16(), -2);
    EXPECT_FALSE(in.Failed());
    // Three bytes are left and the field needs four, so the read gives 0 and consumes nothing. The
    // next UInt8 therefore still gets the 1, and the failure stays set.
    EXPECT_EQ(in.Int32(), 0);
    EXPECT_EQ(in.UInt8(), 1);
    EXPECT_TRUE(in.Failed());
}

TEST(ByteReader, ReadsNothingFromAPositionOutsideItsData)
{
    const Data data{1, 2, 3, 4};
    using Limits = std::numeric_limits<std::int64_t>;
    for (const std::int64_t position : {Limits::min(), std::int64_t{-1}, std::int64_t{4}, Limits::max()}) {
        ByteReader in(data, position);
        EXPECT_EQ(in.UInt8(), 0);
        EXPECT_TRUE(in.Failed()) << position;
    }
}

TEST(Block, KeepsItsRecordsWhileItGrowsAndClearsThoseItGains)
{
    Block<int> block;
    block.Append(7);
    // The appended value is read from the block itself, so growing must not lose it before it is
    // stored.
    while (block.Count() < 50'000)
        block.Append(block[0]);
    EXPECT_EQ(std::ranges::count(block, 7), 50'000);

    block.Resize(1);
    // The two records gained here must be 0.
    block.Resize(3);
    EXPECT_THAT(std::span(block), testing::ElementsAre(7, 0, 0));
}

} // namespace
} // namespace varlow::test
