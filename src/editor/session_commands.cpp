// The commands about the editing session as a whole: saving and leaving, the modes, and the ways to menus and help.
#include "dialogs/preferences_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "edit/map_view.h"
#include "editor/edit_modes.h"
#include "editor/editor_client.h"

namespace varlow {

void TEditorClient::CmSave()
{
    const HelpTopicScope topic(HelpTopic::Save);
    Saver.SaveLevel();
    UpdateEditorStatus();
}

void TEditorClient::CmSaveAs()
{
    const HelpTopicScope topic(HelpTopic::SaveAs);
    Saver.SaveLevelAs();
    UpdateEditorStatus();
}

void TEditorClient::CmQuit()
{
    Host.Frame().PostCloseRequest();
}

bool TEditorClient::QuerySaveOnClose()
{
    const HelpTopicScope topic(HelpTopic::UnsavedChanges);
    return IsIdle() && Saver.OfferToSave();
}

void TEditorClient::CmPreferences()
{
    const HelpTopicScope topic(HelpTopic::Preferences);
    TPreferencesDialog(this, Host).Execute();
    UpdateEditorStatus();
}

void TEditorClient::CmStatistics()
{
    const HelpTopicScope topic(HelpTopic::Statistics);
    TStatisticsDialog(this).Execute();
}

// Unlike the next and the previous mode, one that is chosen directly does not take the selection along.
void TEditorClient::CmMode(ObjectKind mode)
{
    ClearSelection(Selected);
    SetEditMode(mode);
}

void TEditorClient::CmNextMode()
{
    SetEditMode(InfoOf(EditMode, 1).kind);
}

void TEditorClient::CmPrevMode()
{
    SetEditMode(InfoOf(EditMode, -1).kind);
}

void TEditorClient::CmPopupMiscMenu()
{
    TrackPopupAtCenter(InfoOf(EditMode).menus->barPopup.items);
}

void TEditorClient::CmPopupInsertMenu()
{
    TrackPopupAtCenter(InsertObjectMenu);
}

void TEditorClient::CmPopupCheckMenu()
{
    TrackPopupAtCenter(CheckMenu);
}

void TEditorClient::TrackPopupAtCenter(const Menu& popup)
{
    const Point centre = ClientToScreen({ClientPixelCentreX(), ClientPixelCentreY()});
    Host.Frame().TrackPopupMenu(popup, centre, PopupAlign::Centre);
}

void TEditorClient::CmHelpEditor()
{
    Host.ShowHelpTopic(HelpTopic::LevelEditor);
}

void TEditorClient::CmHelpKeyboard()
{
    Host.ShowHelpTopic(HelpTopic::Keyboard);
}

void TEditorClient::CmHelpMouse()
{
    Host.ShowHelpTopic(HelpTopic::Mouse);
}

} // namespace varlow
