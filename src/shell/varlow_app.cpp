/*
 * Takes the application from its start to its end. InitInstance reads the options from the
 * arguments, then shows the about box and opens the WADs that the options name. The help commands
 * and F1 all go through ShowHelp, which notes in HelpUsed whether the viewer has to be told to
 * quit once CanClose gets a Yes.
 */
#include "shell/varlow_app.h"

#include "core/dialog_support.h"
#include "core/help_context.h"
#include "core/master_directory.h"
#include "core/options.h"
#include "core/shutdown.h"
#include "platform/message_box.h"
#include "platform/system.h"
#include "resources/commands.h"
#include "shell/about_dialog.h"
#include "shell/main_frame.h"

#include <cstdlib>

namespace varlow {
namespace {

constexpr std::string_view ApplicationName = "Varlow: Qel for Windows 5.24";
constexpr std::string_view HelpFileName = "varlow.hlp";

// The last resort for an exit that the program did not plan.
void AppExitHandler()
{
    ShutdownCleanup();
}

void OpenStartupWads()
{
    LoadMainWad(OptMainWad);
    for (const std::string& fileName : OptPatchWads)
        LoadPatchWad(fileName);
    DropUnusedWads();
}

} // namespace

VarlowApp::VarlowApp(std::vector<std::string> arguments) : Arguments(std::move(arguments))
{
    // Registered in the constructor, so that an std::exit in the middle of InitInstance also runs
    // the clean-up.
    std::atexit(AppExitHandler);

    HandleCommand(Cmd::HelpContents, [this] { CmHelpContents(); });
    HandleCommand(Cmd::HelpSearch, [this] { CmHelpSearch(); });
    HandleCommand(Cmd::HelpUsing, [this] { CmHelpUsing(); });
    HandleCommand(Cmd::HelpTutorial, [this] { CmHelpTutorial(); });
    HandleCommand(Cmd::HelpAbout, [this] { CmHelpAbout(); });
}

VarlowApp& VarlowApp::Instance()
{
    // Throws std::bad_cast if the running application is of another class.
    return dynamic_cast<VarlowApp&>(*Application());
}

std::unique_ptr<TFrameWindow> VarlowApp::InitMainWindow()
{
    return std::make_unique<TMainFrame>(ApplicationName);
}

void VarlowApp::InitInstance()
{
    TApplication::InitInstance();

    if (const std::filesystem::path program = ProgramFileName(); !program.empty())
        HelpFilePath = program.parent_path() / HelpFileName;
    // Created after HelpFilePath is set, so that the first F1 already finds the path.
    HelpHookHandle.emplace([this](const KeyEvent& event) { return KEYBOARDPROC(event); });

    // The options are read from here on, so the arguments have to be parsed first.
    ParseStartupOptions(Arguments);
    MainFrame().Enable3DControls(Opt3DControls);
    CmHelpAbout();
    if (OptQuieter)
        OptQuiet = true;
    if (OptReminder)
        ShowWelcomeReminder();
    OpenStartupWads();
}

bool VarlowApp::CanClose()
{
    // While a level is edited, closing only leads back to the main menu.
    if (MainFrame().Editor()) {
        MainFrame().EndEditor();
        return false;
    }
    const MessageBox question{"Quit Varlow", "Do you really want to quit Varlow ?", BoxIcon::Question,
                              BoxButtons::YesNo};
    if (ShowMessageBox(question) != Answer::Yes)
        return false;
    // Comes after the question, so that a No leaves the help window open.
    if (HelpUsed) {
        ShowHelp(HelpCommand::Quit);
        // ShowHelp has just set this from the viewer's answer to Quit, so it has to be cleared
        // afterwards.
        HelpUsed = false;
    }
    return true;
}

void VarlowApp::ShowHelp(HelpCommand command, HelpTopic topic)
{
    HelpUsed = Viewer.Show(HelpFilePath, command, static_cast<int>(topic));
}

// F1 is a hook and not an accelerator, so that it also works in every dialog and message box.
bool VarlowApp::KEYBOARDPROC(const KeyEvent& event)
{
    // The release of F1 is let through, so one tap asks for help once and not twice.
    if (event.key != Key::F1 || !event.isDown)
        return false;
    ShowHelp(HelpCommand::Context, HelpContextId);
    return true;
}

void VarlowApp::CmHelpContents()
{
    ShowHelp(HelpCommand::Index);
}

void VarlowApp::CmHelpSearch()
{
    ShowHelp(HelpCommand::PartialKey);
}

void VarlowApp::CmHelpUsing()
{
    ShowHelp(HelpCommand::HelpOnHelp);
}

void VarlowApp::CmHelpTutorial()
{
    ShowHelp(HelpCommand::Context, HelpTopic::Tutorial);
}

void VarlowApp::CmHelpAbout()
{
    // The object needs its name: a nameless one would be destroyed before the dialog opens.
    const HelpTopicScope topic(HelpTopic::About);
    VarlowAboutDlg(MainWindow()).Execute();
}

} // namespace varlow
