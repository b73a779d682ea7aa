/*
 * Runs the level selection against the two Freedoom wads and checks the chosen level's name. Each
 * choice makes a new dialog object, so what one run finds preselected was remembered outside the
 * dialog of the run before.
 */
#include "dialog_fixture.h"
#include "dialogs/episode_mission_dialog.h"
#include "resources/level_selection.h"

namespace varlow::test {
namespace {

using namespace LevelSelection;

class LevelSelectionTest : public WindowTest {
protected:
    std::string Choose(const Steps& steps, const std::string& box = "")
    {
        User.ExpectDialog("Select level", steps);
        if (!box.empty())
            User.ExpectBox(box);
        TEpisodeMissionDialog dialog(MainWindow());
        // "cancelled" stands for a dialog left without OK, so one comparison covers both outcomes.
        return dialog.Execute() ? dialog.ChosenLevel() : "cancelled";
    }

    static void Accept(const Window& dialog) { dialog.Press("Return"); }
};

TEST_F(LevelSelectionTest, StartsWithTheGamesFirstLevelAndThenWithTheLastChoice)
{
    LoadMainWad(Freedoom2);
    EXPECT_EQ(Choose(Accept), "MAP01");
    EXPECT_EQ(Choose([](const Window& dialog) {
                  dialog.Click(MapButton(32));
                  dialog.Click(IdOk);
              }),
              "MAP32");
    EXPECT_EQ(Choose([](const Window& dialog) {
                  dialog.Click(MapButton(7));
                  dialog.Press("Escape");
              }),
              "cancelled");
    // MAP07 was clicked but then cancelled, so the last accepted choice, MAP32, is still the one
    // offered.
    EXPECT_EQ(Choose(Accept), "MAP32");
}

TEST_F(LevelSelectionTest, RefusesAMissingLevelAndKeepsTheChoiceOfEachPage)
{
    LoadMainWad(Freedoom1);
    const auto steps = [](const Window& dialog) {
        EXPECT_TRUE(dialog.IsChecked(MissionButton(1, 1)));
        EXPECT_FALSE(dialog.IsVisible(MapButton(1)));
        dialog.Click(MissionButton(3, 2));

        dialog.Click(Doom2);
        EXPECT_FALSE(dialog.IsVisible(MissionButton(1, 1)));
        // Freedoom1 has no MAP01. The page can be opened, but OK brings up the box and leaves the
        // dialog open.
        EXPECT_FALSE(dialog.IsEnabled(MapButton(1)));
        dialog.Click(IdOk);
        ASSERT_TRUE(dialog.IsOpen());

        // A second click leads back to the episode page, where E3M2 is still chosen.
        dialog.Click(Doom2);
        dialog.Click(IdOk);
    };
    EXPECT_EQ(Choose(steps, "Invalid level number: MAP01.\nThe level is not present in the Master directory"), "E3M2");
}

} // namespace
} // namespace varlow::test
