// The program's settings. They come from the defaults, then the configuration file, then the command line; the editor
// changes some while it runs, and none is ever written back.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace varlow {

extern bool OptDebug;
extern bool OptQuiet;
extern bool OptQuieter;
extern bool OptExpert;
extern std::string OptMainWad;
extern std::vector<std::string> OptPatchWads;
extern std::string OptConfigFile;
extern int OptInitialZoom;
extern bool OptAltThingColours;
extern bool OptInfoBar;
extern bool OptAdditiveSelBox;
extern int OptSplitFactor;
extern std::string OptDefaultWallTexture;
extern std::string OptDefaultLowerTexture;
extern std::string OptDefaultUpperTexture;
extern std::string OptDefaultFloorTexture;
extern std::string OptDefaultCeilingTexture;
extern int OptDefaultFloorHeight;
extern int OptDefaultCeilingHeight;
extern bool OptSelect0;
extern bool OptReminder;
extern bool Opt3DControls;
extern bool OptDrawLength;
extern int OptBuildPriority;
extern int OptMaxUndo;
extern int OptGridSize;
extern bool OptShowGrid;
extern bool OptSnapToGrid;

// Gives every option its default, which it also has when the program starts.
void ResetOptions();

// The arguments are those after the program's name. A request for help ends the program with exit code 1.
void ParseStartupOptions(std::span<const std::string> arguments);
// A bad line is fatal.
void ReadConfigFile(const std::string& fileName);
// A bad argument is reported and skipped.
void ParseCommandLine(std::span<const std::string> arguments);

} // namespace varlow
