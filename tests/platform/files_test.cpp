/*
 * Checks how files are found, read and replaced on a real file system, down to links, owners,
 * modes and attributes. Many of the tests turn on OutputFile: Create starts a temporary file,
 * Write fills it and Commit puts it in place of the old one, so until then the old file must be
 * untouched, and after a failure nothing may be left over. What needs files of other users runs as
 * root only. For the rights test, SaveInPlace saves in a child process, which can become another
 * user, and gets the result back through a pipe.
 */
#include "platform/files.h"
#include "support/file_size_limit.h"
#include "support/fixtures.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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
    // Neither file matches exactly and both match without regard to case; the one expected is the
    // first by byte order, where D comes before d.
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
    // Opened as A.WAD although the file is a.wad. From here on it matters which file a name leads
    // to, not its spelling or contents: copy.wad holds the same bytes and is another file.
    const InputFile file = InputFile::Open("A.WAD").value();
    for (const char* name : {"a.wad", "./A.wad", "soft.wad", "hard.wad"})
        EXPECT_TRUE(file.IsNamedBy(name)) << name;
    EXPECT_FALSE(file.IsNamedBy("copy.wad"));

    Data buffer(2);
    // Bytes 1 and 2 exist. From 2 on, one byte is left for a buffer of two, and a partial read
    // counts as a failure.
    EXPECT_TRUE(file.ReadAt(1, buffer));
    EXPECT_FALSE(file.ReadAt(2, buffer));
}

TEST_F(Files, AFileIsReplacedOnlyOnCommitAndKeepsItsLinkAndItsRights)
{
    constexpr fs::perms Private = fs::perms::owner_read | fs::perms::owner_write;
    WriteFile("a.wad", Old);
    fs::permissions("a.wad", Private);
    fs::create_symlink("a.wad", "link.wad");

    // Saved through the link: the new contents have to land in a.wad, with the link still a link
    // and the mode still the private one, although the file that takes the place is newly made.
    OutputFile file = OutputFile::Create("link.wad").value();
    EXPECT_TRUE(file.Write(New));
    EXPECT_EQ(ReadFile("a.wad"), Old);
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(ReadFile("a.wad"), New);
    EXPECT_TRUE(fs::is_symlink("link.wad"));
    EXPECT_EQ(fs::status("a.wad").permissions(), Private);
}

constexpr uid_t OtherUser = 1000;

