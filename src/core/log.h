// VARLOW.LOG, which is written only in debug mode.
#pragma once

#include "core/text.h"

#include <string_view>

namespace varlow {

namespace detail {
void WriteLog(std::string_view text, bool dated);
}

// A format that begins with ':' opens a block, and is preceded by the date and time.
template <class... Args>
void WriteLog(FormatFor<Args...> format, const Args&... args)
{
    detail::WriteLog(Format<Args...>(format, args...), format.Text.starts_with(':'));
}

// Adds the error to a log that is already open.
void LogFatalError(std::string_view text);
// Writes the last line, unless that is what was written last, and closes the log.
void EndLog();
void CloseLog();

} // namespace varlow
