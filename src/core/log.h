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

void CloseLog();

} // namespace varlow
