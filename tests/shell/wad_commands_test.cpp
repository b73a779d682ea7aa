/*
 * Runs the WAD commands of the main window from keys and menu items, and checks the files that
 * they leave in the current folder. The fixture writes a small main WAD and starts the program on
 * it. A test then queues the answers to the coming dialogs, in the order in which the command
 * asks, and only after that gives the command; an answer too many or too few fails the test.
 * Results are read back as lumps, as raw bytes or as a listing of the folder, which also reveals
 * files that should not be there.
 */
#include "core/help_context.h"
#include "core/master_directory.h"
#include "core/messages.h"
#include "platform/input_dialog.h"
#include "resources/commands.h"
#include "support/app_test.h"
#include "support/file_size_limit.h"
#include "support/wad_builder.h"

#include <unistd.h>

namespace varlow::test {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

class WadCommands : public AppTest {
protected:
    // The body may use Palette although it is declared last, since members are initialised before
    // the body runs. The file is written as main.wad but opened as MAIN.WAD, so each test also
    // relies on names being found in another case.
    WadCommands()
    {
        WriteWad("main.wad", "IWAD", {Palette, {"TEXTURE1", {4}}, {"../UP"}, {"MAIN"}, {"E1M1"}});
        Start({"-w", "MAIN.WAD"});
    }

    void ExpectObjectName(const std::string& name)
    {
        // The name is captured by value: the step runs when the dialog appears, by which time the
        // caller's string may be gone.
        User.ExpectDialog("Enter object name", [=](const Window& dialog) {
            dialog.Fill(TInputDialog::Input, name);
            dialog.Click(IdOk);
        });
    }

    // Only a file that exists brings up the question.
    void ExpectSaveDialog(const std::string& fileName)
    {
        User.ExpectFileDialog(fileName);
        // The file is looked up now, not when the dialog opens, so a test must put it in place
        // before calling this. The lookup heeds case: with main.wad on disk, "MAIN.wad" adds no
        // question.
        if (fs::exists(fileName))
            User.ExpectBox("already exists", Answer::Yes);
    }

    void OpenPatch(const std::string& fileName, const Lumps& lumps)
    {
        WriteWad(fileName, "PWAD", lumps);
        User.ExpectFileDialog(fileName);
        User.Main().Type("r");
    }

    void ExpectRawFileAndName(const std::string& fileName, const std::string& name)
    {
        // The command asks for the file before the name, the reverse of saving and extracting, and
        // the script is answered strictly in order.
        User.ExpectFileDialog(fileName);
        ExpectObjectName(name);
    }

