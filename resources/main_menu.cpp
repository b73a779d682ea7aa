#include "resources/main_menu.h"

#include "resources/commands.h"

namespace varlow {

// clang-format off
const Menu MainMenu{
    {"&File", {
        {Cmd::OpenPatchWad, "&Open .WAD file...\tR"},
        {Cmd::SaveObject, "&Save object...\tS"},
        {},
        {Cmd::BuildMainWad, "&Build new main\tB"},
        {Cmd::GroupWads, "&Group .WAD files\tG"},
        {},
        {Cmd::InsertRawFile, "&Insert raw file...\tI"},
        {Cmd::ExtractObject, "&Extract object...\tX"},
        {},
        {Cmd::ListMasterDirectory, "List &master directory...\tM"},
        {Cmd::ListWadFiles, "List &opened .WAD files...\tW"},
        {},
        {Cmd::Exit, "E&xit\tQ"}}},
    {"&Editor", {
        {Cmd::EditLevel, "&Edit level...\tE"},
        {Cmd::CreateLevel, "&Create level...\tC"},
        {},
        {Cmd::DumpEntry, "&Dump entry...\tD"},
        {Cmd::ViewSprites, "View &Sprites...\tV"},
        {Cmd::ViewWallTextures, "View &Wall textures..."},
        {Cmd::ViewFloorTextures, "View &Floor/Ceiling textures..."}}},
    {"&Help", {
        {Cmd::HelpContents, "&Contents\tF1"},
        {Cmd::HelpSearch, "&Search help on..."},
        {Cmd::HelpUsing, "&Using help"},
        {},
        {Cmd::HelpMainMenu, "&Main menu"},
        {Cmd::HelpTutorial, "&Tutorial"},
        {},
        {Cmd::HelpAbout, "&About Varlow"}}},
};
// clang-format on

const std::vector<Accelerator> MainAccelerators{
    {.command = Cmd::Exit, .character = 'q'},
    {.command = Cmd::Exit, .character = 'x', .modifiers = {.alt = true}},
    {.command = Cmd::EditLevel, .character = 'e'},
    {.command = Cmd::CreateLevel, .character = 'c'},
    {.command = Cmd::OpenPatchWad, .character = 'r'},
    {.command = Cmd::InsertRawFile, .character = 'i'},
    {.command = Cmd::ExtractObject, .character = 'x'},
    {.command = Cmd::ListWadFiles, .character = 'w'},
    {.command = Cmd::GroupWads, .character = 'g'},
    {.command = Cmd::ViewSprites, .character = 'v'},
    {.command = Cmd::DumpEntry, .key = Key::Keypad4},
    {.command = Cmd::BuildMainWad, .character = 'b'},
    {.command = Cmd::ListMasterDirectory, .key = Key::KeypadMinus},
    {.command = Cmd::SaveObject, .character = 's'},
};

} // namespace varlow