TEST_F(Files, ALinkThatAnotherUserMadeInAFolderOpenToAllIsNotFollowed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can make a link of another user's, and this test runs as user " << geteuid();
    fs::create_directory("hidden");
    WriteFile("hidden/secret", Old);
    // In a folder that everyone may write to and that has the sticky bit, a link is followed if it
    // belongs to the saver or to the folder's owner; without the sticky bit another user's link is
    // followed too. The rule holds for the links further along the way and for a link that takes
    // the place of a folder, as in the last road.
    const struct {
        const char* road;
        fs::perms folder;
        uid_t folderOwner;
        uid_t linkOwner;
        const char* target;
        bool followed;
        const char* name = "shared/a.wad";
    } roads[] = {
        {"another user's link", fs::perms::all | fs::perms::sticky_bit, 0, OtherUser, "../hidden/secret", false},
        {"another user's link to no file", fs::perms::all | fs::perms::sticky_bit, 0, OtherUser, "../hidden/new",
         false},
        {"a link to another user's link", fs::perms::all | fs::perms::sticky_bit, 0, 0, "chained", false},
        {"the saver's own link", fs::perms::all | fs::perms::sticky_bit, 0, 0, "../hidden/own", true},
        {"a link of the folder's owner", fs::perms::all | fs::perms::sticky_bit, OtherUser, OtherUser,
         "../hidden/owners", true},
        {"another user's link in a folder without the sticky bit", fs::perms::all, 0, OtherUser, "../hidden/plain",
         true},
        {"another user's link to a folder", fs::perms::all | fs::perms::sticky_bit, 0, OtherUser, "../hidden", false,
         "shared/a.wad/new"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // Made anew for each road, since the owner, the mode and the links of the road before
        // would spill over.
        fs::remove_all("shared");
        fs::create_directory("shared");
        fs::permissions("shared", road.folder);
        ASSERT_EQ(chown("shared", road.folderOwner, road.folderOwner), 0);
        fs::create_symlink("../hidden/secret", "shared/chained");
        // lchown changes the link itself; chown would follow it and give away hidden/secret.
        ASSERT_EQ(lchown("shared/chained", OtherUser, OtherUser), 0);
        fs::create_symlink(road.target, "shared/a.wad");
        ASSERT_EQ(lchown("shared/a.wad", road.linkOwner, road.linkOwner), 0);

        std::optional<OutputFile> file = OutputFile::Create(road.name);
        EXPECT_EQ(file.has_value(), road.followed);
        if (file) {
            EXPECT_TRUE(file->Write(New));
            EXPECT_TRUE(file->Commit());
            EXPECT_EQ(ReadFile(road.name), New);
        } else {
            EXPECT_TRUE(LinkWasRefused());
            // Among the refused roads, a.wad belongs to root only where it points to chained, so
            // there the message has to name the second link.
            const std::string refused = road.linkOwner == 0 ? "shared/chained" : "shared/a.wad";
            EXPECT_EQ(SystemErrorText(), "\"" + (Folder / refused).string() +
                                             "\" is a link that another user made in a folder open to all; it was "
                                             "not followed");
            EXPECT_FALSE(AppendingFile::Open(road.name));
        }
        EXPECT_EQ(ReadFile("hidden/secret"), Old);
        EXPECT_FALSE(fs::exists("hidden/new"));
    }
}

TEST_F(Files, AFailedWriteCannotBeCommittedAndLeavesNoTrace)
{
    WriteFile("a.wad", Old);
    EXPECT_FALSE(OutputFile::Create("no folder/a.wad"));
    EXPECT_FALSE(OutputFile::Create(Folder));
    {
        // Too small for the 4 bytes of New. At the end of the block the file is destroyed before
        // the limit, and its temporary file has to go with it, as the listing below checks.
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
    // Near misses that the sweep must spare: a word in place of the numbers, a further ending,
    // another beginning, and a writer that is still alive.
    std::vector<std::string> notOurs{".varlow-notes.tmp", ".varlow-4194305-0.tmp.wad", "x.tmp", living};
    for (const std::string& name : notOurs)
        WriteFile(name, Old);
    // In a shared folder, what another user left is not the saver's to remove, though root could.
    if (geteuid() == 0) {
        notOurs.push_back(".varlow-4194305-1.tmp");
        WriteFile(notOurs.back(), Old);
        ASSERT_EQ(chown(notOurs.back().c_str(), OtherUser, OtherUser), 0);
    }
    WriteFile(".varlow-4194305-0.tmp", Old);
    WriteFile(".varlow-4194312-3.tmp", Old);
    // This program's own file that nobody holds, as a failed removal can leave.
    WriteFile(".varlow-" + std::to_string(getpid()) + "-9.tmp", Old);

    OutputFile first = OutputFile::Create("a.wad").value();
    EXPECT_TRUE(first.Write(New));
    // Closed but not committed: its temporary file has to survive the sweep that the next Create
    // makes, unlike the file with this process's number that nobody holds.
    EXPECT_TRUE(first.Close());
    {
        const OutputFile second = OutputFile::Create("b.wad").value();
        EXPECT_EQ(FilesIn().size(), notOurs.size() + 2) << "only the two being written";
    }
    EXPECT_TRUE(first.Commit());
    EXPECT_EQ(ReadFile("a.wad"), New);
    // There is no b.wad: second was never committed, and its temporary file went with the block.
    notOurs.push_back("a.wad");
    EXPECT_THAT(FilesIn(), testing::UnorderedElementsAreArray(notOurs));
}

// Who a file belongs to and who may do what with it.
struct Rights {
    FileOwner owner;
    mode_t mode = 0;
    std::map<std::string, std::string> attributes;
    bool operator==(const Rights&) const = default;
};

// GoogleTest calls this when a comparison fails. Values are given by size because an access list
// is binary, and std::dec undoes std::oct, which would otherwise stay set on the stream.
void PrintTo(const Rights& rights, std::ostream* out)
{
    *out << rights.owner.user << ':' << rights.owner.group << " mode " << std::oct << rights.mode << std::dec;
    for (const auto& [name, value] : rights.attributes)
        *out << ", " << name << " of " << value.size() << " bytes";
}

Rights RightsOf(const fs::path& file)
{
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0);
    Rights rights{{status.st_uid, status.st_gid}, status.st_mode & ALLPERMS};
    // Without a buffer the call returns the length needed; the second call fills the string.
    std::string names(listxattr(file.c_str(), nullptr, 0), '\0');
    names.resize(std::max<ssize_t>(listxattr(file.c_str(), names.data(), names.size()), 0));
    // The names lie one after the other, each closed by a zero byte: after "user.note" at 0, the
    // next one starts at 10.
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
        const char* name = names.c_str() + at;
        std::string value(getxattr(file.c_str(), name, nullptr, 0), '\0');
        getxattr(file.c_str(), name, value.data(), value.size());
        rights.attributes[name] = value;
    }
    return rights;
}

