/*
 * Connects menu commands with methods and carries out those that edit a level, view pictures, exit
 * or show help. The constructor registers the handlers. The two editing commands share one path,
 * which asks for a level and hands its name to the main frame. The frame then puts an editor in
 * this window's place, so that path ends with the hand-over.
 */
#include "shell/main_client.h"

#include "core/help_context.h"
#include "dialogs/episode_mission_dialog.h"
#include "pictures/viewers.h"
#include "resources/commands.h"
#include "shell/main_frame.h"
#include "shell/varlow_app.h"

namespace varlow {
namespace {

std::optional<std::string> ChooseLevel(TWindow* parent)
{
    TEpisodeMissionDialog dialog(parent);
    // The result holds its own copy of the name, since the dialog dies on return; a cancelled
    // dialog gives an empty optional.
    return dialog.Execute() ? std::optional(dialog.ChosenLevel()) : std::nullopt;
}

// The editor replaces the client, so the dialog has to be gone before it starts.
void ChooseLevelAndEdit(TWindow* client, HelpTopic helpTopic, bool isNew)
{
    const HelpTopicScope topic(helpTopic);
    if (const std::optional<std::string> level = ChooseLevel(client))
        MainFrame().StartEditor(*level, isNew);
}

} // namespace

TMainClient::TMainClient()
{
    // The handlers capture this object, so they may run only while it lives. When the editor ends,
    // the frame makes a new client, whose constructor registers them afresh.
    HandleCommand(Cmd::OpenPatchWad, [this] { CmOpenPatchWad(); });
    HandleCommand(Cmd::SaveObject, [this] { CmSaveObject(); });
    HandleCommand(Cmd::BuildMainWad, [this] { CmBuildMainWad(); });
    HandleCommand(Cmd::GroupWads, [this] { CmGroupWads(); });
    HandleCommand(Cmd::InsertRawFile, [this] { CmInsertRawFile(); });
    HandleCommand(Cmd::ExtractObject, [this] { CmExtractObject(); });
    HandleCommand(Cmd::ListWadFiles, [this] { CmListWadFiles(); });
    HandleCommand(Cmd::ListMasterDirectory, [this] { CmListMasterDirectory(); });
    HandleCommand(Cmd::EditLevel, [this] { CmEditLevel(); });
    HandleCommand(Cmd::CreateLevel, [this] { CmCreateLevel(); });
    HandleCommand(Cmd::DumpEntry, [this] { CmDumpEntry(); });
    HandleCommand(Cmd::ViewSprites, [this] { CmViewSprites(); });
    HandleCommand(Cmd::ViewWallTextures, [this] { CmViewWallTextures(); });
    HandleCommand(Cmd::ViewFloorTextures, [this] { CmViewFloorTextures(); });
    HandleCommand(Cmd::Exit, [this] { CmExit(); });
    HandleCommand(Cmd::HelpMainMenu, [this] { CmHelpMainMenu(); });
}

void TMainClient::CmEditLevel()
{
    // StartEditor may have replaced this client by the time the call returns, so no member may be
    // used after it.
    ChooseLevelAndEdit(this, HelpTopic::EditLevel, false);
}

void TMainClient::CmCreateLevel()
{
    ChooseLevelAndEdit(this, HelpTopic::CreateLevel, true);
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
