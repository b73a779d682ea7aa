/*
 * Defines two dialogs that consist of fixed text and a Close button. None of their labels is given
 * a control number, so the wording is complete as it stands here. The long paragraphs carry their
 * line breaks in the strings, so a changed sentence has to be broken again by hand.
 */
#include "resources/startup_dialogs.h"

namespace varlow {

using namespace layout;

// clang-format off
const DialogTemplate WelcomeReminderTemplate{
    "Funny message",
    Column{
        Label{"Welcome to Varlow!  This is a poweful utility and, like all good tools, it\n"
              "comes with its user's manual.  Please use the contextual help system (F1)\n"
              "to discover all the features of this program.  If you are new to Varlow, the\n"
              "tutorial will show you how to build your first level."},
        Label{"If you are an experienced Varlow user and want to know what has changed since\n"
              "the last version, you should read the revision history in WhatsNew.TXT."},
        Label{"And if you have lots of suggestions for improvements, bug reports, or even\n"
              "complaints about this program, be sure to read README.TXT first.\n"
              "Hint: you can easily disable this message.  Read the docs carefully..."},
        Buttons{Close},
    }};

// The grid has two columns and takes its cells in reading order, an option and then its
// description: cells 0 and 1 are "-w" and its text, cells 2 and 3 "-d" and its text. The fifteen
// options thus make thirty cells, and one cell too few or too many would shift all that follow
// into the wrong column. Only the first pair carries the width and the stretch, so a row put
// before it should take them over.
const DialogTemplate CommandLineHelpTemplate{
    "Command line options of Varlow",
    Column{
        Label{"Usage:"},
        Label{"Varlow [-w <main_wad_file>] [-d] [-sb] [-c] [-q] [-qq] [-e] [-a] [-i] [-z <zoom>] [-3d] [-dl] [-bp]\n"
              "[-config <ini_file>] [-pw <pwad_file>] [-file <pwad_files>...]"},
        Rule{},
        Grid{2, {
            Label{"-w"}.Wide(8), Label{"Gives the name of the main wad file (also -main).  Default is DOOM.WAD"}.Stretch(),
            Label{"-d"}, Label{"Enter debug mode (also -debug)."},
            Label{"-c"}, Label{"Use the alternate Things color set (also -color2)."},
            Label{"-q"}, Label{"Suppresses some sounds (also -quiet)."},
            Label{"-qq"}, Label{"Suppresses all sounds (also -quieter)."},
            Label{"-e"}, Label{"Stops prompts for confirmation (also -expert)."},
            Label{"-a"}, Label{"To have an additive selection box (also -addselbox)."},
            Label{"-i"}, Label{"Show the info bar in the editors (also -infobar)."},
            Label{"-z"}, Label{"Set the initial zoom factor for the editors (also -zoom)."},
            Label{"-3d"}, Label{"Use 3D controls in dialog boxes (needs ctl3dv2.dll or ctl3d32.dll)"},
            Label{"-pw"}, Label{"To add one patch wad file to be loaded; may be repeated (also -pwad)."},
            Label{"-dl"}, Label{"To draw the moving LineDefs length (also -drawlength)"},
            Label{"-bp"}, Label{"Time-slice of nodes builder priority (also -buildpriority)"},
            Label{"-file"}, Label{"To add a list of patch wad files to be loaded."},
            Label{"-config"}, Label{"Gives the name of the config file."},
        }},
        Rule{},
        Label{"NOTE: Put a '+' instead of a '-' before boolean options to reverse their effect."},
        Buttons{Close},
    }};
// clang-format on

} // namespace varlow
