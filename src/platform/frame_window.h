// The main window: a menu bar, bars and one client. It routes every command to the client first, then to itself, then
// to the application. A command that nobody handles is disabled.
#pragma once

#include "platform/bitmap.h"
#include "platform/window.h"

#include <memory>
#include <optional>
#include <span>

namespace varlow {

enum class InputKind { MouseMove, Other };
enum class PopupAlign { TopLeft, Centre };

class TFrameWindow : public TWindow {
public:
    explicit TFrameWindow(std::string_view title);
    ~TFrameWindow() override;

    // Also the icon of the program's other windows.
    void SetIcon(Xpm picture);

    // Destroys the previous client. A command handler of that client may call this as its last act.
    void SetClient(std::unique_ptr<TWindow> client);
    TWindow* Client() const { return ClientWindow.get(); }

    void AssignMenu(const Menu& menu, std::span<const Accelerator> accelerators);
    void ReplacePopup(int position, const MenuItem& popup);
    // Returns at once; the chosen command is routed like any other.
    void TrackPopupMenu(const Menu& popup, Point screenPoint, PopupAlign align);

    CommandState QueryCommand(CommandId command, std::string_view menuText = {}) const;
    // Does nothing when the command is disabled, while another one runs, or under a modal window.
    void SendCommand(CommandId command);
    // The same from the message loop. Menus and buttons give their commands so, since a command may destroy them.
    void PostCommand(CommandId command);

    // Asks TApplication::CanClose once the current handler has returned.
    void PostCloseRequest();

    // A disabled frame gets no keys, no mouse and no close requests.
    void EnableWindow(bool enable);
    bool IsEnabled() const;

protected:
    // For the destructor of a frame whose client relies on it to the end.
    void DestroyClient() { ClientWindow.reset(); }

    // Runs once, when the application has made this its main window.
    virtual void SetupWindow() {}
    virtual void EvActivate(bool /*active*/) {}
    // Sees input for the frame and all inside it first. True drops it.
    virtual bool PreProcessMsg(InputKind /*kind*/) { return false; }
    // A menu item with this command is highlighted; none for a popup's title and when the menu closes.
    virtual void EvMenuSelect(std::optional<CommandId> /*command*/) {}

private:
    friend class FrameWidget;
    friend class TApplication;

    void Open();
    void RunUntilClosed();

    std::unique_ptr<TWindow> ClientWindow;
};

// A window with nothing in it.
class TPlainWindow : public TWindow {
public:
    TPlainWindow();
};

} // namespace varlow
