/*
 * Checks what the user is told and what goes to the log: boxes, status texts, fatal errors and
 * VARLOW.LOG. Boxes are met in advance with ExpectBox or answered by a handler, and the log is
 * read back from the test's folder. OptDebug decides whether anything is logged at all, so the log
 * tests switch it on themselves. The fatal error runs in a forked child, whose exit code and log
 * the parent then examines.
 */
#include "core/log.h"
#include "core/master_directory.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/shutdown.h"
#include "support/fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace varlow::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

using Messages = Test;
using Log = Test;

// The day of the month is padded with a space, so its first place may be blank.
const std::string Date = "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]{2} [0-9:]{8} [0-9]{4}";

std::string LogText()
{
    const Data log = ReadFile("VARLOW.LOG");
    return {log.begin(), log.end()};
}

TEST_F(Messages, BoxesHaveTheirCaptionsAndHoldAtMost255CharactersUnlessTheyNameFiles)
{
    User.ExpectBox("x");
    User.ExpectBox("Sure?", Answer::Yes);
    User.ExpectBox("Sure?", Answer::No);
    User.ExpectBox("/x");
    ShowNotification("%s", std::string(300, 'x'));
    EXPECT_TRUE(AskYesNo("Sure?"));
    EXPECT_FALSE(AskYesNo("Sure?"));
    // The same 300 characters now stay whole: cutting a text that names files could hide the
    // reason at its end.
    ShowNotification(NamesFiles, "\"/%s\": Too far", std::string(300, 'x'));

    EXPECT_THAT(User.Boxes()[0],
                FieldsAre("Notification message", std::string(255, 'x'), BoxIcon::Information, BoxButtons::Ok));
    EXPECT_THAT(User.Boxes()[1], FieldsAre("Confirmation", "Sure?", BoxIcon::Question, BoxButtons::YesNo));
    EXPECT_EQ(User.Boxes()[3].text, "\"/" + std::string(300, 'x') + "\": Too far");
}

TEST_F(Messages, ABoxWidensForASentenceAndNeverBreaksItBeforeTheQuestionMark)
{
    Picture shown;
    // The picture is taken while the box is still open, before the answer closes it.
    User.OnOtherBoxes([&](const MessageBox& box) {
        shown = User.Find(box.caption)->Grab();
        return Answer::No;
    });
    // Four short lines already make the box taller than its icon, so a last line that wraps shows
    // up as extra height. The loop below compares whole pictures: an ordinary space before the
    // question mark must look the same as a no-break space, where the mark cannot move to a line
    // of its own.
    const auto boxEndingWith = [&](const std::string& lastLine) {
        AskYesNo("Taller\nthan\nthe\nicon\n%s", lastLine);
        return shown;
    };
    EXPECT_EQ(boxEndingWith("Some entries will be missing in the file built if you cancel this operation").size.height,
              boxEndingWith("Sure ?").size.height);

    // At one of these lengths the last word fits on the line and the mark does not.
    for (std::string words(40, 'o'); words.size() < 160; words += " i")
        ASSERT_TRUE(boxEndingWith(words + " ?") == boxEndingWith(words + "\u00A0?")) << words;
}

TEST_F(Messages, ALongOperationPutsBackTheFirst79CharactersOfTheStatusAsPlainText)
{
    std::vector<std::string> shown;
    SetStatusDisplay([&](std::string_view text) { shown.emplace_back(text); });
    // The "%s" inside the status would be taken for a placeholder if the saved text were used as a
    // format when it is put back.
    const std::string status = "100%s" + std::string(100, '.');
    SetStatusText("%s", status);
    {
        const LongOperation operation;
        SetStatusText("Busy");
    }
    SetStatusDisplay({});
    EXPECT_THAT(shown, ElementsAre(status, "Busy", status.substr(0, 79)));
}

