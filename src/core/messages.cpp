/*
 * Shows messages in boxes or as status text, cut by characters rather than bytes unless the whole
 * text is asked for. A fatal error also beeps, writes the log and ends the program. The status
 * text, the function that displays it and the time of the last message dispatch are kept here
 * between calls.
 */
#include "core/messages.h"

#include "core/log.h"
#include "core/options.h"
#include "core/shutdown.h"
#include "platform/message_box.h"
#include "platform/system.h"

#include <cstdlib>
#include <utility>

namespace varlow {

namespace {

constexpr int FatalExitCode = 5;
constexpr int SavedStatusLength = 79;

std::string StatusText;
std::function<void(std::string_view)> StatusDisplay;
std::uint32_t LastMessagePumpTime = 0;

std::string CutMessage(std::string_view text, detail::Length length = detail::Length::Cut)
{
    return std::string(length == detail::Length::Whole ? text : FirstCharacters(text, MaxMessageLength));
}

} // namespace

void detail::FatalError(std::string_view text, Length length)
{
    PlayBeep();
    PlayBeep();
    // Logs the text uncut, and before ShutdownCleanup, which ends the log.
    LogFatalError(text);
    ShowMessageBox({"Varlow error", CutMessage(text, length), BoxIcon::Stop, BoxButtons::Ok});
    ShutdownCleanup();
    std::exit(FatalExitCode);
}

void detail::ShowNotification(std::string_view text, Length length)
{
    ShowMessageBox({"Notification message", CutMessage(text, length), BoxIcon::Information, BoxButtons::Ok});
}

bool detail::AskYesNo(std::string_view text)
{
    return ShowMessageBox({"Confirmation", CutMessage(text), BoxIcon::Question, BoxButtons::YesNo}) == Answer::Yes;
}

void detail::SetStatusText(std::string_view text)
{
    StatusText = CutMessage(text);
    if (StatusDisplay)
        StatusDisplay(StatusText);
}

std::string GetStatusText()
{
    return std::string(FirstCharacters(StatusText, SavedStatusLength));
}

void SetStatusDisplay(std::function<void(std::string_view)> display)
{
    StatusDisplay = std::move(display);
    // The new display is not told that the text is now empty.
    StatusText.clear();
}

void PlayBeep()
{
    if (!OptQuieter)
        SystemBeep();
}

void TimeSlice()
{
    if (OptBuildPriority <= 0 || std::cmp_less(TickCount() - LastMessagePumpTime, OptBuildPriority))
        return;
    ProcessPendingMessages();
    // Read again after the dispatch, so the time that the handlers took does not count towards the
    // next interval.
    LastMessagePumpTime = TickCount();
}

} // namespace varlow