// The system's form of an access list that lets the user nobody read and write, and the others do what the mode lets
// them.
std::string AccessListThatLetsNobodyWrite(mode_t mode)
{
    constexpr std::uint16_t ReadWrite = 6;
    constexpr std::uint32_t Unnamed = UINT32_MAX;
    constexpr std::uint32_t Nobody = 65534;
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    const auto bits = [&](int shift) { return static_cast<std::uint16_t>(mode >> shift & 7); };
    const Entry entries[] = {{0x01, bits(6), Unnamed},
                             {0x02, ReadWrite, Nobody},
                             {0x04, bits(3), Unnamed},
                             {0x10, static_cast<std::uint16_t>(bits(3) | ReadWrite), Unnamed},
                             {0x20, bits(0), Unnamed}};
    std::string bytes;
    // Writes the lowest byte first and as many bytes as the type has: a std::uint16_t of 6 becomes
    // 06 00. An entry takes 8 bytes, the whole list 4 + 5 * 8 = 44.
    const auto put = [&](auto value) {
        for (std::size_t byte = 0; byte < sizeof value; ++byte)
            bytes += static_cast<char>(value >> (8 * byte) & 0xFF);
    };
    put(std::uint32_t{2});
    for (const Entry& entry : entries) {
        put(entry.tag);
        put(entry.permissions);
        put(entry.id);
    }
    return bytes;
}

struct Saver {
    uid_t user;
    gid_t group;
    gid_t alsoIn;
};

// What a save in another process reported.
struct Saved {
    // The struct goes through a pipe as raw bytes, so no member may point to memory of the child;
    // the optional owner change travels as a flag and a plain value.
    bool committed = false;
    bool ownerNotKept = false;
    OwnerChange change;
};

// Tells SaveInPlace what happens around the save and which call ends it: KeepingTheOld and
// AfterAnotherFileTookThePlace go through CommitIfStill, the other two through Commit.
enum class Commit { InPlace, KeepingTheOld, AfterAnotherFileTookThePlace, AfterTheOldFileChanged };

// What another program does to a.wad while it is being saved, in the test as well as to a twin that shows the
// rights that it then has.
void ChangeRights(const char* file)
{
    EXPECT_EQ(chown(file, 1001, 1001), 0);
    EXPECT_EQ(chmod(file, 0600), 0);
    EXPECT_EQ(setxattr(file, "user.note", "changed", 7, 0), 0);
}

