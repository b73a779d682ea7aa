/*
 * Drives the thing editor with mouse and keyboard and compares the stored things afterwards. The
 * type is chosen in two steps: a category button fills the list, and a line in it sets the type,
 * so a category alone changes nothing. Flags are handled bit by bit, and angles, types and flag
 * bits without a control are kept. Which types a list holds depends on GameKind, which has to be
 * set before the dialog opens.
 */
#include "core/game_tables.h"
#include "dialog_fixture.h"
#include "dialogs/thing_edit_dialog.h"
#include "resources/confirm_copy.h"
#include "resources/thing_edit.h"

#include <algorithm>

namespace varlow::test {
namespace {

using namespace ThingEdit;

class ThingDialogTest : public DialogTest {
protected:
    // Gives every test of this class real sprites, which the comparison of the player starts
    // needs.
    ThingDialogTest() { LoadMainWad(Freedoom2); }
};

TEST_F(ThingDialogTest, WritesEveryAttributeAndCopiesThemAll)
{
    const auto steps = [](const Window& dialog) {
        EXPECT_EQ(Checked(dialog), (Controls{Players, North, Skill12, Skill3, Skill45}));
        dialog.Click(Weapons);
        dialog.Choose(Types, 1);
        // The three skill boxes start ticked, so these clicks clear them and take 7 down to 0;
        // Deaf and Multiplayer then add 8 and 16, which makes 0x18. SouthWest is 225 degrees.
        for (const ControlId control : {SouthWest, Skill12, Skill3, Skill45, Deaf, Multiplayer})
            dialog.Click(control);
        dialog.Fill(X, "256");
        dialog.Fill(Y, "0");
        dialog.Click(IdOk);
    };
    // Nine ticks: two coordinates, the angle, the type and the five flags that were switched.
    Edit<TThingEditDialog>({0, 2}, steps, Confirm("Thing", {102, 103, 105, 106, 107, 108, 109, 110, 111}));

    const Thing edited{256, 0, 225, 82, 0x18};
    EXPECT_THAT(Records(LevelThings), testing::ElementsAre(edited, Thing{128, 128, 90, 1, 7}, edited));
    EXPECT_TRUE(LevelChanged);
    EXPECT_FALSE(LevelGeometryChanged);
}

TEST_F(ThingDialogTest, CanBeWorkedWithTheKeyboardAlone)
{
    LevelThings[0].type = 3004;
    Edit<TThingEditDialog>({0}, [](const Window& dialog) {
        // The focus starts on the category of the stored type, so the key sequence below depends
        // on type 3004 being an enemy.
        EXPECT_TRUE(dialog.HasFocus(Enemies));
        // The next category and its first line; then past the two sliders to the compass.
        for (const char* key : {"Down", "Tab", "Down", "Tab", "Tab", "Tab", "Right", "Tab", "Space", "Return"})
            dialog.Press(key);
    });
    // Right turned the compass from 90 to 45 degrees, and Space cleared the lowest flag, 7 to 6.
    EXPECT_EQ(LevelThings[0], (Thing{64, 64, 45, 2001, 6}));
}

TEST_F(ThingDialogTest, AFlagIsCopiedAsItsOneBit)
{
    // Bits 0x100 and 0x20 are set in the target alone and must survive the copy. Just Deaf (8) is
    // added, giving 0x129; copying the head's whole flag word would give 0xF.
    LevelThings[1].flags = 0x121;
    const auto steps = [](const Window& dialog) {
        dialog.Click(Deaf);
        dialog.Click(IdOk);
    };
    Edit<TThingEditDialog>({0, 1}, steps, Confirm("Thing", {ConfirmThing::Deaf}));
    EXPECT_EQ(LevelThings[1], (Thing{128, 128, 90, 1, 0x129}));
}

TEST_F(ThingDialogTest, KeepsWhatItHasNoControlFor)
{
    GameKind = Game::Doom;
    // An angle of 30 lies between the compass points, and neither flag bit has a box. Type 65
    // belongs to no category in this game, so the list shows it as its single line.
    const Thing odd{64, 64, 30, 65, 0x4020};
    LevelThings[0] = odd;
    Edit<TThingEditDialog>({0}, [](const Window& dialog) {
        EXPECT_EQ(Checked(dialog), Controls{});
        EXPECT_THAT(dialog.Lines(Types), testing::ElementsAre(ThingTypeDescription(65)));
        dialog.Choose(Types, 0);
        dialog.Click(Keys);
        dialog.Click(IdOk);
    });
    EXPECT_EQ(LevelThings[0], odd);
    EXPECT_FALSE(LevelChanged);
}

TEST_F(ThingDialogTest, AThingOutsideTheBoundsCanStayThereButNotBeMovedThere)
{
    // The level's bounds end at 256. An unedited x of 900 is not checked, while the same number
    // typed for y is refused.
    LevelThings[0].x = 900;
    const auto steps = [](const Window& dialog) {
        dialog.Fill(Y, "900");
        dialog.Click(IdOk);
        EXPECT_TRUE(dialog.HasFocus(Y));
        dialog.Fill(Y, "10");
        dialog.Click(IdOk);
    };
    Edit<TThingEditDialog>({0}, steps, Box("Value is not in the range 0 to 256."));
    EXPECT_EQ(LevelThings[0], (Thing{900, 10, 90, 1, 7}));
}

TEST_F(ThingDialogTest, SelectsTheLineOfItsTypeInTheListsOfTheGame)
{
    struct Case {
        Game game;
        std::int16_t type;
        ControlId category;
        int line;
        int lineCount;
    };
    // Type 2002 moves down a line in Doom2 because type 82 stands before it there.
    const Case cases[] = {
        {Game::Doom2, 63, HangingBodies, 5, 11}, // its description begins that of type 49
        {Game::Doom2, 2002, Weapons, 2, 16},
        {Game::Doom, 2002, Weapons, 1, 15},
        {Game::Heretic, 1200, DeadBodies, 2, 12},
    };
    for (const Case& each : cases) {
        GameKind = each.game;
        LevelThings[0].type = each.type;
        Edit<TThingEditDialog>({0}, [&](const Window& dialog) {
            EXPECT_TRUE(dialog.IsChecked(each.category));
            EXPECT_EQ(dialog.Value(Types), each.line);
            EXPECT_EQ(dialog.LineCount(Types), each.lineCount);
            EXPECT_EQ(dialog.Text(DeadBodies), each.game == Game::Heretic ? "Sounds" : "Dead Bodies");
            dialog.Click(IdCancel);
        });
    }
}

TEST_F(ThingDialogTest, ShowsEachPlayerStartInAColourOfItsOwn)
{
    Edit<TThingEditDialog>({0}, [](const Window& dialog) {
        std::vector<Picture> sprites;
        // The dialog opens on a player start, so these lines are already listed. Each sprite is
        // compared with all those before it.
        for (const int line : {0, 1, 2, 3}) {
            dialog.Choose(Types, line);
            const Picture sprite = dialog.Child("Bitmap256Control").value().Grab();
            EXPECT_EQ(std::count(sprites.begin(), sprites.end(), sprite), 0) << line;
            sprites.push_back(sprite);
        }
        dialog.Click(IdCancel);
    });
}

} // namespace
} // namespace varlow::test
