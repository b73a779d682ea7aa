/*
 * Feeds configuration texts and argument lists to the option parser and checks the global options,
 * the status texts and the messages that follow. The configuration file is read before the
 * arguments are applied, so arguments win over it, while patch WADs from both add up. A bad line
 * in the file is fatal, whereas a bad argument is only reported and parsing goes on.
 */
#include "core/messages.h"
#include "core/options.h"
#include "support/fixtures.h"

#include <sys/stat.h>

namespace varlow::test {
namespace {

using testing::ElementsAre;

class Options : public Test {
protected:
    Options()
    {
        SetStatusDisplay([this](std::string_view text) { Statuses.emplace_back(text); });
    }
    // The display holds a pointer to this fixture, so it has to be taken away before Statuses is
    // gone.
    ~Options() override { SetStatusDisplay({}); }

    // Resets the options first, so that a test can start several times without values left over
    // from the round before.
    static void Start(std::string_view config, const std::vector<std::string>& arguments = {})
    {
        ResetOptions();
        WriteFile("VARLOW.INI", config);
        ParseStartupOptions(arguments);
    }

    std::vector<std::string> Statuses;
};

TEST_F(Options, KeepTheirDefaultsWithoutAConfigurationFile)
{
    User.ExpectBox("Configuration file not found (VARLOW.INI)");
    ParseStartupOptions({});
    EXPECT_EQ(OptMainWad, "DOOM.WAD");
    EXPECT_EQ(OptMaxUndo, 5);
    EXPECT_TRUE(OptInfoBar);

    // Neither a device that never ends nor a pipe that nobody writes to holds the program up.
    std::filesystem::create_directory("folder");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    for (const char* name : {"folder", "/dev/zero", "pipe"}) {
        User.ExpectBox(Format("Configuration file not found (%s)", name));
        ReadConfigFile(name);
    }
}

TEST_F(Options, AreReadFromAFileWithCommentsBlanksAndEitherLineEnd)
{
    // The longest line that one read takes whole, with its line break.
    const std::string longName = "Mes Pièces/" + std::string(998, 'x') + ".wad";
    // The long line fills 1023 bytes: 7 for "main = ", 1014 for the name, in which the accented
    // letter takes two, and 2 for the line break. The lone 0x1A at the end must not count as a
    // line.
    Start("\xEF\xBB\xBF# comment\r\n\r\n\n  EXPERT = Yes\r\ninfobar=off\nzoom =12 steps\nfloorheight= "
          "-24\nceilheight=high\n"
          "main = " +
          longName + "\r\n\x1A");
    EXPECT_TRUE(OptExpert);
    EXPECT_FALSE(OptInfoBar);
    // Reading stops after the leading number, so "12 steps" gives 12 and "high" gives 0.
    EXPECT_EQ(OptInitialZoom, 12);
    EXPECT_EQ(OptDefaultFloorHeight, -24);
    EXPECT_EQ(OptDefaultCeilingHeight, 0);
    EXPECT_EQ(OptMainWad, longName);
}

TEST_F(Options, ABadConfigurationLineIsFatal)
{
    // A line of blanks is not an empty line, and "#" starts a comment only in the first column. An
    // option's name must be written in full here, and the "%s" shows that a bad value is never
    // used as a format.
    const std::pair<const char*, const char*> cases[] = {
        {"  \n", "invalid line in VARLOW.INI (ends prematurely)"},
        {"debug\n", "invalid line in VARLOW.INI (ends prematurely)"},
        {"debug on\n", "invalid line in VARLOW.INI (no '=')"},
        {" # indented\n", "invalid line in VARLOW.INI (no '=')"},
        {"d = 1\n", "Invalid option in VARLOW.INI: \"d\""},
        {"debug = maybe%s\n", "Invalid value for option debug: \"maybe%s\""},
    };
    for (const auto& [line, message] : cases)
        EXPECT_EQ(User.CatchFatalError([line = line] { Start(line); }), message);
}

TEST_F(Options, AByteOrderMarkCountsOnlyAtTheStartAndALongLineIsReadInPieces)
{
    const std::string mark = "\xEF\xBB\xBF";
    EXPECT_EQ(User.CatchFatalError([&] { Start(mark + "reminder1 = off\n" + mark + "debug = on\n"); }),
              "Invalid option in VARLOW.INI: \"" + mark + "debug\"");
    // The first line took effect, so the mark at the very start was skipped; the second mark
    // became part of an option's name.
    EXPECT_FALSE(OptReminder);

    // With the 7 bytes of "main = " these make 1023, which is all that one read takes. The
    // remaining "y.wad" is then treated as a line of its own and fails, after main has already
    // been set to the first piece.
    const std::string firstRead = std::string(1016, 'x');
    EXPECT_EQ(User.CatchFatalError([&] { Start("main = " + firstRead + "y.wad\n"); }),
              "invalid line in VARLOW.INI (ends prematurely)");
    EXPECT_EQ(OptMainWad, firstRead);
}

TEST_F(Options, TheCommandLineOverridesTheFileAndAddsToItsPatchWads)
{
    // "file" splits its value at blanks, while "pwad" takes the whole value as one name. "+"
    // switches an option off in either case of letter. "-w" takes the next argument even if it
    // looks like an option, so debug stays off. "-file" collects names up to the next option, and
    // the second one collects none.
    Start("expert=on\nmain=a.wad\nfile = a.wad b.wad  c.wad\npwad = d e.wad\n",
          {"+E", "-w", "-d", "-pw", "f.wad", "-file", "g.wad", "h.wad", "-file", "-color2"});
    EXPECT_FALSE(OptExpert);
    EXPECT_EQ(OptMainWad, "-d");
    EXPECT_FALSE(OptDebug);
    EXPECT_TRUE(OptAltThingColours);
    EXPECT_THAT(OptPatchWads, ElementsAre("a.wad", "b.wad", "c.wad", "d e.wad", "f.wad", "g.wad", "h.wad"));
}

TEST_F(Options, ShowTheirStatusTextsWhereTheyHaveOne)
{
    // "-3d" and "-gs" leave no text. The zoom comes first because the file is read before the
    // arguments.
    Start("zoom=4\n", {"-e", "+e", "-3d", "+3d", "-gs", "16", "-w", "Big.wad"});
    EXPECT_THAT(Statuses, ElementsAre("Initial zoom factor: 4", "Expert mode ON", "Expert mode OFF",
                                      "3DControls disabled", "Main WAD file: Big.wad"));
}

TEST_F(Options, OnlyAnExactConfigArgumentChoosesTheFile)
{
    WriteFile("my.ini", "zoom=2\n");
    Start("zoom=1\n", {"-config", "MY.INI"});
    EXPECT_EQ(OptInitialZoom, 2);
    // In capitals the argument no longer chooses the file, so the zoom comes from VARLOW.INI. It
    // is still accepted as an option and stored, as the last check shows.
    Start("zoom=1\n", {"-CONFIG", "my.ini"});
    EXPECT_EQ(OptInitialZoom, 1);
    EXPECT_EQ(OptConfigFile, "my.ini");
}

TEST_F(Options, ABadArgumentIsReportedAndTheOthersStillCount)
{
    const std::pair<const char*, const char*> cases[] = {
        {"stray", "Options must start with '-' or '+'"},
        {"", "Options must start with '-' or '+'"},
        {"+h", "Invalid argument: \"+h\""},
        {"-", "Invalid argument: \"-\""},
        {"-z", "Missing argument after \"-z\""},
        {"-file", "Missing argument after \"-file\""},
        {"-config", "missing argument after \"-config\""},
    };
    // "-e" stands between two bad arguments, so it must survive the error before it and the one
    // after it.
    for (const auto& [argument, message] : cases) {
        User.ExpectBox("Invalid argument: \"-nonsense\"");
        User.ExpectBox(message);
        Start("", {"-nonsense", "-e", argument});
        EXPECT_TRUE(OptExpert);
    }
}

TEST_F(Options, GridSizeAndBuildPriorityAreLimited)
{
    // Given number, grid size and priority. The grid is rounded down to a power of two and held to
    // 256, so 100 gives 64, and anything below 8 gives 0. The priority is only kept between 0 and
    // 1000.
    const int cases[][3] = {{5000, 256, 1000}, {300, 256, 300}, {100, 64, 100}, {8, 8, 8}, {7, 0, 7}, {-5, 0, 0}};
    for (const auto& [given, grid, priority] : cases) {
        Start("", {"-gs", std::to_string(given), "-bp", std::to_string(given)});
        EXPECT_EQ(OptGridSize, grid);
        EXPECT_EQ(OptBuildPriority, priority);
    }
}

} // namespace
} // namespace varlow::test
