/*
 * Places dialogs over their parent, locks the main window and shows the progress of long work. A
 * TWorkDialog takes its lock before it creates its window; an operation then calls BeginPhase to
 * set the range by which SetProgress divides.
 */
#include "core/dialog_support.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "resources/startup_dialogs.h"
#include "resources/work_dialog.h"

#include <algorithm>

namespace varlow {

namespace {

constexpr int FullGauge = 100;

// One axis of a rectangle.
struct Extent {
    int from;
    int to;
};

// The desktop's far edge is applied last and so wins over the other limits. With a length of 300,
// a parent from 500 to 640 and a desktop from 0 to 640, the centred 420 is raised to 500 and then
// cut to 340.
int CentredStart(int length, Extent parent, Extent desktop)
{
    const int centred = parent.from + (parent.to - parent.from) / 2 - length / 2;
    return std::min(std::max({centred, parent.from, desktop.from}), desktop.to - length);
}

} // namespace

void CenterWindowOnParent(TWindow& window)
{
    const TWindow* parent = window.Parent() ? window.Parent() : MainWindow();
    const Rect desktop = parent ? parent->DesktopRect() : window.DesktopRect();
    const Rect area = parent ? Rect::At(parent->ClientToScreen({}), parent->ClientSize()) : desktop;
    const Rect own = window.WindowRect();
    window.MoveTo({CentredStart(own.Width(), {area.left, area.right}, {desktop.left, desktop.right}),
                   CentredStart(own.Height(), {area.top, area.bottom}, {desktop.top, desktop.bottom})});
}

void TCenterDialog::SetupWindow()
{
    CenterWindowOnParent(*this);
}

void ShowWelcomeReminder()
{
    TCenterDialog(MainWindow(), WelcomeReminderTemplate).Execute();
}

void ShowCommandLineHelp()
{
    TCenterDialog(MainWindow(), CommandLineHelpTemplate).Execute();
}

// Of nested locks only the outermost finds the window enabled, so only that one enables it again.
MainWindowLock::MainWindowLock() : WasEnabled(MainWindow() && MainWindow()->IsEnabled())
{
    if (WasEnabled)
        MainWindow()->EnableWindow(false);
}

MainWindowLock::~MainWindowLock()
{
    if (WasEnabled)
        MainWindow()->EnableWindow(true);
}

TWorkDialog::TWorkDialog() : TCenterDialog(MainWindow(), WorkTemplate)
{
    Create();
}

void TWorkDialog::BeginPhase(std::string_view message, std::int64_t rangeMax)
{
    TStatic(*this, Work::Message).SetText(message);
    RangeMax = rangeMax;
    SetProgress(0);
}

void TWorkDialog::SetProgress(std::int64_t value)
{
    // A range of 0 shows as full, which also avoids dividing by zero; 50 of 200 gives 25.
    TGauge(*this, Work::Progress)
        .SetPercent(RangeMax == 0 ? FullGauge : static_cast<int>(value * FullGauge / RangeMax));
    UpdateWindow();
}

void TWorkDialog::CmCancel()
{
    Cancelled = true;
}

} // namespace varlow