    const Lump Palette{"PLAYPAL", {1, 2, 3}};
};

TEST_F(WadCommands, OpeningAPatchWadClosesTheOneThatItHides)
{
    OpenPatch("a.wad", {{"PLAYPAL", {5}}});
    OpenPatch("My Level.WAD", {{"PLAYPAL", {6}}});
    EXPECT_EQ(ReadLump(*FindLumpEntry("PLAYPAL"))[0], 6);
    // The main WAD and My Level.WAD are left; the one lump of a.wad is hidden by the later patch,
    // so a.wad was closed.
    EXPECT_EQ(OpenWadList.size(), 2U);
}

TEST_F(WadCommands, AFileOpensByItsNameInAnyCaseAndTheNextDialogStartsInItsFolder)
{
    fs::create_directory("Cartes été");
    WriteWad("Cartes été/Level.wad", "PWAD", {{"NEW"}});
    User.ExpectFileDialog("cartes été/LEVEL.WAD");
    User.Main().Type("r");
    EXPECT_TRUE(FindLumpEntry("NEW"));

    // Cancels the dialog, but the driver has recorded its proposal by then. The proposal is the
    // folder itself, so filename() yields the folder's name, in the spelling on disk rather than
    // the one typed.
    User.ExpectFileDialog(std::nullopt);
    User.Main().Type("b");
    EXPECT_EQ(User.ProposedFileName().filename(), "Cartes été");
}

TEST_F(WadCommands, SaveObjectWritesALumpNamedInAnyCaseToExactlyTheChosenFile)
{
    ExpectObjectName("playpal");
    ExpectSaveDialog("Colours 100%.Wad");
    User.Main().Type("s");
    EXPECT_THAT(ReadWad("Colours 100%.Wad"), ElementsAre(Palette));
    // Still just the main WAD: the file that was saved is not opened as a patch.
    EXPECT_EQ(OpenWadList.size(), 1U);
}

TEST_F(WadCommands, AnExtractedLumpCanBeWrappedAgainEvenOverItsOwnRawFile)
{
    ExpectObjectName("PLAYPAL");
    ExpectSaveDialog("PLAYPAL.WAD");
    User.Main().Type("x");
    EXPECT_EQ(ReadFile("PLAYPAL.WAD"), Palette.data);

    // Input and output are the same file here. The raw bytes must be read before the output is
    // truncated, or the WAD would wrap nothing; answering No must leave the three raw bytes as
    // they were.
    ExpectRawFileAndName("PLAYPAL.WAD", "PLAYPAL");
    User.ExpectBox("PLAYPAL.WAD already exists", Answer::No);
    User.Main().Type("i");
    EXPECT_EQ(ReadFile("PLAYPAL.WAD"), Palette.data);

    ExpectRawFileAndName("PLAYPAL.WAD", "PLAYPAL");
    User.ExpectBox("PLAYPAL.WAD already exists", Answer::Yes);
    User.Main().Type("i");
    EXPECT_THAT(ReadWad("PLAYPAL.WAD"), ElementsAre(Palette));
    EXPECT_EQ(GetStatusText(), "Including new object PLAYPAL in \"PLAYPAL.WAD\".");
}

TEST_F(WadCommands, InsertRawFileNamesItsOutputAsTypedAndKeepsItInTheCurrentDirectory)
{
    WriteFile("data.raw", "x");
    // The output is the typed name with each slash turned into an underscore, plus ".WAD":
    // "TEXTURE1/.." gives "TEXTURE1_...WAD". The lump name is cut to eight characters and put in
    // capitals, so "texture1y" stores TEXTURE1 in texture1y.WAD.
    for (const char* name : {"TEXTURE1X", "../UP", "TEXTURE1/..", "texture1y"}) {
        ExpectRawFileAndName("data.raw", name);
        User.ChooseMenuItem(Cmd::InsertRawFile);
    }
    EXPECT_THAT(FilesIn(),
                ElementsAre(".._UP.WAD", "TEXTURE1X.WAD", "TEXTURE1_...WAD", "data.raw", "main.wad", "texture1y.WAD"));
    EXPECT_THAT(ReadWad(".._UP.WAD"), ElementsAre(Lump{"../UP", {'x'}}));
    EXPECT_THAT(ReadWad("texture1y.WAD"), ElementsAre(Lump{"TEXTURE1", {'x'}}));
}

TEST_F(WadCommands, GroupingNeedsTwoPatchWadsAndLeavesOutTheMainWad)
{
    OpenPatch("a.wad", {{"PLAYPAL", {5}}, {"NEW", {5}}});
    // Two WADs are open by now, but the main WAD does not count towards the two that grouping
    // needs.
    User.ExpectBox("You need at least two open wad files if you want to group them.");
    User.Main().Type("g");

    OpenPatch("b.wad", {{"PLAYPAL", {6}}});
    ExpectSaveDialog("group.wad");
    User.Main().Type("g");
    // b.wad hides PLAYPAL of a.wad but not NEW, so both patches stay open. The group takes the 6
    // from the later patch and keeps NEW from the earlier one.
    EXPECT_EQ(ReadFile("group.wad"), WadBytes("PWAD", {{"PLAYPAL", {6}}, {"NEW", {5}}}));
}

TEST_F(WadCommands, BuildNewMainReplacesAFileThatIsNotOpen)
{
    WriteFile("new.wad", "old");
    ExpectSaveDialog("new.wad");
    User.Main().Type("b");
    // With no patch open the new main WAD equals the old one byte for byte, and nothing of the
    // former content remains.
    EXPECT_EQ(ReadFile("new.wad"), ReadFile("main.wad"));
}

TEST_F(WadCommands, AnOpenWadIsRefusedAsATargetUnderAnyOfItsNames)
{
    OpenPatch("a.wad", {{"A"}});
    // A second patch is needed for GroupWads to get as far as asking for its target.
    OpenPatch("b.wad", {{"B"}});
    fs::create_symlink("main.wad", "soft.wad");
    fs::create_hard_link("a.wad", "hard.wad");
    const Data mainWad = ReadFile("main.wad");

    const std::tuple<CommandId, bool, const char*> commands[] = {
        {Cmd::SaveObject, true, "is already in use. You may not overwrite it."},
        {Cmd::ExtractObject, true, "You may not overwrite an opened Wad file with raw data"},
        {Cmd::BuildMainWad, false, "is opened and cannot be overwritten."},
        {Cmd::GroupWads, false, "is opened and cannot be overwritten."},
    };
    for (const auto& [command, asksForObject, refusal] : commands) {
        for (const char* target : {"MAIN.wad", "soft.wad", "hard.wad"}) {
            if (asksForObject)
                ExpectObjectName("PLAYPAL");
            // The two links exist and so bring up the overwrite question, while "MAIN.wad" is no
            // file in that spelling and does not. The refusal must follow in all three cases.
            ExpectSaveDialog(target);
            User.ExpectBox(refusal);
            User.ChooseMenuItem(command);
        }
    }
    // The name "main" leads to the output main.WAD, which differs from the open main.wad only in
    // case and is refused as well.
    ExpectRawFileAndName("a.wad", "main");
    User.ExpectBox("The Wad file \"main.WAD\" is already in use.");
    User.ChooseMenuItem(Cmd::InsertRawFile);

    EXPECT_EQ(ReadFile("main.wad"), mainWad);
    EXPECT_THAT(FilesIn(), ElementsAre("a.wad", "b.wad", "hard.wad", "main.wad", "soft.wad"));
}

TEST_F(WadCommands, AnUnknownObjectOrAnUnwritableOutputIsReportedAndNothingIsWritten)
{
    // The %s must come back unchanged in the message, which it would not if the name were used as
    // a format.
    ExpectRawFileAndName("main.wad", "NO%sUCH");
    User.ExpectBox("The object \"NO%sUCH\" doesn't exist");
    User.Main().Type("i");

    // The link points into a folder that does not exist, so opening it for writing fails even for
    // root.
    fs::create_symlink("no/folder", "broken.raw");
    ExpectObjectName("PLAYPAL");
    User.ExpectFileDialog("broken.raw");
    User.ExpectBox("Error opening output file");
    User.Main().Type("x");
    EXPECT_THAT(FilesIn(), ElementsAre("broken.raw", "main.wad"));
}

TEST_F(WadCommands, AFolderThatCannotBeWrittenOrAFullDiskIsReportedWithItsCauseAndLeavesNoFile)
{
    OpenPatch("a.wad", {{"A"}});
    OpenPatch("b.wad", {{"B"}});
    WriteFile("file", "");
    // "file" is a regular file, so a path below it fails with "Not a directory" for root too, whom
    // folder permissions would not stop.
    const std::string notAFolder = (fs::current_path() / "file/new.wad").string();
    const std::string newFile = (fs::current_path() / "new.wad").string();
    struct Case {
        CommandId command;
        bool asksForObject;
        std::string target;
        std::string message;
        rlim_t sizeLimit = RLIM_INFINITY;
    };
    const Case cases[] = {
        {Cmd::SaveObject, true, notAFolder, "Error opening output file \"" + notAFolder + "\""},
        {Cmd::ExtractObject, true, notAFolder, "Error opening output file \"" + notAFolder + "\""},
        {Cmd::BuildMainWad, false, notAFolder, "Unable to open file \"" + notAFolder + "\": Not a directory"},
        {Cmd::GroupWads, false, notAFolder, "Unable to open file \"" + notAFolder + "\": Not a directory"},
        {Cmd::SaveObject, true, newFile, "error writing to file \"" + newFile + "\": File too large", 20},
        {Cmd::ExtractObject, true, newFile, "Error writing to file \"" + newFile + "\": File too large", 2},
        {Cmd::BuildMainWad, false, newFile, "Error writing to file \"" + newFile + "\": File too large", 14},
        {Cmd::GroupWads, false, newFile, "error writing to file \"" + newFile + "\": File too large", 24},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.message);
        if (each.asksForObject)
            ExpectObjectName("PLAYPAL");
        // No overwrite question is scripted, because a failed command must remove its output. A
        // new.wad left by one case would make the next one ask and so fail.
        User.ExpectFileDialog(each.target);
        User.ExpectBox(each.message);
        const FileSizeLimit fullDisk(each.sizeLimit);
        User.ChooseMenuItem(each.command);
    }

