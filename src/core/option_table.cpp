/*
 * Holds the option variables and the table that ties each one to its names, its kind, its default
 * and its status texts. The rows store the variables' addresses, so code that finds an option by
 * name can set it without knowing which one it is. ResetOptions walks the same table to put the
 * defaults in, and a constant object at the end calls it while static objects are being
 * constructed. A new option needs both a variable and a row.
 */
#include "core/option_table.h"

#include "core/options.h"

namespace varlow {

bool OptDebug;
bool OptQuiet;
bool OptQuieter;
bool OptExpert;
std::string OptMainWad;
std::vector<std::string> OptPatchWads;
std::string OptConfigFile;
int OptInitialZoom;
bool OptAltThingColours;
bool OptInfoBar;
bool OptAdditiveSelBox;
int OptSplitFactor;
std::string OptDefaultWallTexture;
std::string OptDefaultLowerTexture;
std::string OptDefaultUpperTexture;
std::string OptDefaultFloorTexture;
std::string OptDefaultCeilingTexture;
int OptDefaultFloorHeight;
int OptDefaultCeilingHeight;
bool OptSelect0;
bool OptReminder;
bool Opt3DControls;
bool OptDrawLength;
int OptBuildPriority;
int OptMaxUndo;
int OptGridSize;
bool OptShowGrid;
bool OptSnapToGrid;

namespace {

// Lookups ignore case and take the first row that matches, so names must differ in more than case.
// An empty status text leaves the status alone: 3dcontrols, for instance, reports only being
// switched off. The rows file and pwad fill the same list, the first with several texts at a time
// and the second with one.
constexpr OptionEntry Rows[] = {
    {"d", "debug", BooleanOption{&OptDebug, false}, "Debug mode ON", "Debug mode OFF"},
    {"q", "quiet", BooleanOption{&OptQuiet, false}, "Quiet mode ON", "Quiet mode OFF"},
    {"qq", "quieter", BooleanOption{&OptQuieter, false}, "Quieter mode ON", "Quieter mode OFF"},
    {"e", "expert", BooleanOption{&OptExpert, false}, "Expert mode ON", "Expert mode OFF"},
    {"w", "main", StringOption{&OptMainWad, "DOOM.WAD"}, "Main WAD file"},
    {"", "file", ListOption{&OptPatchWads}, "Patch WAD file"},
    {"pw", "pwad", AppendOption{&OptPatchWads}, "Patch WAD file"},
    {"", "config", StringOption{&OptConfigFile, "VARLOW.INI"}, "Config file"},
    {"z", "zoom", IntegerOption{&OptInitialZoom, 8}, "Initial zoom factor"},
    {"c", "color2", BooleanOption{&OptAltThingColours, false}, "Alternate Things color set", "Normal Things color set"},
    {"i", "infobar", BooleanOption{&OptInfoBar, true}, "Info bar shown", "Info bar hidden"},
    {"a", "addselbox", BooleanOption{&OptAdditiveSelBox, false}, "Additive selection box",
     "Select objects in box only"},
    {"sf", "splitfactor", IntegerOption{&OptSplitFactor, 8}, "Split factor"},
    {"", "walltexture", StringOption{&OptDefaultWallTexture, "GRAY4"}, "Default wall texture"},
    {"", "lowertexture", StringOption{&OptDefaultLowerTexture, "GRAY1"}, "Default lower wall texture"},
    {"", "uppertexture", StringOption{&OptDefaultUpperTexture, "ICKWALL2"}, "Default upper wall texture"},
    {"", "floortexture", StringOption{&OptDefaultFloorTexture, "FLOOR0_3"}, "Default floor texture"},
    {"", "ceiltexture", StringOption{&OptDefaultCeilingTexture, "FLAT18"}, "Default ceiling texture"},
    {"", "floorheight", IntegerOption{&OptDefaultFloorHeight, 0}, "Default floor height"},
    {"", "ceilheight", IntegerOption{&OptDefaultCeilingHeight, 128}, "Default ceiling height"},
    {"s0", "select0", BooleanOption{&OptSelect0, true}, "Select 0 by default", "No default selection"},
    {"", "reminder1", BooleanOption{&OptReminder, true}},
    {"3d", "3dcontrols", BooleanOption{&Opt3DControls, true}, "", "3DControls disabled"},
    {"dl", "drawlength", BooleanOption{&OptDrawLength, false}, "LineDefs length enabled"},
    {"bp", "buildpriority", IntegerOption{&OptBuildPriority, 0}, "Nodes builder priority"},
    {"mu", "maxundo", IntegerOption{&OptMaxUndo, 5}, "Maximum UNDO levels"},
    {"gs", "gridsize", IntegerOption{&OptGridSize, 8}},
    {"sg", "showgrid", BooleanOption{&OptShowGrid, false}},
    {"ng", "snaptogrid", BooleanOption{&OptSnapToGrid, false}},
};

} // namespace

// constinit makes the table ready before any constructor runs, so ResetOptions can use it during
// start-up.
constinit const std::span<const OptionEntry> OptionTable = Rows;

void ResetOptions()
{
    const auto reset = [](const auto& kind) {
        // The list kinds have no `initial`, and start empty.
        if constexpr (requires { kind.initial; })
            *kind.variable = kind.initial;
        else
            kind.variable->clear();
    };
    for (const OptionEntry& option : OptionTable)
        std::visit(reset, option.kind);
}

namespace {

// Must stay below the variables: objects of one file are constructed in order, and the strings and
// lists have to exist before they are assigned.
const struct DefaultsAtStart {
    DefaultsAtStart() { ResetOptions(); }
} Defaults;

} // namespace

} // namespace varlow
