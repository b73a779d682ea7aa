/*
 * Maps a command to its hint through one constant table that is searched from front to back. Each
 * entry pairs a CommandId with a single string that may hold two texts, the long hint before a
 * line break and the tool tip after it. The string goes out whole, so whoever asks for it does the
 * splitting. Nothing is built or changed at run time: the lookup hands out views of string
 * literals, which stay valid for the whole run and need no freeing. A command that is absent from
 * the table yields an empty view, not an error.
 */
#include "resources/hints.h"

#include "resources/commands.h"

#include <algorithm>

namespace varlow {
namespace {

// The rows below fill the members by position, command first and text second, so a change of order
// here means changing each row.
struct Hint {
    // The search key. The lookup stops at the first row that matches, so a second row for the same
    // command would compile but never be found.
    CommandId command;
    // A view of a literal, so a row owns no memory and the table can be constexpr. Its length is
    // counted up to the terminating zero, which leaves a line break inside it as an ordinary
    // character.
    std::string_view text;
};

// Row order does not affect the lookup as long as a command has one row, so a new command can go
// next to its relatives. A text holds one line break at most. For Undo the part before it is "Undo
// last operation" and the part after it "Undo"; Exit has no break, so "Quits Varlow" is all long
// hint and there is no tool tip. Texts need not be unique: the four FreeTag commands share one, so
// a command cannot be recovered from its hint.
constexpr Hint Hints[] = {
    {Cmd::HelpContents, "Display help contents\nHelp index"},
    {Cmd::HelpUsing, "Display information about how to use help"},
    {Cmd::HelpSearch, "Search for a help topic by typing or selecting a keyword"},
    {Cmd::HelpTutorial, "Open the Varlow tutorial\nTutorial"},
    {Cmd::HelpMainMenu, "Help on the Varlow main menu"},
    {Cmd::HelpEditor, "Help on the Varlow level editor"},
    {Cmd::HelpKeyboard, "Help about using keyboard in the level editor"},
    {Cmd::HelpMouse, "Help about using the mouse in the level editor"},
    {Cmd::BuildMainWad, "Build a new main WAD file\nBuild main WAD"},
    {Cmd::SaveObject, "Save an object to a separate patch WAD file\nSave object"},
    {Cmd::GroupWads, "Group all patch WAD files in a file\nGroup PWADs"},
    {Cmd::ListMasterDirectory, "List the master directory\nMaster directory"},
    {Cmd::OpenPatchWad, "Open a new patch WAD file\nOpen PWAD"},
    {Cmd::InsertRawFile, "Insert a RAW file in a patch WAD file\nInsert RAW"},
    {Cmd::ExtractObject, "Save (extract) an object to a RAW file\nExtract object"},
    {Cmd::ListWadFiles, "Display all opended WAD files and their directory\nList WADs"},
    {Cmd::Exit, "Quits Varlow"},
    {Cmd::CreateLevel, "Creates and edit a new (empty) level\nCreate level"},
    {Cmd::EditLevel, "Edit a game level, saving results to a patch WAD file\nEdit level"},
    {Cmd::DumpEntry, "Dump a directory entry in hexdecimal\nDump entry"},
    {Cmd::ViewSprites, "Display the sprites\nView sprites"},
    {Cmd::ViewWallTextures, "Display the wall textures\nView wall textures"},
    {Cmd::ViewFloorTextures, "Display the Floor/Ceiling textures\nView floor/ceiling textures"},
    {Cmd::Save, "Save current level to a patch WAD file\nSave PWAD"},
    {Cmd::SaveAs, "Save current level as another episode and mission"},
    {Cmd::QuitEditor, "Exit level editor and return to main menu"},
    {Cmd::Undo, "Undo last operation\nUndo"},
    {Cmd::Redo, "Redo last operation\nRedo"},
    {Cmd::EditObjects, "Edit selected object(s)\nEdit object(s)"},
    {Cmd::AddObject, "Add an object\nAdd object"},
    {Cmd::CopyObjects, "Copy selected object(s)\nCopy object(s)"},
    {Cmd::DeleteObjects, "Delete selected object(s)\nDelete object(s)"},
    {Cmd::Preferences, "Set default textures, object type, ...\nPreferences"},
    {Cmd::FindChange, "Find or change an object (NOT YET IMPLEMENTED)"},
    {Cmd::RepeatFind, "Repeat the last find/change (NOT YET IMPLEMENTED)"},
    {Cmd::NextObject, "Go to next object"},
    {Cmd::PrevObject, "Go to previous object"},
    {Cmd::JumpToObject, "Go to a object given its number"},
    {Cmd::InsertRectangle, "Insert a rectangle\nInsert rectangle"},
    {Cmd::InsertPolygon, "Insert a polygon given its number of sides\nInsert polygon"},
    {Cmd::ThingsMode, "Switch to the 'things' editing mode\nThings mode"},
    {Cmd::LineDefsMode, "Switch to the 'LineDefs and SideDefs' editing mode\nLineDefs mode"},
    {Cmd::VerticesMode, "Switch to the 'Vertices' editing mode\nVertices mode"},
    {Cmd::SectorsMode, "Switch to the 'Sectors' editing mode\nSectors mode"},
    {Cmd::NextMode, "Switch to next editing mode"},
    {Cmd::PrevMode, "Switch to previous editing mode"},
    {Cmd::Preview3D, "3d preview of level (NOT YET IMPLEMENTED)"},
    {Cmd::Statistics, "Display statistics about the level objects"},
    {Cmd::CheckClosedSectors, "Check that all sectors are closed"},
    {Cmd::CheckCrossReferences, "Check all cross-references between Sectors and LideDefs"},
    {Cmd::CheckMissingTextures, "Check if all SidefDefs, Sectors have legal textures"},
    {Cmd::CheckTextureNames, "Check if textures names are legal"},
    {Cmd::AutoLayout, "Toggle automatic layout of information window(s)"},
    {Cmd::LayoutNow, "Layout information window(s) now"},
    {Cmd::ZoomIn, "Zoom in level map\nZoom in"},
    {Cmd::ZoomOut, "Zoom out level map\nZoom out"},
    {Cmd::IncreaseGrid, "Multiply the grid scale by 2\nIncrease scale"},
    {Cmd::DecreaseGrid, "Divide the grid scale by 2\nDecrease scale"},
    {Cmd::SnapToGrid, "Toggle grid snapping\nSnap on/off"},
    {Cmd::CenterMap, "Center the map to fit the window area\nCenter map"},
    {Cmd::ShowGrid, "Hide/show grid\nHide/show grid"},
    {Cmd::ShowInfoWindows, "Hide/show information windows\nHide/show info windows"},
    {Cmd::ShowToolBar, "Hide/show tool bar\nHide/show tool bar"},
    {Cmd::ShowInfoBar, "Hide/show information (status) bar\nHide/show info bar"},
    {Cmd::SlowScroll, "Toggle fast/slow scrolling of map\nFast/slow scroll"},
    {Cmd::LayoutRowDownLeft, "Layout information windows horizontaly, lower left of editor"},
    {Cmd::LayoutRowDownRight, "Layout information windows horizontaly, lower right of editor"},
    {Cmd::LayoutRowUpLeft, "Layout information windows horizontaly, upper left of editor"},
    {Cmd::LayoutRowUpRight, "Layout information windows horizontaly, upper right of editor"},
    {Cmd::LayoutColumnDownLeft, "Layout information windows verticaly, lower left of editor"},
    {Cmd::LayoutColumnDownRight, "Layout information windows verticaly, lower right of editor"},
    {Cmd::LayoutColumnUpLeft, "Layout information windows verticaly, upper left of editor"},
    {Cmd::LayoutColumnUpRight, "Layout information windows verticaly, uppper right of editor"},
    {Cmd::ThingsFreeTag, "Look for the first free tag number"},
    {Cmd::RotateThings, "Rotate and scale selected things"},
    {Cmd::LineDefsFreeTag, "Look for the first free tag number"},
    {Cmd::RotateLineDefs, "Rotate and scale the selected LineDef(s)"},
    {Cmd::SplitLineDef, "Split a LineDef by adding a new Vertex in the middle"},
    {Cmd::SplitSectorAtLineDefs, "Split the selected LineDef(s) and add Sectors"},
    {Cmd::SwapSideDefs, "Swap the two SideDefs of the selected LineDef(s)"},
    {Cmd::FlipLineDef, "Flip the selected LineDef(s)"},
    {Cmd::JoinSectors, "Delete the selected LineDef(s) and join the separated sectors"},
    {Cmd::AlignY, "Align the Y offset of the selected LineDef(s) textures"},
    {Cmd::AlignXFirstCheck, "X Align first SideDefs with same texture name (initial offset = 0)"},
    {Cmd::AlignXFirstCheckOffset, "X Align first SideDefs with same texture name and ask initial offset"},
    {Cmd::AlignXFirst, "X Align first SideDefs (initial offset = 0)"},
    {Cmd::AlignXFirstOffset, "X Align first SideDefs and ask initial offset"},
    {Cmd::AlignXSecondCheck, "X Align second SideDefs with same texture name (initial offset = 0)"},
    {Cmd::AlignXSecondCheckOffset, "X Align second SideDefs with same texture name and ask initial offset"},
    {Cmd::AlignXSecond, "X Align second SideDefs (initial offset = 0)"},
    {Cmd::AlignXSecondOffset, "X Align second SideDefs and ask initial offset"},
    {Cmd::VerticesFreeTag, "Look for the first free tag number"},
    {Cmd::RotateVertices, "Rotate and scale the selected vertices"},
    {Cmd::JoinLineDefs, "Delete a vertex and join the two LineDefs"},
    {Cmd::MergeVertices, "Merge the selected Vertices into one"},
    {Cmd::SplitSectorAtVertices, "Add a LineDef between the two selected Vertices and split the Sector"},
    {Cmd::SectorsFreeTag, "Look for the first free tag number"},
    {Cmd::RotateSectors, "Rotate and scale the selected Sector(s)"},
    {Cmd::MakeDoor, "Set the 'door' attributes for the selected Sector(s)"},
    {Cmd::MakeLift, "Set the 'lift' attributes for the selected Sector(s)"},
    {Cmd::DistributeFloors, "Distributes the selected Sector(s) floor heights (stairs)"},
    {Cmd::DistributeCeilings, "Distributes the selected Sector(s) ceiling heights (stairs)"},
    {Cmd::HelpAbout, "About the Varlow application\nAbout"},
};

} // namespace

// Costs one pass over the table at worst and alters no state, so calls may repeat or come in any
// order. The view covers a whole literal; code that cuts it at the line break gets a first part
// with no zero after it, and must carry the length along or copy that part.
std::string_view HintText(CommandId command)
{
    // The projection &Hint::command makes find compare that member alone, so no Hint has to be
    // made up for the search. Because Hints is an array, the result is a plain pointer, either to
    // the matching row or one past the last.
    const Hint* hint = std::ranges::find(Hints, command, &Hint::command);
    // The end test must come before the arrow, since the pointer past the last row refers to no
    // Hint. Both branches become a string_view, and the empty literal gives one of length 0.
    return hint == std::end(Hints) ? "" : hint->text;
}

} // namespace varlow
