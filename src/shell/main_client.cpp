#include "shell/main_client.h"

#include "resources/commands.h"
#include "shell/varlow_app.h"

namespace varlow {

TMainClient::TMainClient()
{
    HandleCommand(Cmd::OpenPatchWad, [this] { CmOpenPatchWad(); });
    HandleCommand(Cmd::SaveObject, [this] { CmSaveObject(); });
    HandleCommand(Cmd::BuildMainWad, [this] { CmBuildMainWad(); });
    HandleCommand(Cmd::GroupWads, [this] { CmGroupWads(); });
    HandleCommand(Cmd::InsertRawFile, [this] { CmInsertRawFile(); });
    HandleCommand(Cmd::ExtractObject, [this] { CmExtractObject(); });
    HandleCommand(Cmd::ListWadFiles, [this] { CmListWadFiles(); });
    HandleCommand(Cmd::ListMasterDirectory, [this] { CmListMasterDirectory(); });
    HandleCommand(Cmd::DumpEntry, [this] { CmDumpEntry(); });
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
