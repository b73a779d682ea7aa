#include "platform/application.h"

#include "platform/qt/native.h"
#include "platform/system.h"

#include <QApplication>
#include <QKeyEvent>

#include <array>

namespace varlow {
namespace {

TApplication* TheApplication = nullptr;

// A key passes through a QWindow exactly once, before it starts its way through the widgets.
class HookFilter : public QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        return isKey && receiver->isWindowType() && CallKeyboardHooks(static_cast<QKeyEvent&>(*event));
    }
};

} // namespace

struct WindowSystem::State {
    // Qt is not shown the real command line, from which it would take options of its own.
    std::string name = "varlow";
    int argc = 1;
    std::array<char*, 2> argv{name.data(), nullptr};
    QApplication application{argc, argv.data()};
    HookFilter hookFilter;
};

WindowSystem::WindowSystem() : Connection(std::make_unique<State>())
{
    QApplication::setQuitOnLastWindowClosed(false);
    Connection->application.installEventFilter(&Connection->hookFilter);
    Set3DLook(true);
}

WindowSystem::~WindowSystem() = default;

TApplication::TApplication()
{
    TheApplication = this;
}

TApplication::~TApplication()
{
    Frame.reset();
    TheApplication = nullptr;
}

void TApplication::InitInstance()
{
    Frame = InitMainWindow();
    Frame->Open();
}

int TApplication::Run()
{
    InitInstance();
    Frame->RunUntilClosed();
    return 0;
}

TApplication* Application()
{
    return TheApplication;
}

TFrameWindow* MainWindow()
{
    return TheApplication ? TheApplication->Frame.get() : nullptr;
}

void ProcessPendingMessages()
{
    if (qApp)
        QCoreApplication::processEvents();
}

void SystemBeep()
{
    if (qApp)
        QApplication::beep();
}

WaitCursor::WaitCursor()
{
    if (qApp)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    if (qApp)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace varlow

#ifdef __SANITIZE_ADDRESS__
// Two libraries under Qt upset the leak check. D-Bus loses a buffer when it looks for a session bus where none runs.
// Fontconfig links its blocks by offsets, so that those still in use at an early exit seem lost.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)
#endif
