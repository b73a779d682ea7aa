/*
 * Holds the level editor's menu bar, the menus and popups that go with each editing mode, and the
 * table of its keys. Small menus are put together into larger ones, and as the objects of a file
 * are initialised from top to bottom, a menu has to stand above those that contain it. Menus and
 * keys meet only in the command numbers. The key shown behind the tab in a menu text is plain
 * text, so a change of key has to be made there and in EditorAccelerators.
 */
#include "resources/editor_menu.h"

#include "resources/commands.h"

namespace varlow {
namespace {

// An item without command or text. It stands first because the menus below copy it while they are
// being built; above it they would copy an object that is not yet initialised.
const MenuItem Separator;

// Three choices with two answers each make the eight items: first or second SideDef, with or
// without the check, with or without the offset. A double && shows one &, since a single one marks
// the shortcut letter. The menu order runs along each source line, then on to the next.
const Menu AlignXMenu{
    {Cmd::AlignXFirstCheck, "SD1, Check"},  {Cmd::AlignXFirstCheckOffset, "SD1, Check && Offset"},
    {Cmd::AlignXFirst, "SD1, No Check"},    {Cmd::AlignXFirstOffset, "SD1, No Check && Offset"},
    {Cmd::AlignXSecondCheck, "SD2, Check"}, {Cmd::AlignXSecondCheckOffset, "SD2, Check && Offset"},
    {Cmd::AlignXSecond, "SD2, No Check"},   {Cmd::AlignXSecondOffset, "SD2, No Check && Offset"},
};

// The commands of InsertObjectMenu without its shortcut letters, for use inside the popups.
const Menu ShapesPopup{
    {Cmd::InsertRectangle, "Rectangle..."},
    {Cmd::InsertPolygon, "Polygon (N sides)..."},
};

// Holds the same commands as ModesMenu, but names no keys and no shortcut letters. A new mode
// belongs in both, and needs a ModeMenus of its own.
const Menu ModesPopup{
    {Cmd::ThingsMode, "Things"},
    {Cmd::VerticesMode, "Vertices"},
    {Cmd::LineDefsMode, "LineDefs / SideDefs"},
    {Cmd::SectorsMode, "Sectors"},
    Separator,
    {Cmd::NextMode, "Next mode"},
    {Cmd::PrevMode, "Previous mode"},
    {Cmd::Preview3D, "3D Preview"},
};

// Puts a mode's own operations between a head and a tail that are the same in all modes. The three
// texts differ only in the name of the object; their commands are the general ones, which act on
// whatever the mode edits. The head has four entries and the tail three, so the two operations for
// Things give a popup of nine entries, and the nine for LineDefs one of sixteen.
Menu ObjectPopup(std::string_view edit, std::string_view copy, std::string_view add, const Menu& operations)
{
    Menu popup{{Cmd::EditObjects, edit}, {Cmd::CopyObjects, copy}, {Cmd::AddObject, add}, Separator};
    popup.insert(popup.end(), operations.begin(), operations.end());
    popup.insert(popup.end(), {Separator, {"Standard object", ShapesPopup}, {"Modes", ModesPopup}});
    return popup;
}

const Menu FileMenu{
    {Cmd::Save, "Save...\tF2"},
    {Cmd::SaveAs, "Save as...\tF3"},
    {Cmd::QuitEditor, "Quit editor\tAlt-X"},
};

// Written two items to a line, but the order in the menu is the reading order: the two find
// commands, a separator, next and previous, a separator, and the jump.
const Menu SearchMenu{
    {Cmd::FindChange, "Find/Change..."},         {Cmd::RepeatFind, "Repeat last find"},   Separator,
    {Cmd::NextObject, "Next object\tN"},         {Cmd::PrevObject, "Previous object\tP"}, Separator,
    {Cmd::JumpToObject, "Jump to object...\tJ"},
};

const Menu ModesMenu{
    {Cmd::ThingsMode, "&Things\tT"},
    {Cmd::VerticesMode, "&Vertices\tV"},
    {Cmd::LineDefsMode, "&LineDefs / SideDefs\tL"},
    {Cmd::SectorsMode, "&Sectors\tS"},
    Separator,
    {Cmd::NextMode, "&Next mode\tTab"},
    {Cmd::PrevMode, "&Previous mode\tShift-Tab"},
    {Cmd::Preview3D, "&3D Preview"},
};

// The first eight are all combinations of horizontal or vertical, down or up, and left or right.
const Menu LayoutMenu{
    {Cmd::LayoutRowDownLeft, "Horizontal, down left"},
    {Cmd::LayoutRowDownRight, "Horizontal, down right"},
    {Cmd::LayoutRowUpLeft, "Horizontal, up left"},
    {Cmd::LayoutRowUpRight, "Horizontal, up right"},
    {Cmd::LayoutColumnDownLeft, "Vertical, down left"},
    {Cmd::LayoutColumnDownRight, "Vertical, down right"},
    {Cmd::LayoutColumnUpLeft, "Vertical, up left"},
    {Cmd::LayoutColumnUpRight, "Vertical, up right"},
    Separator,
    {Cmd::LayoutNow, "&Layout now!"},
    {Cmd::AutoLayout, "&Automatic layout"},
};

// Contains LayoutMenu as its last item and so must stay below it.
const Menu WindowMenu{
    {Cmd::CenterMap, "&Center map\tF6"},
    {Cmd::ZoomIn, "Zoom &in\t+"},
    {Cmd::ZoomOut, "Zoom &out\t-"},
    {Cmd::SlowScroll, "&Slow scroll\tSPACE"},
    Separator,
    {Cmd::SnapToGrid, "Snap t&o grid\tShift-H"},
    {Cmd::ShowGrid, "Show &grid\tH"},
    {Cmd::IncreaseGrid, "I&ncrease grid scale\tG"},
    {Cmd::DecreaseGrid, "&Decrease grid scale\tShift-G"},
    Separator,
    {Cmd::ShowInfoWindows, "Show info &windows\tAlt-F7"},
    {Cmd::ShowToolBar, "Show &tool bar\tAlt-F8"},
    {Cmd::ShowInfoBar, "Show info &bar\tAlt-F9"},
    {"Info windows &layout", LayoutMenu},
};

const Menu HelpMenu{
    {Cmd::HelpContents, "&Contents\tF1"},
    {Cmd::HelpSearch, "&Search for help on..."},
    {Cmd::HelpUsing, "&Using help"},
    {Cmd::HelpKeyboard, "&Keyboard"},
    {Cmd::HelpMouse, "&Mouse"},
    Separator,
    {Cmd::HelpEditor, "&Level editor"},
    {Cmd::HelpTutorial, "&Tutorial"},
    Separator,
    {Cmd::HelpAbout, "&About Varlow..."},
};

// The members not named in these constants stay false. A combination such as Shift with Alt needs
// a constant of its own, as an accelerator takes one Modifiers value.
constexpr Modifiers Shift{.shift = true};
constexpr Modifiers Ctrl{.ctrl = true};
constexpr Modifiers Alt{.alt = true};
constexpr Modifiers ShiftAlt{.shift = true, .alt = true};

// Leaves the character of the accelerator at its default, just as OnCharacter leaves key and
// modifiers at theirs. An entry is thus recognised either by its key or by its character.
constexpr Accelerator OnKey(CommandId command, Key key, Modifiers modifiers = {})
{
    return {.command = command, .key = key, .modifiers = modifiers};
}

// The capital names the key on the keyboard, not a typed capital. Shift has to be asked for
// separately: 'G' alone makes the grid larger, and 'G' with Shift makes it smaller.
constexpr Accelerator OnLetter(CommandId command, char letter, Modifiers modifiers = {})
{
    return OnKey(command, LetterKey(letter), modifiers);
}

// For signs whose key depends on the keyboard layout. '>' or '#' may need Shift on one keyboard
// and not on another, so the entry names the sign and no modifiers.
constexpr Accelerator OnCharacter(CommandId command, char character)
{
    return {.command = command, .character = character};
}

} // namespace

// This menu and CheckMenu stand outside the unnamed namespace, so that other files can use them as
// well. Both are also part of EditorMenu and have to be defined before it.
const Menu InsertObjectMenu{
    {Cmd::InsertRectangle, "&Rectangle..."},
    {Cmd::InsertPolygon, "&Polygon (N sides)..."},
};

// The keys run from Ctrl-F5 to Ctrl-F9 in the order of the items, and the key table lists them in
// the same order.
const Menu CheckMenu{
    {Cmd::Statistics, "&Display statistics...\tCtrl-F5"},
    {Cmd::CheckClosedSectors, "Check all &sectors are closed\tCtrl-F6"},
    {Cmd::CheckCrossReferences, "Check &cross-references\tCtrl-F7"},
    {Cmd::CheckMissingTextures, "Check &missing textures\tCtrl-F8"},
    {Cmd::CheckTextureNames, "Check &textures names\tCtrl-F9"},
};

// The part of the menu bar that is the same in each mode. The menu with the operations of the
// current mode is not in it; that one comes from the ModeMenus below.
const Menu EditorMenu{
    {"&File", FileMenu},
    {"&Edit",
     Menu{
         {Cmd::Undo, "Undo\tAlt-BkSp"},
         {Cmd::Redo, "Redo\tShift-Alt-BkSp"},
         Separator,
         {Cmd::EditObjects, "Edit object(s)...\tEnter"},
         {Cmd::CopyObjects, "Copy object(s)\tCtrl-C"},
         {Cmd::AddObject, "Add object\tInsert"},
         {"&Insert standard object", InsertObjectMenu},
         {Cmd::DeleteObjects, "Delete object(s)\tDelete"},
         Separator,
         {Cmd::Preferences, "Preferences...\tF5"},
     }},
    {"&Search", SearchMenu},
    {"M&isc", Menu{{Cmd::MiscItem, "Item"}}},
    {"&Modes", ModesMenu},
    {"&Check", CheckMenu},
    {"&Window", WindowMenu},
    {"&Help", HelpMenu},
};

// Each ModeMenus pairs a menu with a title and the popup for the same mode. Both offer the same
// operations, the popup often in shorter words, so an operation that is added or removed has to be
// changed in both lists. The command for a free tag number is a different one in each mode,
// although its text is the same.
const ModeMenus ThingsMenus{
    {"&Things",
     Menu{
         {Cmd::ThingsFreeTag, "Free tag number..."},
         {Cmd::RotateThings, "Rotate and scale..."},
     }},
    ObjectPopup("Edit Thing(s)...", "Copy Thing(s)", "Add Thing",
                {
                    {Cmd::ThingsFreeTag, "Find free tag..."},
                    {Cmd::RotateThings, "Rotate and scale..."},
                }),
};

// AlignXMenu goes into both the menu and the popup, so a change to it shows in both. Splitting a
// Sector has a command of its own here, SplitSectorAtLineDefs, which is not the one that Vertices
// mode uses.
const ModeMenus LineDefsMenus{
    {"&LineDefs",
     Menu{
         {Cmd::LineDefsFreeTag, "Free tag number..."},
         {Cmd::RotateLineDefs, "Rotate and scale..."},
         {Cmd::SplitLineDef, "Split LineDef (add new Vertex)"},
         {Cmd::SplitSectorAtLineDefs, "Split LineDefs and Sectors"},
         {Cmd::JoinSectors, "Delete LineDefs and join Sectors"},
         {Cmd::FlipLineDef, "Flip LineDef"},
         {Cmd::SwapSideDefs, "Swap SideDefs"},
         {Cmd::AlignY, "Align textures (Y offset)"},
         {"Align textures (X offset)", AlignXMenu},
     }},
    ObjectPopup("Edit LineDef(s)...", "Copy LineDef(s)", "Add LineDef",
                {
                    {Cmd::LineDefsFreeTag, "Find free tag..."},
                    {Cmd::RotateLineDefs, "Rotate and scale..."},
                    {Cmd::SplitLineDef, "Split (add Vertex)"},
                    {Cmd::SplitSectorAtLineDefs, "Split (Sectors)"},
                    {Cmd::JoinSectors, "Delete (join Sectors)"},
                    {Cmd::FlipLineDef, "Flip LineDef"},
                    {Cmd::SwapSideDefs, "Swap SideDefs"},
                    {Cmd::AlignY, "Align text. (Y)"},
                    {"Align text. (X)", AlignXMenu},
                }),
};

// The two joining commands are easy to confuse: JoinLineDefs removes a Vertex and belongs here,
// while JoinSectors removes LineDefs and belongs to LineDefs mode.
const ModeMenus VerticesMenus{
    {"&Vertices",
     Menu{
         {Cmd::VerticesFreeTag, "Free tag number..."},
         {Cmd::RotateVertices, "Rotate and scale..."},
         {Cmd::JoinLineDefs, "Delete Vertex and join LineDefs"},
         {Cmd::MergeVertices, "Merge several Vertices into one"},
         {Cmd::SplitSectorAtVertices, "Add a LineDef and split Sector"},
     }},
    ObjectPopup("Edit Vertex(ices)...", "Copy Vertex(ices)", "Add Vertex",
                {
                    {Cmd::VerticesFreeTag, "Find free tag..."},
                    {Cmd::RotateVertices, "Rotate and scale..."},
                    {Cmd::JoinLineDefs, "Delete (join LineDefs)"},
                    {Cmd::MergeVertices, "Merge"},
                    {Cmd::SplitSectorAtVertices, "Split Sector"},
                }),
};

// The shortcut letter is the t, because S already belongs to Search in the menu bar.
const ModeMenus SectorsMenus{
    {"Sec&tors",
     Menu{
         {Cmd::SectorsFreeTag, "Free tag number..."},
         {Cmd::RotateSectors, "Rotate and scale..."},
         {Cmd::MakeDoor, "Make door from Sector"},
         {Cmd::MakeLift, "Make lift from Sector"},
         {Cmd::DistributeFloors, "Distributes Sector floor heights..."},
         {Cmd::DistributeCeilings, "Distributes Sector ceiling heights..."},
     }},
    ObjectPopup("Edit Sector(s)...", "Copy Sector(s)", "Add Sector",
                {
                    {Cmd::SectorsFreeTag, "Find free tag..."},
                    {Cmd::RotateSectors, "Rotate and scale..."},
                    {Cmd::MakeDoor, "Make door"},
                    {Cmd::MakeLift, "Make lift"},
                    {Cmd::DistributeFloors, "Distrib. floor H..."},
                    {Cmd::DistributeCeilings, "Distrib. ceiling H..."},
                }),
};

// Written out instead of made by ObjectPopup. That function ends its head and begins its tail with
// a separator, so without operations in between there would be two in a row.
const Menu EmptyMapPopup{
    {Cmd::EditObjects, "Edit Object(s)..."}, {Cmd::CopyObjects, "Copy Object(s)"},
    {Cmd::AddObject, "Add Object"},          Separator,
    {"Standard Object", ShapesPopup},        {"Edit mode", ModesPopup},
};

// A command may have several entries: J, '#' and '=' all jump to an object, and both Alt-X and Q
// quit. A key may also occur several times, if its modifiers differ: F6 centres the map, with Ctrl
// it checks for closed Sectors, and with Alt it switches the grid. No combination of key and
// modifiers stands here twice, and a new entry should keep it so, or one key would ask for two
// commands.
const std::vector<Accelerator> EditorAccelerators{
    OnKey(Cmd::Save, Key::F2),
    OnKey(Cmd::SaveAs, Key::F3),
    OnLetter(Cmd::QuitEditor, 'X', Alt),
    OnLetter(Cmd::QuitEditor, 'Q'),

    OnKey(Cmd::Undo, Key::Backspace, Alt),
    OnKey(Cmd::Redo, Key::Backspace, ShiftAlt),
    OnKey(Cmd::EditObjects, Key::Enter),
    OnKey(Cmd::AddObject, Key::Insert),
    OnKey(Cmd::AddObject, Key::Insert, Shift),
    OnLetter(Cmd::CopyObjects, 'C', Ctrl),
    OnLetter(Cmd::CopyObjects, 'O'),
    OnKey(Cmd::DeleteObjects, Key::Delete),
    OnKey(Cmd::Preferences, Key::F5),

    OnLetter(Cmd::NextObject, 'N'),
    OnCharacter(Cmd::NextObject, '>'),
    OnLetter(Cmd::PrevObject, 'P'),
    OnCharacter(Cmd::PrevObject, '<'),
    OnLetter(Cmd::JumpToObject, 'J'),
    OnCharacter(Cmd::JumpToObject, '#'),
    OnCharacter(Cmd::JumpToObject, '='),

    OnKey(Cmd::PopupMiscMenu, Key::F8),
    OnKey(Cmd::PopupInsertMenu, Key::F9),
    OnKey(Cmd::PopupCheckMenu, Key::F10),

    OnLetter(Cmd::ThingsMode, 'T'),
    OnLetter(Cmd::LineDefsMode, 'L'),
    OnLetter(Cmd::VerticesMode, 'V'),
    OnLetter(Cmd::SectorsMode, 'S'),
    OnKey(Cmd::NextMode, Key::Tab),
    OnKey(Cmd::PrevMode, Key::Tab, Shift),

    OnKey(Cmd::Statistics, Key::F5, Ctrl),
    OnKey(Cmd::CheckClosedSectors, Key::F6, Ctrl),
    OnKey(Cmd::CheckCrossReferences, Key::F7, Ctrl),
    OnKey(Cmd::CheckMissingTextures, Key::F8, Ctrl),
    OnKey(Cmd::CheckTextureNames, Key::F9, Ctrl),

    OnKey(Cmd::CenterMap, Key::F6),
    OnKey(Cmd::SlowScroll, Key::Space),
    OnLetter(Cmd::SnapToGrid, 'H', Shift),
    OnLetter(Cmd::ShowGrid, 'H'),
    OnKey(Cmd::ShowGrid, Key::F6, Alt),
    OnLetter(Cmd::IncreaseGrid, 'G'),
    OnLetter(Cmd::DecreaseGrid, 'G', Shift),
    OnKey(Cmd::ShowInfoWindows, Key::F7, Alt),
    OnKey(Cmd::ShowToolBar, Key::F8, Alt),
    OnKey(Cmd::ShowInfoBar, Key::F9, Alt),
    OnLetter(Cmd::ShowInfoBar, 'I'),
};

} // namespace varlow
