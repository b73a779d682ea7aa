// How the editing operations address the user. The editor may repaint while a box is up, so whoever calls these has
// left every reference in the level valid.
#pragma once

#include "core/messages.h"
#include "core/options.h"

namespace varlow {

template <class... Args>
void Refuse(FormatFor<Args...> format, const Args&... args)
{
    PlayBeep();
    ShowNotification<Args...>(format, args...);
}

// An expert is not asked, and counts as having said Yes.
inline bool Confirm(std::string_view question)
{
    return OptExpert || AskYesNo("%s", question);
}

} // namespace varlow
