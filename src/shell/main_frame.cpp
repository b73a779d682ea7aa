/*
 * Switches the window between main menu and level editor, keeping menu, accelerators, tool buttons
 * and client in step. StartEditor and EndEditor do the switching, and Editor() tells the state
 * from the client's real type, so there is no flag to keep up to date. Status texts go through
 * ShowStatus, which the constructor also lends to SetStatusDisplay until the destructor withdraws
 * it. A timer started in SetupWindow refreshes the free-memory figure.
 */
#include "shell/main_frame.h"

#include "core/memory.h"
#include "core/messages.h"
#include "core/options.h"
#include "editor/editor_client.h"
#include "platform/message_box.h"
#include "resources/artwork.h"
#include "resources/editor_menu.h"
#include "resources/hints.h"
#include "resources/main_menu.h"
#include "resources/tool_bars.h"
#include "shell/main_client.h"
#include "shell/varlow_app.h"

namespace varlow {
namespace {

constexpr std::chrono::milliseconds FreeMemoryPeriod{2500};
constexpr int FreeMemoryGadgetWidth = 12;
constexpr int ViewGadgetWidth = 13;

void Report3DControlsMissing()
{
    ShowMessageBox({"Varlow: 3D Controls library load error",
                    "Can't load 3D controls Dynamic Library.\n\n"
                    "This version of Varlow is the Win16 version. If you want 3D controls: you must have the "
                    "'CTL3DV2.DLL' file if your path (preferably in the 'windows\\system' directory).\n\n"
                    "If you are under Windows NT, the system directory is "
                    "'%SystemRoot%\\<NT_Directory_name>\\system',\n"
                    "Example:\tc:\\winnt35\\system\n\n"
                    "If you don't want 3D controls, use the '3DControls' configuration option (see help file)",
                    BoxIcon::Information});
}

} // namespace

TMainFrame::TMainFrame(std::string_view title) : TFrameWindow(title)
{
    SetIcon(ApplicationIcon);
    SetClient(std::make_unique<TMainClient>());
    SwitchMenu(MainMenu, MainAccelerators);
    BuildMainToolBar();

    // The gadgets are added in the order of the Gadget enum, FreeMemoryGadget and then ViewGadget,
    // because ShowStatus addresses them by those values.
    StatusBar.AddGadget(FreeMemoryGadgetWidth);
    StatusBar.AddGadget(ViewGadgetWidth);
    SetStatusDisplay([this](std::string_view text) { ShowStatus(MessageGadget, text); });
}

TMainFrame::~TMainFrame()
{
    // The client goes first, while the bars it may still report to exist; they are members and are
    // destroyed only after this body.
    DestroyClient();
    // The display function captures this frame, so it must be withdrawn before the status bar is
    // gone.
    SetStatusDisplay(nullptr);
}

void TMainFrame::SetupWindow()
{
    FreeMemTimer.StartRepeating(FreeMemoryPeriod);
}

void TMainFrame::EvActivate(bool active)
{
    FrameActive = active;
    // An inactive frame does not follow the pointer, so nothing else would end the hint.
    if (!active)
        ToolBar.ForgetPointer();
}

bool TMainFrame::PreProcessMsg(InputKind kind)
{
    // True holds back pointer moves while the frame is inactive; other kinds of input pass.
    return kind == InputKind::MouseMove && !FrameActive;
}

void TMainFrame::EvMenuSelect(std::optional<CommandId> command)
{
    // Without a command the empty text brings the window's title back.
    StatusBar.SetHintText(command ? HintText(*command) : "", HintSource::MenuItem);
}

void TMainFrame::StartEditor(std::string_view levelName, bool isNew)
{
    // Nothing is opened while an editor is already there. The level is opened before any menu or
    // bar changes, so a failure leaves the main menu untouched.
    std::unique_ptr<EditedLevel> level = Editor() ? nullptr : EditedLevel::Open(levelName, isNew);
    if (!level)
        return;
    SwitchMenu(EditorMenu, EditorAccelerators);
    BuildEditorToolBar();
    StatusBar.Show(OptInfoBar);
    SetClient(std::make_unique<TEditorClient>(*this, std::move(level)));
}

bool TMainFrame::EndEditor()
{
    if (!Editor())
        return true;
    // This is asked before anything is taken down, so a refusal leaves the editor as it was.
    if (!Editor()->QuerySaveOnClose())
        return false;
    SetClient(std::make_unique<TMainClient>());
    SwitchMenu(MainMenu, MainAccelerators);
    BuildMainToolBar();
    // Both bars can have been hidden during editing, so they are shown again, and the texts left
    // by the editor are cleared.
    ToolBar.Show();
    StatusBar.Show();
    SetStatusText("");
    SetViewStatus("");
    return true;
}

TEditorClient* TMainFrame::Editor() const
{
    return dynamic_cast<TEditorClient*>(Client());
}

void TMainFrame::SwitchMenu(const Menu& menu, std::span<const Accelerator> accelerators)
{
    // A hint for an item of the old menu could otherwise stay in the title.
    StatusBar.EndHint();
    AssignMenu(menu, accelerators);
}

void TMainFrame::BuildMainToolBar()
{
    ToolBar.SetButtons(MainToolBar);
}

void TMainFrame::BuildEditorToolBar()
{
    ToolBar.SetButtons(EditorToolBar);
}

void TMainFrame::ToggleToolBar()
{
    ToolBar.Show(!ToolBarVisible());
}

void TMainFrame::ToggleStatusBar()
{
    StatusBar.Show(!StatusBarVisible());
}

void TMainFrame::ShowStatus(Gadget gadget, std::string_view text)
{
    StatusBar.SetGadgetText(gadget, text);
    // This is the paced form: a text set 10 ms after a forced paint is stored, but not painted at
    // once, as 33 ms must have passed.
    StatusBar.UpdateWindow();
}

void TMainFrame::SetViewStatus(std::string_view text)
{
    ShowStatus(ViewGadget, text);
}

void TMainFrame::UpdateFreeMemory()
{
    // The division rounds down: 2097151 bytes give 2047.
    const auto kilobytes = static_cast<std::int64_t>(GetAvailableMemory() / 1024);
    ShowStatus(FreeMemoryGadget, Format("Free mem: %sKb", FormatThousands(kilobytes)));
}

void TMainFrame::ShowHelpTopic(HelpTopic topic)
{
    VarlowApp::Instance().ShowHelp(HelpCommand::Context, topic);
}

void TMainFrame::Enable3DControls(bool on)
{
    // Only a failure to turn the look on is reported; one to turn it off is passed over.
    if (!Set3DLook(on) && on)
        Report3DControlsMissing();
}

TMainFrame& MainFrame()
{
    // Call this only while the main window exists. One of another type makes the cast throw
    // std::bad_cast.
    return dynamic_cast<TMainFrame&>(*MainWindow());
}

} // namespace varlow
