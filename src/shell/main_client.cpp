#include "shell/main_client.h"

#include "core/help_context.h"
#include "pictures/viewers.h"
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
    HandleCommand(Cmd::ViewSprites, [this] { CmViewSprites(); });
    HandleCommand(Cmd::ViewWallTextures, [this] { CmViewWallTextures(); });
    HandleCommand(Cmd::ViewFloorTextures, [this] { CmViewFloorTextures(); });
    HandleCommand(Cmd::Exit, [this] { CmExit(); });
    HandleCommand(Cmd::HelpMainMenu, [this] { CmHelpMainMenu(); });
}

void TMainClient::CmViewSprites()
{
    const HelpTopicScope topic(HelpTopic::ViewSprites);
    TViewSpriteDialog(this).Execute();
}

void TMainClient::CmViewWallTextures()
{
    const HelpTopicScope topic(HelpTopic::ViewWallTextures);
    TViewWallTextureDialog(this).Execute();
}

void TMainClient::CmViewFloorTextures()
{
    const HelpTopicScope topic(HelpTopic::ViewFloorTextures);
    TViewFloorTextureDialog(this).Execute();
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
