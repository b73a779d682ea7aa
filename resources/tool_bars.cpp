/*
 * Lists the buttons of two tool bars as constant tables, each button pairing a command with its
 * picture. XPM images are C source, so including them makes the pictures available to the tables
 * by name. The tables are vectors filled during static initialisation, so the initialiser of a
 * static object in another file must not rely on them. The header's extern declarations also
 * matter here: without them a const at namespace scope would have internal linkage.
 */
#include "resources/tool_bars.h"

#include "resources/commands.h"
#include "resources/pictures/add_object.xpm"
#include "resources/pictures/build_main_wad.xpm"
#include "resources/pictures/copy_objects.xpm"
#include "resources/pictures/create_level.xpm"
#include "resources/pictures/decrease_grid.xpm"
#include "resources/pictures/delete_objects.xpm"
#include "resources/pictures/edit_level.xpm"
#include "resources/pictures/extract_object.xpm"
#include "resources/pictures/group_wads.xpm"
#include "resources/pictures/help_contents.xpm"
#include "resources/pictures/help_tutorial.xpm"
#include "resources/pictures/increase_grid.xpm"
#include "resources/pictures/insert_polygon.xpm"
#include "resources/pictures/insert_raw_file.xpm"
#include "resources/pictures/insert_rectangle.xpm"
#include "resources/pictures/linedefs_mode.xpm"
#include "resources/pictures/open_patch_wad.xpm"
#include "resources/pictures/redo.xpm"
#include "resources/pictures/save.xpm"
#include "resources/pictures/save_object.xpm"
#include "resources/pictures/sectors_mode.xpm"
#include "resources/pictures/show_grid.xpm"
#include "resources/pictures/show_info_bar.xpm"
#include "resources/pictures/show_info_windows.xpm"
#include "resources/pictures/show_tool_bar.xpm"
#include "resources/pictures/snap_to_grid.xpm"
#include "resources/pictures/things_mode.xpm"
#include "resources/pictures/undo.xpm"
#include "resources/pictures/vertices_mode.xpm"
#include "resources/pictures/zoom_in.xpm"
#include "resources/pictures/zoom_out.xpm"

namespace varlow {

// The outer braces of an entry make a group and the inner ones its buttons: five groups of two
// give ten buttons and four separators.
const ToolBarLayout MainToolBar{
    {{Cmd::OpenPatchWad, OpenPatchWadXpm}, {Cmd::SaveObject, SaveObjectXpm}},
    {{Cmd::EditLevel, EditLevelXpm}, {Cmd::CreateLevel, CreateLevelXpm}},
    {{Cmd::InsertRawFile, InsertRawFileXpm}, {Cmd::ExtractObject, ExtractObjectXpm}},
    {{Cmd::GroupWads, GroupWadsXpm}, {Cmd::BuildMainWad, BuildMainWadXpm}},
    {{Cmd::HelpTutorial, HelpTutorialXpm}, {Cmd::HelpContents, HelpContentsXpm}},
};

// Eight groups hold 23 buttons, with seven separators. A group of one, such as Save, still has
// both pairs of braces. The last group repeats that of the main bar, so a change to a help button
// has to be made in both tables.
const ToolBarLayout EditorToolBar{
    {{Cmd::Save, SaveXpm}},
    {{Cmd::ThingsMode, ThingsModeXpm},
     {Cmd::VerticesMode, VerticesModeXpm},
     {Cmd::LineDefsMode, LineDefsModeXpm},
     {Cmd::SectorsMode, SectorsModeXpm}},
    {{Cmd::InsertRectangle, InsertRectangleXpm}, {Cmd::InsertPolygon, InsertPolygonXpm}},
    {{Cmd::Undo, UndoXpm},
     {Cmd::Redo, RedoXpm},
     {Cmd::DeleteObjects, DeleteObjectsXpm},
     {Cmd::CopyObjects, CopyObjectsXpm},
     {Cmd::AddObject, AddObjectXpm}},
    {{Cmd::ZoomIn, ZoomInXpm}, {Cmd::ZoomOut, ZoomOutXpm}},
    {{Cmd::ShowInfoWindows, ShowInfoWindowsXpm},
     {Cmd::ShowToolBar, ShowToolBarXpm},
     {Cmd::ShowInfoBar, ShowInfoBarXpm}},
    {{Cmd::ShowGrid, ShowGridXpm},
     {Cmd::SnapToGrid, SnapToGridXpm},
     {Cmd::IncreaseGrid, IncreaseGridXpm},
     {Cmd::DecreaseGrid, DecreaseGridXpm}},
    {{Cmd::HelpTutorial, HelpTutorialXpm}, {Cmd::HelpContents, HelpContentsXpm}},
};

} // namespace varlow
