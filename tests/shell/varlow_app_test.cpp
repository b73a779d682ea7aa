/*
 * Checks the life of the application from its start-up to its closing: the order of windows, the
 * reading of options and WADs, the question before quitting, the help viewer and the About box.
 * Tests that look into the start-up script its windows themselves and call Launch; the others let
 * Start click them away. Configuration files and WADs must be written before either call, because
 * the application reads them while it starts.
 */
#include "core/help_context.h"
#include "core/master_directory.h"
#include "core/options.h"
#include "resources/about_dialogs.h"
#include "resources/commands.h"
#include "support/app_test.h"
#include "support/wad_builder.h"

namespace varlow::test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class VarlowAppTest : public AppTest {
protected:
    std::string ShownHelp() const
    {
        const std::optional<Window> viewer = User.Find("VarlowHelp");
        return viewer ? viewer->Caption() : "";
    }

    void ExpectAboutBox(const std::function<void(const Window&)>& steps)
    {
        // The steps are copied into the script, since they run only when the box appears, after
        // this method has returned.
        User.ExpectDialog("About Varlow", [steps](const Window& about) {
            steps(about);
            about.Click(IdOk);
        });
    }
};

TEST_F(VarlowAppTest, TheMainWindowIsUpBeforeTheAboutBoxAndTheWadsOpenAfterIt)
{
    // With reminder1 off no second start-up dialog appears, so the About box alone is scripted.
    // quiet = off comes after quieter = on, yet OptQuiet must end up true.
    WriteFile("VARLOW.INI", "reminder1 = off\nquieter = on\nquiet = off\n");
    ExpectAboutBox([&](const Window&) {
        EXPECT_TRUE(User.Find("Varlow: Qel for Windows 5.24"));
        EXPECT_EQ(HelpContextId, HelpTopic::About);
        EXPECT_TRUE(OpenWadList.empty());
    });

    Launch({"-w", Freedoom2});

    EXPECT_EQ(GameKind, Game::Doom2);
    EXPECT_TRUE(OptQuiet);
}

TEST_F(VarlowAppTest, PatchWadsOpenInOrderAndOneThatIsWhollyReplacedIsDropped)
{
    WriteWad("first.wad", "PWAD", {{"ONE", {1}}});
    // Two names that differ only in case: the lump value 2 below shows that the exact spelling
    // wins over the file holding 3.
    WriteWad("Mixed Case.wad", "PWAD", {{"ONE", {2}}});
    WriteWad("MIXED CASE.WAD", "PWAD", {{"ONE", {3}}});
    WriteFile("VARLOW.INI", "pwad = first.wad\n");

    Start({"-w", Freedoom2, "-pw", "Mixed Case.wad"});

    EXPECT_EQ(ReadLump(*FindLumpEntry("ONE"))[0], 2);
    // The main WAD and Mixed Case.wad remain; first.wad held only ONE, which the later patch
    // replaces.
    EXPECT_EQ(OpenWadList.size(), 2U);
}

TEST_F(VarlowAppTest, TheSampleConfigurationHoldsTheDefaultsAndNamesFreedoom)
{
    const auto options = [] {
        return std::tuple(OptDebug, OptQuiet, OptQuieter, OptExpert, OptPatchWads, OptInitialZoom, OptAltThingColours,
                          OptInfoBar, OptAdditiveSelBox, OptSplitFactor, OptDefaultWallTexture, OptDefaultLowerTexture,
                          OptDefaultUpperTexture, OptDefaultFloorTexture, OptDefaultCeilingTexture,
                          OptDefaultFloorHeight, OptDefaultCeilingHeight, OptSelect0, OptReminder, Opt3DControls,
                          OptDrawLength, OptBuildPriority, OptMaxUndo, OptGridSize, OptShowGrid, OptSnapToGrid);
    };
    // Taken before Start, while no configuration file has been read; the tuple holds copies, so
    // loading the options does not alter it.
    const auto defaults = options();

    Start({"-config", VARLOW_SOURCE_DIR "/VARLOW.INI"});

    EXPECT_EQ(options(), defaults);
    EXPECT_EQ(OptMainWad, Freedoom2);
}

TEST_F(VarlowAppTest, EveryWayOfQuittingAsksFirstAndOnlyYesCloses)
{
    Start();
    const Window main = User.Main();
    const std::function<void()> ways[] = {[&] { main.Press("Q"); }, [&] { main.Press("Alt+X"); },
                                          [&] { User.ChooseMenuItem(Cmd::Exit); }, [&] { main.Close(); }};
    for (const auto& quit : ways) {
        // Scripted afresh on each pass, because a step is used up by the box that it answers. The
        // count after the loop shows one question per way.
        User.ExpectBox("Do you really want to quit Varlow ?", Answer::No);
        quit();
        EXPECT_TRUE(main.IsOpen());
    }
    EXPECT_EQ(User.Boxes().size(), std::size(ways));

    // No box is scripted at this point, so a question raised by Shift+Q would fail the test.
    main.Press("Shift+Q");
    User.ExpectBox("Do you really want to quit Varlow ?", Answer::Yes);
    main.Close();
    EXPECT_FALSE(main.IsOpen());
}

TEST_F(VarlowAppTest, F1OpensTheTopicOfWhatIsRunningAndQuittingClosesTheViewer)
{
    WriteFile("VARLOW.INI", "reminder1 = off\n");
    ExpectAboutBox([&](const Window& about) {
        about.Press("F1");
        EXPECT_EQ(ShownHelp(), "About Varlow - Varlow Help");
    });
    Launch({"-w", Freedoom2});

    User.Main().Press("F1");
    EXPECT_EQ(ShownHelp(), "Varlow manual - Varlow Help");

    User.ExpectBox("quit", Answer::Yes);
    User.Main().Close();
    EXPECT_EQ(ShownHelp(), "");
}

TEST_F(VarlowAppTest, EachHelpCommandOpensItsSection)
{
    Start();
    const std::pair<CommandId, std::string> sections[] = {
        {Cmd::HelpTutorial, "Tutorial"},
        {Cmd::HelpContents, "Varlow manual"},
        {Cmd::HelpUsing, "Using help"},
        {Cmd::HelpMainMenu, "The main menu"},
    };
    for (const auto& [command, title] : sections) {
        User.ChooseMenuItem(command);
        EXPECT_EQ(ShownHelp(), title + " - Varlow Help");
    }
}

TEST_F(VarlowAppTest, TheAboutBoxIsItsPictureAndInfoTellsTheVersion)
{
    Start();
    ExpectAboutBox([](const Window& about) {
        const Picture shown = about.Grab();
        EXPECT_EQ(shown.size, (Size{480, 240}));
        EXPECT_LT(shown.At({0, 239}).green, 40) << "the picture is a night blue";
        about.Click(About::Info);
    });
    // Queued second because Info opens it from inside the About box, whose own step has already
    // left the script. The About box gets its Ok afterwards.
    User.ExpectDialog("Varlow version", [](const Window& info) {
        EXPECT_THAT((std::array{info.Text(VersionInfo::Version), info.Text(VersionInfo::Edition),
                                info.Text(VersionInfo::BuildTime)}),
                    ElementsAre("Version 5.24", "16-bit", MatchesRegex("Build time: ... .. 20.. ..:..:..")));
        info.Click(IdOk);
    });

    User.ChooseMenuItem(Cmd::HelpAbout);
}

} // namespace
} // namespace varlow::test