TEST_F(Messages, AFatalErrorIsLoggedAndEndsTheProgramWithCode5)
{
    // A plain fork, so that the dying program writes its log into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    // Runs in the child only. Exit handlers run in reverse order of registration, so the one
    // registered here comes before those set up earlier, and std::_Exit then skips them while
    // keeping the exit code.
    const auto fail = [] {
        const MessageBoxRedirect noUser([](const MessageBox&) { return Answer::Ok; });
        // Whatever else runs at exit belongs to threads that the fork has left behind.
        on_exit([](int code, void*) { std::_Exit(code); }, nullptr);
        OptDebug = true;
        WriteLog("Start\n");
        FatalError("Broken %d", 7);
    };
    EXPECT_EXIT(fail(), testing::ExitedWithCode(5), "");
    EXPECT_THAT(LogText(),
                MatchesRegex("Start\n\nProgram Error: \\*\\*\\* Broken 7 \\*\\*\\*\n" + Date + ": The end!\n\n\n"));
}

TEST_F(Log, IsNotCreatedOutsideDebugMode)
{
    // Neither the write nor the clean-up, which adds a closing line in debug mode, may create the
    // file.
    WriteLog(": Hello\n");
    ShutdownCleanup();
    EXPECT_THAT(FilesIn(), IsEmpty());
}

TEST_F(Log, IsAppendedToAndDatesTheFormatsThatBeginWithAColon)
{
    WriteFile("VARLOW.LOG", "Earlier\n");
    OptDebug = true;
    WriteLog(": Saving %s\n", "a.wad");
    // The format decides about the date, not the finished text. Here the colon arrives through the
    // argument, so the line stays undated.
    WriteLog("%s\n", ": undated");
    EXPECT_THAT(LogText(), MatchesRegex("Earlier\n" + Date + ": Saving a.wad\n: undated\n"));
}

TEST_F(Log, ThatCannotBeOpenedIsReportedAtEveryAttempt)
{
    namespace fs = std::filesystem;
    // A named pipe that nobody reads would hold the program before its first window.
    const std::function<void()> notAFile[] = {[] { fs::create_directory("VARLOW.LOG"); },
                                              [] { ASSERT_EQ(mkfifo("VARLOW.LOG", 0666), 0); }};
    for (const auto& make : notAFile) {
        fs::remove_all("VARLOW.LOG");
        make();
        OptDebug = true;
        // The second round shows that a failed opening is reported again and not silently
        // remembered.
        for (int attempt = 0; attempt < 2; ++attempt) {
            User.ExpectBox("Could not open log file \"VARLOW.LOG\"");
            WriteLog("Line\n");
        }
        OptDebug = false;
    }
}

TEST_F(Log, IsNotWrittenThroughALinkThatAnotherUserMadeInAFolderOpenToAll)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can make a link of another user's, and this test runs as user " << geteuid();
    constexpr uid_t OtherUser = 1000;
    WriteFile("elsewhere", "Root's own\n");
    // The sticky bit with write access for all is what a shared folder such as /tmp has.
    std::filesystem::permissions(Folder, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    std::filesystem::create_symlink("elsewhere", "VARLOW.LOG");
    // lchown changes the link itself and not its target, so "elsewhere" still belongs to root.
    ASSERT_EQ(lchown("VARLOW.LOG", OtherUser, OtherUser), 0);
    OptDebug = true;
    User.ExpectBox("Could not open log file \"VARLOW.LOG\"");
    WriteLog("Line\n");
    OptDebug = false;
    const Data unchanged = ReadFile("elsewhere");
    EXPECT_EQ(std::string(unchanged.begin(), unchanged.end()), "Root's own\n");
}

TEST_F(Log, EndsOnceAlthoughTheCleanUpRunsTwice)
{
    LoadMainWad(Freedoom2);
    // Written while debug mode is off, so this line must not turn up once the log is opened later.
    WriteLog(": Debug mode is still off\n");
    OptDebug = true;
    ShutdownCleanup();
    // The second run must not add another closing line.
    ShutdownCleanup();
    EXPECT_THAT(LogText(), MatchesRegex(Date + ": The end!\n\n\n"));
    EXPECT_TRUE(OpenWadList.empty());
}

} // namespace
} // namespace varlow::test