    WriteFile("data.raw", "xyz");
    WriteFile("huge.raw", "");
    // 2^31 bytes is one more than a signed 32-bit size can hold. The file is made before the limit
    // below is set, which would stop it from growing this far.
    fs::resize_file("huge.raw", std::int64_t{1} << 31);
    const std::pair<const char*, std::string> rawFiles[] = {
        {"data.raw", "error writing to file \"" + (fs::current_path() / "PLAYPAL.WAD").string() + "\": File too large"},
        {"huge.raw", "Error reading from raw file"},
    };
    for (const auto& [rawFile, message] : rawFiles) {
        ExpectRawFileAndName(rawFile, "PLAYPAL");
        User.ExpectBox(message);
        const FileSizeLimit fullDisk(20);
        User.ChooseMenuItem(Cmd::InsertRawFile);
    }
    EXPECT_THAT(FilesIn(), ElementsAre("a.wad", "b.wad", "data.raw", "file", "huge.raw", "main.wad"));
}

TEST_F(WadCommands, ALinkThatAnotherUserMadeInAFolderOpenToAllIsNamedAndNotFollowed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can make a link of another user's, and this test runs as user " << geteuid();
    constexpr uid_t OtherUser = 1000;
    WriteFile("secret", "Root's own");
    fs::create_directory("shared");
    fs::permissions("shared", fs::perms::all | fs::perms::sticky_bit);
    const std::string link = (fs::current_path() / "shared/out.raw").string();
    fs::create_symlink("../secret", link);
    // lchown changes the owner of the link itself and not of the file that it points to. Link and
    // folder now have different owners, and the folder is open to all with the sticky bit set.
    ASSERT_EQ(lchown(link.c_str(), OtherUser, OtherUser), 0);
    const std::string why =
        "\"" + link + "\" is a link that another user made in a folder open to all; it was not followed";

    ExpectObjectName("PLAYPAL");
    User.ExpectFileDialog(link);
    User.ExpectBox("already exists", Answer::Yes);
    User.ExpectBox("Error opening output file \"" + link + "\": " + why);
    User.ChooseMenuItem(Cmd::ExtractObject);
    User.ExpectFileDialog(link);
    User.ExpectBox("already exists", Answer::Yes);
    User.ExpectBox("Unable to open file \"" + link + "\": " + why);
    User.ChooseMenuItem(Cmd::BuildMainWad);
    // The target keeps its content and the link is still in place, so neither command wrote
    // through it or replaced it.
    EXPECT_EQ(ReadFile("secret"), Data({'R', 'o', 'o', 't', '\'', 's', ' ', 'o', 'w', 'n'}));
    EXPECT_THAT(FilesIn("shared"), ElementsAre("out.raw"));
}

