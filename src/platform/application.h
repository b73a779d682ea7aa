// The connection to the window system, the application object and the message loop.
#pragma once

#include "platform/commands.h"
#include "platform/frame_window.h"

#include <memory>

namespace varlow {

// Must outlive every window. Without one, MainWindow is null and only files, clocks and redirected message boxes work.
class WindowSystem {
public:
    WindowSystem();
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

private:
    struct State;
    std::unique_ptr<State> Connection;
};

// There is at most one. It is the last to be offered a command.
class TApplication : public CommandTarget {
public:
    TApplication();
    ~TApplication() override;

    // InitInstance, then the message loop until the main window has closed. Returns the exit code.
    int Run();
    // Makes the main window with InitMainWindow and puts it on the screen.
    virtual void InitInstance();
    // Asked at every close request of the main window.
    virtual bool CanClose() { return true; }

protected:
    virtual std::unique_ptr<TFrameWindow> InitMainWindow() = 0;

private:
    friend TFrameWindow* MainWindow();
    std::unique_ptr<TFrameWindow> Frame;
};

TApplication* Application();
TFrameWindow* MainWindow();

// Dispatches every queued message.
void ProcessPendingMessages();

// Raised or flat controls in all windows. False when the raised look is not available.
bool Set3DLook(bool raised);

// Shows the hourglass while it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace varlow
