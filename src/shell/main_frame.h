// The program's main window: menu bar, tool bar, status bar, and one client, which is either the main menu's or the
// level editor.
#pragma once

#include "editor/editor_host.h"
#include "platform/frame_window.h"
#include "platform/timer.h"
#include "shell/tip_bars.h"
#include "shell/tool_tip.h"

#include <span>
#include <string_view>

namespace varlow {

class TEditorClient;

class TMainFrame final : public TFrameWindow, public EditorHost {
public:
    enum Gadget { MessageGadget, FreeMemoryGadget, ViewGadget };

    explicit TMainFrame(std::string_view title);
    ~TMainFrame() override;

    // A level that cannot be loaded is reported, and the main menu stays.
    void StartEditor(std::string_view levelName, bool isNew);
    // False when the editor stays open.
    bool EndEditor();
    // Null in the main menu.
    TEditorClient* Editor() const;

    TFrameWindow& Frame() override { return *this; }
    void ToggleToolBar() override;
    void ToggleStatusBar() override;
    bool ToolBarVisible() const override { return ToolBar.IsVisible(); }
    bool StatusBarVisible() const override { return StatusBar.IsVisible(); }
    void SetViewStatus(std::string_view text) override;
    void UpdateFreeMemory() override;
    void ShowHelpTopic(HelpTopic topic) override;
    void Enable3DControls(bool on) override;

    std::string GadgetText(Gadget gadget) const { return StatusBar.GadgetText(gadget); }

private:
    void SetupWindow() override;
    void EvActivate(bool active) override;
    bool PreProcessMsg(InputKind kind) override;
    void EvMenuSelect(std::optional<CommandId> command) override;

    void SwitchMenu(const Menu& menu, std::span<const Accelerator> accelerators);
    void BuildMainToolBar();
    void BuildEditorToolBar();
    void ShowStatus(Gadget gadget, std::string_view text);

    TToolTip ToolTip;
    TTipStatusBar StatusBar{*this, ToolTip};
    TTipControlBar ToolBar{*this, StatusBar, ToolTip};
    Timer FreeMemTimer{[this] { UpdateFreeMemory(); }};
    bool FrameActive = false;
};

// The application's main window.
TMainFrame& MainFrame();

} // namespace varlow
