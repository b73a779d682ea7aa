#include "platform/files.h"
#include "support/file_size_limit.h"
#include "support/fixtures.h"

#include <unistd.h>

namespace varlow::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Files = Test;

const Data Old{1, 2, 3};
const Data New{4, 5, 6, 7};

TEST_F(Files, ANameResolvesExactlyElseWithoutRegardToCase)
{
    fs::create_directory("My Wäds");
    WriteFile("My Wäds/doom.wad", Old);
    WriteFile("My Wäds/Doom.wad", Old);
    EXPECT_EQ(ResolveFileName("My Wäds/doom.wad"), Folder / "My Wäds/doom.wad");
    EXPECT_EQ(ResolveFileName("MY WäDS/DOOM.WAD"), Folder / "My Wäds/Doom.wad");
    EXPECT_EQ(ResolveFileName("My Wäds/doom2.wad"), std::nullopt);
    EXPECT_FALSE(InputFile::Open("My Wäds"));
}

TEST_F(Files, AnOpenFileKnowsItselfUnderEveryName)
{
    WriteFile("a.wad", Old);
    WriteFile("copy.wad", Old);
    fs::create_symlink("a.wad", "soft.wad");
    fs::create_hard_link("a.wad", "hard.wad");
    const InputFile file = InputFile::Open("A.WAD").value();
    for (const char* name : {"a.wad", "./A.wad", "soft.wad", "hard.wad"})
        EXPECT_TRUE(file.IsNamedBy(name)) << name;
    EXPECT_FALSE(file.IsNamedBy("copy.wad"));

    Data buffer(2);
    EXPECT_TRUE(file.ReadAt(1, buffer));
    EXPECT_FALSE(file.ReadAt(2, buffer));
}

TEST_F(Files, AFileIsReplacedOnlyOnCommitAndKeepsItsLinkAndItsRights)
{
    constexpr fs::perms Private = fs::perms::owner_read | fs::perms::owner_write;
    WriteFile("a.wad", Old);
    fs::permissions("a.wad", Private);
    fs::create_symlink("a.wad", "link.wad");

    OutputFile file = OutputFile::Create("link.wad").value();
    EXPECT_TRUE(file.Write(New));
    EXPECT_EQ(ReadFile("a.wad"), Old);
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(ReadFile("a.wad"), New);
    EXPECT_TRUE(fs::is_symlink("link.wad"));
    EXPECT_EQ(fs::status("a.wad").permissions(), Private);
}

TEST_F(Files, AFailedWriteCannotBeCommittedAndLeavesNoTrace)
{
    WriteFile("a.wad", Old);
    EXPECT_FALSE(OutputFile::Create("no folder/a.wad"));
    EXPECT_FALSE(OutputFile::Create(Folder));
    {
        const FileSizeLimit fullDisk(2);
        OutputFile file = OutputFile::Create("a.wad").value();
        EXPECT_FALSE(file.Write(New));
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_THAT(FilesIn(), ElementsAre("a.wad"));
    EXPECT_EQ(ReadFile("a.wad"), Old);
}

TEST_F(Files, WhatAKilledWriterLeftGoesWithTheNextFileButOneBeingWrittenStays)
{
    // No process has a number above 2^22. The program that started the tests lives, and its file stays whether it is
    // locked or not.
    const std::string living = ".varlow-" + std::to_string(getppid()) + "-0.tmp";
    const std::vector<std::string> notOurs{".varlow-notes.tmp", ".varlow-4194305-0.tmp.wad", "x.tmp", living};
    for (const std::string& name : notOurs)
        WriteFile(name, Old);
    WriteFile(".varlow-4194305-0.tmp", Old);
    WriteFile(".varlow-4194312-3.tmp", Old);
    // This program's own file that nobody holds, as a failed removal can leave.
    WriteFile(".varlow-" + std::to_string(getpid()) + "-9.tmp", Old);

    OutputFile first = OutputFile::Create("a.wad").value();
    EXPECT_TRUE(first.Write(New));
    EXPECT_TRUE(first.Close());
    {
        const OutputFile second = OutputFile::Create("b.wad").value();
        EXPECT_EQ(FilesIn().size(), notOurs.size() + 2) << "only the two being written";
    }
    EXPECT_TRUE(first.Commit());
    EXPECT_EQ(ReadFile("a.wad"), New);
    EXPECT_THAT(FilesIn(), testing::UnorderedElementsAre(".varlow-4194305-0.tmp.wad", ".varlow-notes.tmp", "a.wad",
                                                         "x.tmp", living));
}

} // namespace
} // namespace varlow::test
