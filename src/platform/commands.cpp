/*
 * Registers handlers by command number and finds them again.
 */
#include "platform/commands.h"

namespace varlow {

const CommandTarget::Handler* CommandTarget::FindHandler(CommandId command) const
{
    const auto found = Handlers.find(command);
    // Map nodes stay put, so the pointer survives later registrations.
    return found == Handlers.end() ? nullptr : &found->second;
}

void CommandTarget::HandleCommand(CommandId command, std::function<void()> execute, Enabler enabler)
{
    // Registering a number again replaces both functions.
    Handlers[command] = {std::move(execute), std::move(enabler)};
}

} // namespace varlow
