// What the dialogs of the whole program share, and the two plain dialogs of start-up.
#pragma once

#include "platform/dialog.h"

#include <cstdint>
#include <string_view>

namespace varlow {

// Over the middle of the parent's client area, and inside the screen.
void CenterWindowOnParent(TWindow& window);

// The base of every dialog. An override of SetupWindow calls this one last, when the dialog has its final size.
class TCenterDialog : public TDialog {
public:
    using TDialog::TDialog;

protected:
    void SetupWindow() override;
};

void ShowWelcomeReminder();
void ShowCommandLineHelp();

// Keeps the user out of the main window while it lives.
class MainWindowLock {
public:
    MainWindowLock();
    ~MainWindowLock();
    MainWindowLock(const MainWindowLock&) = delete;
    MainWindowLock& operator=(const MainWindowLock&) = delete;

private:
    bool WasEnabled;
};

// "Working...": on the screen, with the main window disabled, for as long as it lives.
class TWorkDialog final : public TCenterDialog {
public:
    TWorkDialog();

    // Shows the message and an empty gauge, which will be full at `rangeMax`.
    void BeginPhase(std::string_view message, std::int64_t rangeMax);
    void SetProgress(std::int64_t value);

    // Set by the Cancel button, which is heard only when the operation calls TimeSlice. The operation may clear it.
    bool Cancelled = false;

private:
    void CmCancel() override;

    MainWindowLock Lock;
    std::int64_t RangeMax = 100;
};

} // namespace varlow
