// Telling the user: message boxes, the status text, the beep, and the end of the program after a fatal error.
// A message is cut at 255 characters, unless it names files: then their paths and the system's reason are shown whole.
#pragma once

#include "core/text.h"
#include "platform/application.h"

#include <functional>
#include <string>
#include <string_view>

namespace varlow {

inline constexpr int MaxMessageLength = 255;

// Comes first among the arguments of a message that names files.
struct NamesFilesTag {
    explicit NamesFilesTag() = default;
};
inline constexpr NamesFilesTag NamesFiles{};

namespace detail {
enum class Length { Cut, Whole };
[[noreturn]] void FatalError(std::string_view text, Length length = Length::Cut);
void ShowNotification(std::string_view text, Length length = Length::Cut);
bool AskYesNo(std::string_view text);
void SetStatusText(std::string_view text);
} // namespace detail

// Shows the text, runs ShutdownCleanup and exits with code 5. The stack is not unwound.
template <class... Args>
[[noreturn]] void FatalError(FormatFor<Args...> format, const Args&... args)
{
    detail::FatalError(Format<Args...>(format, args...));
}

template <class... Args>
[[noreturn]] void FatalError(NamesFilesTag, FormatFor<Args...> format, const Args&... args)
{
    detail::FatalError(Format<Args...>(format, args...), detail::Length::Whole);
}

template <class... Args>
void ShowNotification(FormatFor<Args...> format, const Args&... args)
{
    detail::ShowNotification(Format<Args...>(format, args...));
}

template <class... Args>
void ShowNotification(NamesFilesTag, FormatFor<Args...> format, const Args&... args)
{
    detail::ShowNotification(Format<Args...>(format, args...), detail::Length::Whole);
}

template <class... Args>
bool AskYesNo(FormatFor<Args...> format, const Args&... args)
{
    return detail::AskYesNo(Format<Args...>(format, args...));
}

template <class... Args>
void SetStatusText(FormatFor<Args...> format, const Args&... args)
{
    detail::SetStatusText(Format<Args...>(format, args...));
}

// Its first 79 characters.
std::string GetStatusText();
// Names the function that shows each new status text, or none, and empties the text.
void SetStatusDisplay(std::function<void(std::string_view)> display);

void PlayBeep();

// Shows the hourglass while it lives, and then puts back the status text that it found.
class LongOperation {
public:
    LongOperation() = default;
    ~LongOperation() { detail::SetStatusText(SavedStatus); }
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

private:
    WaitCursor Hourglass;
    std::string SavedStatus = GetStatusText();
};

// A check point of a long operation: dispatches the pending messages if OptBuildPriority says that it is time.
void TimeSlice();

} // namespace varlow
