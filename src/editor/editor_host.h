// What the editor window needs from the frame around it.
#pragma once

#include "dialogs/preferences_host.h"
#include "platform/frame_window.h"
#include "resources/help_topics.h"

#include <string_view>

namespace varlow {

class EditorHost : public PreferencesHost {
public:
    virtual TFrameWindow& Frame() = 0;

    virtual void ToggleToolBar() = 0;
    virtual bool ToolBarVisible() const = 0;
    virtual bool StatusBarVisible() const = 0;
    // The status bar's gadget for the scale and the grid.
    virtual void SetViewStatus(std::string_view text) = 0;
    virtual void UpdateFreeMemory() = 0;

    virtual void ShowHelpTopic(HelpTopic topic) = 0;
};

} // namespace varlow
