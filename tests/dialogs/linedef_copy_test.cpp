/*
 * Checks how changes to one LineDef are copied to the rest of a selection, whose first member is
 * the source. Some tests go through the edit dialog, to see which boxes of the confirm dialog its
 * changes tick; others offer a set of ticks directly. They then compare the LineDef and SideDef
 * tables and the change flags, with the questions about missing SideDefs announced in the order
 * they come up.
 */
#include "core/options.h"
#include "dialog_fixture.h"
#include "dialogs/attribute_copy.h"
#include "dialogs/linedef_edit_dialog.h"

namespace varlow::test {
namespace {

namespace Dialog = LineDefEdit;
using namespace ConfirmLineDef;

class LineDefCopyTest : public DialogTest {
protected:
    // Confirms the ticks as they are, then answers the questions.
    void Copy(const Selection& lineDefs, const TickSet& ticks,
              const std::vector<std::pair<std::string, Answer>>& questions = {})
    {
        // The same set is offered and expected, so this also checks that the dialog opens with
        // just the ticks it was given.
        Confirm("LineDef", ticks)();
        for (const auto& [text, answer] : questions)
            User.ExpectBox(text, answer);
        OfferLineDefCopy(*MainWindow(), lineDefs, ticks);
    }
};

TEST_F(LineDefCopyTest, EachChangeTicksItsBoxAndIsCopiedAlone)
{
    struct Case {
        ControlId control; // an edit gets the value 2, a button a click
        Controls ticks;
    };
    const auto& [first, second] = std::pair{Dialog::FirstSide, Dialog::SecondSide};
    // A flag or a part of a SideDef ticks two boxes, its own and the one of the group above it,
    // because a box under an unticked one copies nothing.
    const Case cases[] = {
        {Dialog::Tag, {Tag}},
        {Dialog::StartVertex, {StartVertex}},
        {Dialog::EndVertex, {EndVertex}},
        {Dialog::Impassable, {Flags, Impassable}},
        {Dialog::BlocksMonsters, {Flags, BlocksMonsters}},
        {Dialog::TwoSided, {Flags, TwoSided}},
        {Dialog::UpperUnpegged, {Flags, UpperUnpegged}},
        {Dialog::LowerUnpegged, {Flags, LowerUnpegged}},
        {Dialog::Secret, {Flags, Secret}},
        {Dialog::BlocksSound, {Flags, BlocksSound}},
        {Dialog::NotOnMap, {Flags, NotOnMap}},
        {Dialog::AlreadyOnMap, {Flags, AlreadyOnMap}},
        {first.upper.copy, {FirstSide.sideDef, FirstSide.upper}},
        {first.normal.copy, {FirstSide.sideDef, FirstSide.normal}},
        {first.xOffset, {FirstSide.sideDef, FirstSide.xOffset}},
        {second.lower.copy, {SecondSide.sideDef, SecondSide.lower}},
        {second.yOffset, {SecondSide.sideDef, SecondSide.yOffset}},
        {second.sector, {SecondSide.sideDef, SecondSide.sector}},
    };
    // These are the controls that take typed text; the others are clicked.
    const Controls edits{Dialog::Tag,   Dialog::StartVertex, Dialog::EndVertex,
                         first.xOffset, second.yOffset,      second.sector};
    // LineDef 1 starts as a twin of LineDef 0 with SideDefs of its own, and must stay one.
    LevelLineDefs[1] = {0, 1, 4, 0, 0, 1, 2};
    // With equal contents from the start, a change that fails to reach LineDef 1 shows up as a
    // difference below.
    LevelSideDefs[1] = LevelSideDefs[0];
    LevelSideDefs[2] = LevelSideDefs[4];

    for (const Case& each : cases) {
        SCOPED_TRACE(each.control);
        const auto steps = [&](const Window& dialog) {
            // Selects a texture for the copy buttons to use, one that the SideDefs do not have
            // yet. The choice alone ticks no box.
            dialog.Choose(Dialog::Textures, 1);
            edits.contains(each.control) ? dialog.Fill(each.control, "2") : dialog.Click(each.control);
            dialog.Click(IdOk);
        };
        Edit<TLineDefEditDialog>({0, 1}, steps, Confirm("LineDef", each.ticks));

        const LineDef& head = LevelLineDefs[0];
        // The SideDef numbers stay 1 and 2: a copy writes into the target's own SideDefs and does
        // not make LineDefs share them.
        EXPECT_EQ(LevelLineDefs[1], (LineDef{head.start, head.end, head.flags, head.type, head.tag, 1, 2}));
        EXPECT_EQ(LevelSideDefs[1], LevelSideDefs[0]);
        EXPECT_EQ(LevelSideDefs[2], LevelSideDefs[4]);
    }
}

TEST_F(LineDefCopyTest, AnotherSideDefNumberDropsTheTicksOfItsSide)
{
    const auto steps = [](const Window& dialog) {
        dialog.Choose(Dialog::Types, 1);
        dialog.Click(Dialog::FirstSide.normal.clear);
        // Clearing the texture alone would tick its box. With another SideDef number the whole
        // SideDef counts as changed, so just the upper box stays ticked.
        dialog.Fill(Dialog::FirstSide.number, "3");
        dialog.Click(IdOk);
    };
    Edit<TLineDefEditDialog>({0, 1}, steps, Confirm("LineDef", {Type, FirstSide.sideDef}));
    // Only the type differs from the fixture's LineDef 1; it keeps SideDef 1, whose number is not
    // replaced by 3.
    EXPECT_EQ(LevelLineDefs[1], (LineDef{1, 2, 1, 1, 1, 1, NoObject}));
}

TEST_F(LineDefCopyTest, BoxesUnderAnUntickedOneAreDisabledAndCopyNothing)
{
    User.ExpectDialog("Confirm copy of LineDef attributes", [](const Window& dialog) {
        EXPECT_TRUE(dialog.IsEnabled(TwoSided));
        EXPECT_FALSE(dialog.IsEnabled(FirstSide.xOffset));
        dialog.Click(Flags);
        EXPECT_FALSE(dialog.IsEnabled(TwoSided));
        dialog.Click(IdOk);
    });
    // The x offset is given without the box above it, so it is disabled from the start. TwoSided
    // becomes disabled when Flags is clicked off.
    OfferLineDefCopy(*MainWindow(), {0, 1}, {Flags, TwoSided, FirstSide.xOffset});
    EXPECT_FALSE(LevelChanged);
}

TEST_F(LineDefCopyTest, AMissingSideDefOfTheHeadIsCopiedOnlyAfterOneQuestion)
{
    const std::string question =
        "The second SideDef number of the LineDef 1 is \"-1\" (meaning there's no SideDef).\nDo you want Varlow to "
        "copy "
        "this number to the others selected LineDefs (meaning they will have no second SideDef) ?";
    // LineDef 1 comes first and is the source. Its missing SideDef concerns both targets, 2 and 0,
    // yet the question comes once.
    Copy({1, 2, 0}, {SecondSide.sideDef}, {{question, Answer::No}});
    EXPECT_FALSE(LevelChanged);

    Copy({1, 2, 0}, {SecondSide.sideDef}, {{question, Answer::Yes}});
    EXPECT_EQ(LevelLineDefs[0].secondSideDef, NoObject);
    // SideDef 4 remains in the table although LineDef 0 no longer refers to it.
    EXPECT_EQ(SideDefCount(), 5);
    EXPECT_TRUE(LevelChanged && LevelGeometryChanged);
}

TEST_F(LineDefCopyTest, EachTargetWithoutASideDefIsOfferedAWholeCopy)
{
    Copy(
        {0, 2, 3}, {Tag, SecondSide.sideDef},
        {{"The LineDef 2 doesn't currently have a second SideDef, so it's impossible to copy the SideDef data from the "
          "LineDef 0. \n\nDo you want to create a NEW second SideDef for the LineDef 2 ?\n(If not, this LineDef will "
          "be "
          "skipped.)",
          Answer::No},
         {"The LineDef 3 ", Answer::Yes}});
    // The answer No skips just the SideDef: the tag has still gone from 2 to the source's 0.
    EXPECT_EQ(LevelLineDefs[2], (LineDef{2, 3, 1, 0, 0, 2, NoObject}));
    // Five SideDefs were there, so the new one gets number 5. It is a full copy of SideDef 4, the
    // source's second side.
    EXPECT_EQ(LevelLineDefs[3].secondSideDef, 5);
    EXPECT_EQ(LevelSideDefs[5], LevelSideDefs[4]);
}

TEST_F(LineDefCopyTest, AnExpertIsNotAskedAndHearsOfAFullTableOnce)
{
    OptExpert = true;
    // Leaves room for one more SideDef. LineDef 1 gets it, LineDef 2 brings up the box, and
    // LineDef 3 goes without one and without a second box.
    LevelSideDefs.Resize(MaxObjectCount - 1);
    Copy({0, 1, 2, 3}, {SecondSide.sideDef}, {{"32767", Answer::Ok}});
    EXPECT_EQ(LevelLineDefs[1].secondSideDef, MaxObjectCount - 1);
    EXPECT_EQ(LevelLineDefs[3].secondSideDef, NoObject);

    // The source now has no second SideDef, and the expert gets no question before that is copied
    // to LineDef 0.
    Copy({3, 0}, {SecondSide.sideDef});
    EXPECT_EQ(LevelLineDefs[0].secondSideDef, NoObject);
}

} // namespace
} // namespace varlow::test
