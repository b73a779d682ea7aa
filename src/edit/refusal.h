// How an editing operation tells the user that it will not do what was asked.
#pragma once

#include "core/messages.h"

namespace varlow {

template <class... Args>
void Refuse(FormatFor<Args...> format, const Args&... args)
{
    PlayBeep();
    ShowNotification<Args...>(format, args...);
}

} // namespace varlow
