// A user who does whatever comes to mind, and the promises that must survive it.
// VARLOW_RANDOM_SEED and VARLOW_RANDOM_STEPS make another or a longer run of it.
#include "core/level_lumps.h"
#include "edit/anchors.h"
#include "edit/object_store.h"
#include "edit/transaction.h"
#include "support/editor_test.h"
#include "support/picture_builder.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <ranges>

namespace varlow::test {
namespace {

using namespace std::chrono_literals;

// Reads the environment at each call. Unset gives the default; text that is not a number reads as
// 0.
int Setting(const char* name, int otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

bool SameObjects(const UndoRecord& record)
{
    return record.things == LevelThings && record.vertices == LevelVertices && record.lineDefs == LevelLineDefs &&
           record.sideDefs == LevelSideDefs && record.sectors == LevelSectors;
}

// Checks that no number points past the end of its list. The ends of a LineDef must exist, while a
// side or its Sector may be NoObject. A failed ASSERT leaves this function, not its caller; the
// loop in Play stops at its next look at HasFailure.
void ExpectValidNumbers(const TEditorClient& editor)
{
    const auto valid = [](int number, int count) { return number >= NoObject && number < count; };
    for (const LineDef& line : LevelLineDefs) {
        ASSERT_TRUE(std::min(line.start, line.end) >= 0 && std::max(line.start, line.end) < VertexCount());
        ASSERT_TRUE(valid(line.firstSideDef, SideDefCount()) && valid(line.secondSideDef, SideDefCount()));
    }
    for (const SideDef& side : LevelSideDefs)
        ASSERT_TRUE(valid(side.sector, SectorCount()));
    ASSERT_TRUE(valid(editor.CurrentObject(), ObjectCount(editor.Mode())));
    for (const int number : editor.SelectedObjects())
        ASSERT_TRUE(number >= 0 && number < ObjectCount(editor.Mode()));
}

// Whatever changed since `before` was one step, made or taken back.
void ExpectOneUndoStepFrom(const UndoRecord& before)
{
    if (SameObjects(before))
        return;
    const UndoRecord after = SnapshotLevel("");
    // Goes one step with there, looks whether that is the old level, and returns with back.
    // Without a record there is nowhere to go, and neither function is called.
    const auto leadsBack = [&](const UndoRecord* step, void (*there)(), void (*back)()) {
        if (!step)
            return false;
        there();
        const bool restored = !LevelDiffersFromRecord(before);
        back();
        return restored;
    };
    // After an edit, undo leads to the old level; after an undo, redo does. The second way is
    // tried if the first has failed, and by then the level is back where it was.
    EXPECT_TRUE(leadsBack(PeekUndoRecord(), UndoOnce, RedoOnce) || leadsBack(PeekRedoRecord(), RedoOnce, UndoOnce));
    EXPECT_FALSE(LevelDiffersFromRecord(after));
}

// Loading drops the unused Vertices, so the ends of the LineDefs are compared by position.
void ExpectStoredLevelIsThisOne()
{
    const UndoRecord saved = SnapshotLevel("");
    // Held by scope, so that the level also comes back when an ASSERT below returns early. Play
    // goes on with it.
    const LevelTransaction restoreLevel;
    const bool storedMapFitted = StoredMapFitsLevel;
    ASSERT_TRUE(LoadLevelObjects(std::string(LevelName)));
    StoredMapFitsLevel = storedMapFitted;

    EXPECT_TRUE(saved.things == LevelThings && saved.sideDefs == LevelSideDefs && saved.sectors == LevelSectors);
    ASSERT_EQ(saved.lineDefs.Count(), LineDefCount());
    for (int number = 0; number < LineDefCount(); ++number) {
        LineDef expected = saved.lineDefs[number];
        const LineDef& loaded = LevelLineDefs[number];
        // The exchange hands out the saved Vertex number for the lookup and puts the loaded one in
        // its place. If Vertex 1 was unused, an end saved as 2 is loaded as 1: the positions are
        // equal, and afterwards the whole LineDefs can be compared for their other fields.
        ASSERT_EQ(saved.vertices[std::exchange(expected.start, loaded.start)], LevelVertices[loaded.start]);
        ASSERT_EQ(saved.vertices[std::exchange(expected.end, loaded.end)], LevelVertices[loaded.end]);
        ASSERT_EQ(expected, loaded);
    }
}

// Patch WADs that no tool should have written, as a user may find them.
std::vector<std::string> WriteHostilePatchWads()
{
    Lumps level = RoomLevel("MAP01");
    // The room has SideDefs 0 to 3. Added are SideDef 4, which names Sector 99, and a LineDef from
    // Vertex 0 to Vertex 2 that uses this SideDef.
    level[3].data = level[3].data + Words({0, 0}) + Name("-") + Name("-") + Name("STARTAN3") + Words({99});
    level[2].data = level[2].data + Words({0, 2, 1, 0, 0, 4, -1});
    // Counts and offsets that do not fit their lumps: PNAMES announces INT32_MAX names and has
    // one, and the three offsets in TEXTURE1 point into the offset table itself, before the lump
    // and far past it.
    const Lumps pictures{
        {"PLAYPAL", {1, 2, 3, 4}},
        {"PNAMES", Longs({INT32_MAX}) + Name("WALL")},
        {"TEXTURE1", Longs({3, 4, -9, 1 << 30}) + Name("STARTAN3") + Longs({0, -1, 0}) + Words({30000})},
        {"WALL", PatchLump(2, {Post(0, {1, 2, 3})}) + Data(3)},
        {"F1_START", {}},
        {"FLOOR0_3", {5, 6}},
        {"F1_END", {}},
        {"S_START", {}},
        {"SPRITE", Words({4, 4, 0, 0}) + Longs({-20, 1 << 20})},
        {"S_END", {}},
    };
    WriteWad("sides.wad", "PWAD", level);
    WriteWad("pictures.wad", "PWAD", pictures + RoomLevel("MAP01"));

    // Every lump of the level lies on the same bytes, which are also the directory.
    Data overlapping = Data{'P', 'W', 'A', 'D'} + Longs({11, 12});
    // The header gives 11 entries at offset 12. Of 16 bytes each they fill 176 bytes, and every
    // entry names those 176 bytes as its data. RoomLevel must return 11 lumps for this to work
    // out.
    for (const Lump& lump : RoomLevel("MAP01"))
        overlapping = overlapping + Longs({12, 16 * 11}) + Name(lump.name);
    WriteFile("overlap.wad", overlapping);

    const Data whole = WadBytes("PWAD", RoomLevel("MAP01") + pictures);
    WriteFile("truncated.wad", std::span(whole).first(whole.size() / 2));
    WriteFile("counts.wad", Data{'P', 'W', 'A', 'D'} + Longs({-1, 12}) + Data(40));
    return {"pictures.wad", "sides.wad", "overlap.wad", "truncated.wad", "counts.wad"};
}

// Plays one random action per step and checks the promises whenever the editor is idle. The draws
// come from Dice, so a seed repeats its run as long as the program behaves the same; adding,
// removing or reordering a draw changes what follows. The test supplies the way to open a level,
// and the handlers answer boxes and dialogs with the same dice.
class RandomUser : public EditorTest {
protected:
    void Play(const std::function<void()>& openLevel)
    {
        Start({"-w", Freedoom2, "-z", "3", "-bp", "1"});
        User.OnOtherBoxes([this](const MessageBox& box) { return AnswerBox(box); });
        User.OnOtherDialogs([this](const Window& dialog) { FillDialog(dialog); });
        User.OnOtherFileDialogs([this] { return ChooseFile(); });

        // The level at the end of the last idle step, against which the next change is measured.
        UndoRecord before;
        const int steps = Setting("VARLOW_RANDOM_STEPS", 400);
        for (int step = 0; step < steps && !HasFailure(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            if (!Frame().Editor()) {
                openLevel();
                // A failed opening uses up the step, so the loop ends even if no level can be
                // opened.
                if (!Frame().Editor())
                    continue;
                before = SnapshotLevel("");
            }
            // Together with ChoseFile this recognises a save: the level had changes before the
            // action, has none after it, and a file was chosen in between.
            const bool wasChanged = LevelChanged;
            ChoseFile = false;
            Act();
            if (!Frame().Editor())
                continue;
            ExpectValidNumbers(Editor());
            // In the middle of a gesture "before" stays as it is, so the whole gesture is later
            // judged as one undo step.
            if (!Editor().IsIdle())
                continue;
            EXPECT_FALSE(UndoRecordingActive());
            EXPECT_EQ(HelpContextId, HelpTopic::Default);
            ExpectOneUndoStepFrom(std::exchange(before, SnapshotLevel("")));
            if (ChoseFile && wasChanged && !LevelChanged)
                ExpectStoredLevelIsThisOne();
            if (OneIn(8)) {
                EXPECT_TRUE(PictureIsFresh());
            }
        }
        User.CloseMenus();
        if (ButtonHeld)
            Map().ReleaseMouse({});
    }

private:
    // The limit must be above 0. The plain remainder gives the same numbers with each standard
    // library, which std::uniform_int_distribution does not promise.
    int Below(int limit) { return static_cast<int>(Dice() % limit); }
    bool OneIn(int chances) { return Below(chances) == 0; }

    // Returns a copy of one entry. The list must not be empty, since Below would divide by 0.
    template <class List>
    auto AnyOf(const List& list)
    {
        return list[Below(static_cast<int>(std::size(list)))];
    }

protected:
    // Opens some of the patch WADs from the main menu, looks at their pictures, and edits their level.
    void OpenHostileLevel()
    {
        if (HostileWads.empty())
            HostileWads = WriteHostilePatchWads();
        // The damaged pictures come first, so that the editor reads them whatever else is opened after them.
        for (int opened = 0; opened <= Below(3); ++opened) {
            // The limit of this loop is drawn anew for each turn: the first file is certain, a
            // second follows two times in three, a third after that one time in three, and a
            // fourth never.
            User.ExpectFileDialog(opened == 0 ? HostileWads.front() : AnyOf(HostileWads));
            User.Main().Type("r");
        }
        if (OneIn(2))
            User.ChooseMenuItem(AnyOf(std::array{Cmd::ViewSprites, Cmd::ViewWallTextures, Cmd::ViewFloorTextures}));
        if (OneIn(4))
            User.ChooseMenuItem(Cmd::DumpEntry);
        ChangesFilesUnderIt = true;
        if (OneIn(3))
            CreateLevel(1);
        else
            EditLevel(1);
        // The files may be too damaged by now for any level to open, so they are put back for the next attempt.
        if (!Frame().Editor())
            HostileWads = WriteHostilePatchWads();
    }

private:
    void Act()
    {
        // Of 100 draws, 25 press a key, 20 give a command, 3 let timers run and 52 use the mouse.
        // With the button held, the 20 for commands go to the timers, which scroll a drag at the
        // edge. An open popup has to be answered first.
        const int choice = Below(100);
        if (ChangesFilesUnderIt && OneIn(30) && !ButtonHeld)
            ChangeAFileUnderIt();
        else if (User.IsPopupOpen())
            GiveCommand();
        else if (choice < 25)
            PressKey();
        else if (choice < 45 && !ButtonHeld)
            GiveCommand();
        else if (choice < 48)
            User.ElapseTimers(100ms);
        else
            UseMouse();
    }

    void PressKey()
    {
        constexpr const char* Keys[] = {"T",
                                        "V",
                                        "V",
                                        "L",
                                        "L",
                                        "S",
                                        "Tab",
                                        "Shift+Backtab",
                                        "Ins",
                                        "Ins",
                                        "Ins",
                                        "Del",
                                        "Shift+Ins",
                                        "Ctrl+C",
                                        "Return",
                                        "Return",
                                        "Alt+Backspace",
                                        "Alt+Shift+Backspace",
                                        "N",
                                        "P",
                                        "M",
                                        "M",
                                        "C",
                                        "F6",
                                        "F8",
                                        "F8",
                                        "F8",
                                        "F9",
                                        "F10",
                                        "+",
                                        "-",
                                        "1",
                                        "4",
                                        "Left",
                                        "Right",
                                        "Up",
                                        "G",
                                        "H",
                                        "Down",
                                        "Shift+H",
                                        "Shift+G"};
        Map().Press(OneIn(200) ? "Esc" : AnyOf(Keys));
    }

    void GiveCommand()
    {
        const MenuEntry entry = AnyOf(User.MenuEntries());
        // Relies on the help commands having the lowest numbers, up to HelpMouse.
        const bool opensHelp = entry.command <= Cmd::HelpMouse;
        // Quitting is carried out one time in five. A command that is passed over closes the
        // menus, so an open popup does not hold up the next step.
        if (entry.enabled && !opensHelp && (entry.command != Cmd::QuitEditor || OneIn(5)))
            User.ChooseMenuItem(entry.command);
        else
            User.CloseMenus();
    }

    // Cuts a WAD short, or writes over some of its bytes, as another program might while this one holds it open.
    void ChangeAFileUnderIt()
    {
        std::vector<std::filesystem::path> wads;
        for (const WadFile& wad : std::views::drop(OpenWadList, 1))
            wads.push_back(wad.path);
        if (wads.empty())
            return;
        const std::filesystem::path wad = AnyOf(wads);
        const auto size = static_cast<int>(std::filesystem::file_size(wad));
        if (OneIn(2)) {
            std::filesystem::resize_file(wad, Below(size + 1));
            return;
        }
        // Opening for reading as well keeps the contents; std::ios::out alone would empty the
        // file.
        std::fstream file(wad, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(Below(size + 1));
        for (int count = Below(64); count > 0; --count)
            file.put(static_cast<char>(AnyOf(std::array{0, 0xFF, 0x7F, 0x80, Below(256)})));
    }

    // Mostly on an object, since little happens elsewhere.
    Point AnyPoint()
    {
        const ObjectKind kind = OneIn(4) ? ObjectKind::Vertices : Editor().Mode();
        // Tries again when the object lies outside the visible map. One time in five the search is
        // given up before a try, and without objects of this kind there is none; then a point
        // anywhere on the map is taken.
        for (int attempt = 0; attempt < 10 && ObjectCount(kind) > 0 && !OneIn(5); ++attempt) {
            // On the map itself: its scroll bars begin at ClientPixelWidth and ClientPixelHeight.
            const Point point = MapToWindow(ObjectAnchorPoint(kind, Below(ObjectCount(kind))));
            if (NearestInside({ClientPixelWidth, ClientPixelHeight}, point) == point)
                return point;
        }
        return {Below(ClientPixelWidth), Below(ClientPixelHeight)};
    }

    void UseMouse()
    {
        const Modifiers modifiers{.shift = OneIn(3), .ctrl = OneIn(10)};
        const Point point = AnyPoint();
        // With the button held, 0 and 1 move and 2 releases. Otherwise 0 and 1 move, 2 presses, 3
        // to 6 click, 7 to 9 drag, 10 clicks the right button and 11 double clicks if the editor
        // is idle. For 2, the exchange flips ButtonHeld in both cases, and its old value decides
        // between release and press.
        const int choice = Below(ButtonHeld ? 3 : 12);
        // One held move in five is thrown wide, often outside the map: (100, 50) becomes (-300,
        // -250).
        if (choice < 2)
            Map().MoveMouse(ButtonHeld && OneIn(5) ? Point{point.x * 3 - 600, point.y * 3 - 400} : point, modifiers);
        else if (choice == 2 && std::exchange(ButtonHeld, !ButtonHeld))
            Map().ReleaseMouse(point, modifiers);
        else if (choice == 2)
            Map().PressMouse(point, modifiers);
        else if (choice < 7)
            Map().Click(point, modifiers);
        else if (choice < 10)
            Map().Drag(point, AnyPoint(), modifiers);
        else if (choice == 10 || !Editor().IsIdle())
            Map().Click(point, modifiers, MouseButton::Right);
        else
            Map().DoubleClick(point);
    }

    // Every box is a chance for the window to be painted.
    Answer AnswerBox(const MessageBox& box)
    {
        EXPECT_THAT(box.text, testing::Not(testing::ContainsRegex("BUG!|Progam bug")));
        if (!Frame().Editor())
            return box.buttons == BoxButtons::Ok ? Answer::Ok : Answer::No;
        // A box may come up in the middle of a command, and the painting below then reads the
        // level as it stands, so its numbers must already be valid.
        ExpectValidNumbers(Editor());
        Editor().Invalidate();
        Driver::Settle();
        if (box.buttons == BoxButtons::Ok)
            return Answer::Ok;
        const bool wouldStopSaving = box.text.ends_with("return to the editor ?");
        // The question that would stop a save gets a Yes one time in six, other questions five
        // times in six.
        return OneIn(6) == wouldStopSaving ? Answer::Yes : Answer::No;
    }

    std::optional<std::filesystem::path> ChooseFile()
    {
        if (OneIn(5))
            return std::nullopt;
        ChoseFile = true;
        return AnyOf(std::array{"a.wad", "b.wad", "a.BAK", "A.WAD"});
    }

    void FillDialog(const Window& dialog)
    {
        for (int touches = Below(6); touches > 0 && dialog.IsOpen(); --touches) {
            const ControlId control = AnyOf(dialog.Controls());
            if (dialog.IsVisible(control) && dialog.IsEnabled(control))
                Touch(dialog, control);
        }
        if (dialog.IsOpen() && !OneIn(5))
            dialog.Press("Return");
        // Return may have been left out or refused; closing keeps the dialog from staying open.
        if (dialog.IsOpen())
            dialog.Close();
    }

    void Touch(const Window& dialog, ControlId control)
    {
        constexpr int Numbers[] = {-32767, -1, 0, 1, 2, 3, 8, 32, 64, 90, 200, 1000, 14000, 32767};
        if (dialog.IsEdit(control))
            dialog.Fill(control, std::to_string(AnyOf(Numbers)));
        else if (!dialog.IsList(control))
            dialog.Click(control);
        else if (dialog.LineCount(control) > 0 && OneIn(4))
            dialog.DoubleClickLine(control, Below(dialog.LineCount(control)));
        else if (dialog.LineCount(control) > 0)
            dialog.Choose(control, Below(dialog.LineCount(control)));
    }

    // Each test starts from the seed afresh, since it gets a fixture of its own.
    std::mt19937 Dice{static_cast<std::uint32_t>(Setting("VARLOW_RANDOM_SEED", 1))};
    bool ButtonHeld = false;
    bool ChoseFile = false;
    bool ChangesFilesUnderIt = false;
    std::vector<std::string> HostileWads;
};

TEST_F(RandomUser, CannotBreakAnEmptyLevel)
{
    Play([this] { CreateLevel(1); });
}

TEST_F(RandomUser, CannotBreakARealLevel)
{
    Play([this] { EditLevel(1); });
}

TEST_F(RandomUser, CannotBeStoppedByHostilePatchWadsNorByFilesChangedUnderIt)
{
    Play([this] { OpenHostileLevel(); });
}

} // namespace
} // namespace varlow::test
