/*
 * Defines three list dialogs that offer no choice to confirm, only Close. The name Entries stands
 * for 102 in WadList, 101 in MasterList and 103 in EntryDump, so the controls are written with
 * their namespace; using directives for all three would make the name ambiguous.
 */
#include "resources/wad_browsing.h"

namespace varlow {

using namespace layout;

const DialogTemplate WadListTemplate{
    "List of opened wad files",
    Column{
        Row{
            Column{Label{"List of wad files"}, List{WadList::Files}.Wide(56).High(16).Stretch()}.Stretch(),
            Column{Label{"Entries of selected file"}, List{WadList::Entries}.Stretch(),
                   CheckBox{WadList::LevelsOnly, "Show levels only"}},
        }
            .Stretch(),
        Buttons{Close},
    }};

// The fixed pitch lets columns of text line up from row to row, as in the hexadecimal dump below.
const DialogTemplate MasterListTemplate{
    "Master directory", Column{List{MasterList::Entries}.FixedPitch().Wide(80).High(24).Stretch(), Buttons{Close}}};

const DialogTemplate EntryDumpTemplate{"Dump entry",
                                       Column{
                                           Row{Label{"Entries:"}, Combo{EntryDump::Entries}.Wide(16), Space{}},
                                           Label{"Hexadecimal dump:"},
                                           List{EntryDump::Dump}.FixedPitch().Wide(80).High(22).Stretch(),
                                           Buttons{Close},
                                       }};

} // namespace varlow