// Replaces a.wad, as the saver if there is one. Another file took the place after the new one was created, and gave
// it up to a.wad again before the commit; or another program changed who may use a.wad.
Saved SaveInPlace(const std::optional<Saver>& saver, Commit commit)
{
    int result[2];
    EXPECT_EQ(pipe(result), 0);
    // A child does the save because root, once given up by setresuid, cannot be taken back, and
    // the tests that follow need it.
    const pid_t child = fork();
    if (child == 0) {
        // The user goes last: once root is given up, the groups can no longer be changed.
        if (saver && (setgroups(1, &saver->alsoIn) != 0 || setresgid(saver->group, saver->group, saver->group) != 0 ||
                      setresuid(saver->user, saver->user, saver->user) != 0))
            _exit(EXIT_FAILURE);
        const bool meanwhile = commit == Commit::AfterAnotherFileTookThePlace;
        if (meanwhile) {
            // The real a.wad steps aside for a plain file, which Create then finds. Back under its
            // name before the commit, it is the one whose rights have to be taken over.
            fs::rename("a.wad", "b.wad");
            WriteFile("a.wad", Old);
        }
        std::optional<OutputFile> file = OutputFile::Create("a.wad");
        if (meanwhile)
            fs::rename("b.wad", "a.wad");
        if (commit == Commit::AfterTheOldFileChanged)
            ChangeRights("a.wad");
        // Opened after the changes, so that CommitIfStill compares with the file that is there
        // now. Nothing is committed without it, so this has to work even for a saver who may write
        // a.wad but not read it.
        const std::optional<InputFile> old = InputFile::OpenExactly("a.wad");
        Saved saved;
        if (old && file && file->Write(New)) {
            // KeepingTheOld first gives the old file the second name a.BAK, under which it
            // outlives the replacement; if that fails, nothing is committed.
            saved.committed = commit == Commit::KeepingTheOld
                                  ? LinkFile("a.wad", "a.BAK") && file->CommitIfStill(*old, "a.BAK", {}).committed
                              : commit == Commit::AfterAnotherFileTookThePlace
                                  ? file->CommitIfStill(*old, {}, {}).committed
                                  : file->Commit();
            saved.ownerNotKept = file->OwnerNotKept().has_value();
            saved.change = file->OwnerNotKept().value_or(OwnerChange{});
        }
        // The child has to end here; returning would run the remaining tests a second time, in the
        // child.
        _exit(write(result[1], &saved, sizeof saved) == sizeof saved ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // If the parent kept this end open, read would wait for ever when the child died before
    // writing.
    close(result[1]);
    Saved saved;
    EXPECT_EQ(read(result[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved));
    close(result[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return saved;
}

// The system's form of a capability to use raw sockets, which the file is given when it runs.
std::string CapabilityToUseRawSockets()
{
    constexpr std::uint32_t RevisionWithEffectiveBit = 0x02000001;
    constexpr std::uint32_t RawSockets = 1U << 13;
    std::string bytes;
    for (const std::uint32_t word : {RevisionWithEffectiveBit, RawSockets, 0U, 0U, 0U})
        for (int byte = 0; byte < 4; ++byte)
            bytes += static_cast<char>(word >> (8 * byte) & 0xFF);
    return bytes;
}

// Gives the file the road's owner and mode, a note and an access list, and a capability when it is a program.
bool GiveRights(const char* file, FileOwner owner, mode_t mode)
{
    const std::string accessList = AccessListThatLetsNobodyWrite(mode);
    const std::string capability = CapabilityToUseRawSockets();
    // The order matters: a change of owner can clear the set-user bit and removes a capability,
    // and chmod alters an access list that is already there. So the owner comes first, then the
    // mode, then the attributes.
    EXPECT_EQ(chown(file, owner.user, owner.group), 0);
    EXPECT_EQ(chmod(file, mode), 0);
    return setxattr(file, "user.note", "made by hand", 12, 0) == 0 &&
           setxattr(file, "system.posix_acl_access", accessList.data(), accessList.size(), 0) == 0 &&
           ((mode & S_IXUSR) == 0 ||
            setxattr(file, "security.capability", capability.data(), capability.size(), 0) == 0);
}

TEST_F(Files, ANewFileTakesOverTheOwnerTheModeAndTheAttributesOfTheFileThatItReplaces)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Files can be given to other users only by root, and this test runs as user " << geteuid();
    const struct {
        const char* road;
        FileOwner owner;
        mode_t mode;
        std::optional<Saver> saver;
        Commit commit;
        // Empty where the owner has to stay. A saver who is not root cannot give a file away: user
        // 1000, who is also in group 2000, turns 1001:2000 into 1000:2000 and so keeps the group
        // alone.
        std::optional<FileOwner> ownerAfter;
    } roads[] = {
        {"root saves a user's file in place", {1000, 1000}, 0640, std::nullopt, Commit::InPlace, std::nullopt},
        {"root saves a user's file and keeps the old one",
         {1000, 1000},
         0640,
         std::nullopt,
         Commit::KeepingTheOld,
         std::nullopt},
        {"root saves in place of a file that another program put there meanwhile",
         {1000, 1000},
         0640,
         std::nullopt,
         Commit::AfterAnotherFileTookThePlace,
         std::nullopt},
        {"a member of the group saves another's file",
         {1001, 2000},
         0664,
         Saver{1000, 1000, 2000},
         Commit::InPlace,
         FileOwner{1000, 2000}},
        {"root saves in place of a program with a capability that another user put there meanwhile",
         {1000, 1000},
         04755,
         std::nullopt,
         Commit::AfterAnotherFileTookThePlace,
         std::nullopt},
        {"root saves a file whose owner, mode and note another program changed meanwhile",
         {1000, 1000},
         0640,
         std::nullopt,
         Commit::AfterTheOldFileChanged,
         std::nullopt},
        {"a user who may write but not read another's file saves it",
         {1001, 1001},
         0622,
         Saver{1000, 1000, 1000},
         Commit::InPlace,
         FileOwner{1000, 1000}},
    };
    // Savers other than root have to be able to create and rename files here.
    fs::permissions(Folder, fs::perms::all);
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        fs::remove("a.BAK");
        WriteFile("a.wad", Old);
        // Gets the same rights but is never replaced, so it shows what the system makes of them;
        // the access list, for one, also changes the mode that stat reports.
        WriteFile("twin", Old);
        if (!GiveRights("a.wad", road.owner, road.mode) || !GiveRights("twin", road.owner, road.mode))
            GTEST_SKIP() << "The file system of " << Folder << " has no extended attributes or access lists";
        const Rights before = RightsOf("a.wad");
        if (road.commit == Commit::AfterTheOldFileChanged)
            ChangeRights("twin");

        const Saved saved = SaveInPlace(road.saver, road.commit);
        ASSERT_TRUE(saved.committed);
        EXPECT_EQ(ReadFile("a.wad"), New);
        // A capability, as the set-user and set-group bits, is never taken over; a note, unlike the access list, is
        // read only by those who may read the file.
        Rights expected = RightsOf("twin");
        expected.owner = road.ownerAfter.value_or(expected.owner);
        // Drops the set-user bit: 04755 becomes 0755.
        expected.mode &= ACCESSPERMS;
        expected.attributes.erase("security.capability");
        // True for the road with mode 0622 alone: 0664 lets others read the file, and in the
        // remaining roads root does the saving.
        if ((road.mode & S_IROTH) == 0 && road.saver)
            expected.attributes.erase("user.note");
        EXPECT_EQ(RightsOf("a.wad"), expected);
        EXPECT_EQ(saved.ownerNotKept, road.ownerAfter.has_value());
        if (road.ownerAfter) {
            EXPECT_EQ(saved.change.before, road.owner);
            EXPECT_EQ(saved.change.now, *road.ownerAfter);
        }
        if (road.commit == Commit::KeepingTheOld) {
            EXPECT_EQ(ReadFile("a.BAK"), Old);
            EXPECT_EQ(RightsOf("a.BAK"), before);
        }
    }
}

} // namespace
} // namespace varlow::test
