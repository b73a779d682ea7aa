#include "shell/main_client.h"

#include "resources/commands.h"
#include "shell/varlow_app.h"

namespace varlow {

TMainClient::TMainClient()
{
    HandleCommand(Cmd::Exit, [this] { CmExit(); });
    HandleCommand(Cmd::HelpMainMenu, [this] { CmHelpMainMenu(); });
}

void TMainClient::CmExit()
{
    MainWindow()->PostCloseRequest();
}

void TMainClient::CmHelpMainMenu()
{
    VarlowApp::Instance().ShowHelp(HelpCommand::Context, HelpTopic::MainMenu);
}

} // namespace varlow