TEST_F(WadCommands, AFileDialogTellsTypesByNameAloneAndListsEvenTheFilesThatNeverAnswer)
{
    // The content starts like a PDF while the name has no extension, so a type that mentions PDF
    // could come only from reading the file.
    WriteFile("notes", "%PDF-1.4\n");
    User.ExpectFileDialogListing(fs::current_path(), [](const auto& types) {
        EXPECT_THAT(types.at("notes"), testing::Not(testing::HasSubstr("PDF")));
    });
    User.Main().Type("r");
    // Reading /proc/kmsg waits for the kernel's next message.
    User.ExpectFileDialogListing("/proc", [](const auto& types) { EXPECT_TRUE(types.contains("kmsg")); });
    User.Main().Type("r");
}

TEST_F(WadCommands, EachCommandProposesTheNameLastConfirmedForIt)
{
    ExpectObjectName("texture1-and-more");
    // Cancelling here shows that the name counts as confirmed once its own dialog is accepted,
    // even if nothing is saved.
    User.ExpectFileDialog(std::nullopt);
    User.Main().Type("s");

    // The proposal is cut to 11 characters. "x" has none of its own yet, and the second "s" shows
    // that a cancelled "other" is not remembered.
    const std::pair<const char*, const char*> cases[] = {{"s", "texture1-an"}, {"x", ""}, {"s", "texture1-an"}};
    for (const auto& [key, proposal] : cases) {
        User.ExpectDialog("Enter object name", [proposal = proposal](const Window& dialog) {
            EXPECT_EQ(dialog.Text(TInputDialog::Input), proposal);
            dialog.Fill(TInputDialog::Input, "other");
            dialog.Click(IdCancel);
        });
        User.Main().Type(key);
    }
}

TEST_F(WadCommands, TheListsOpenByTheirKeysUnderTheirHelpTopics)
{
    const std::tuple<const char*, const char*, HelpTopic> cases[] = {
        {"W", "List of opened wad files", HelpTopic::ListWadFiles},
        {"Num+-", "Master directory", HelpTopic::ListMasterDirectory},
        {"Num+4", "Dump entry", HelpTopic::DumpEntry},
    };
    for (const auto& [key, caption, topic] : cases) {
        User.ExpectDialog(caption, [topic = topic](const Window& dialog) {
            EXPECT_EQ(HelpContextId, topic);
            dialog.Click(IdOk);
        });
        User.Main().Press(key);
    }
    // No dialog is scripted any more, so these keys must open none: the plain 4 and minus are not
    // those of the number pad.
    User.Main().Type("dm4-");
}

} // namespace
} // namespace varlow::test
