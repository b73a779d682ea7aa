// Commands and the ways of giving them. A menu item, an accelerator and a tool-bar button carry only a number, and all
// of them end in the handler that a CommandTarget has registered for it.
#pragma once

#include "platform/input.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace varlow {

using CommandId = int;

// '&' marks the mnemonic of a text and a tab starts its shortcut column.
struct MenuItem {
    MenuItem() = default; // a separator
    MenuItem(CommandId id, std::string_view label) : command(id), text(label) {}
    MenuItem(std::string_view title, std::vector<MenuItem> popupItems) : text(title), items(std::move(popupItems)) {}

    CommandId command = 0;
    std::string_view text;
    std::vector<MenuItem> items;
};
using Menu = std::vector<MenuItem>;

// Matches either a key with exactly these modifiers, or a character as typed (there only Alt counts).
struct Accelerator {
    CommandId command = 0;
    Key key = Key::Other;
    char character = 0;
    Modifiers modifiers;
};

// How a command shows in menus and on the tool bar. It is asked for whenever a menu opens or the program is idle.
struct CommandState {
    bool enabled = true;
    bool checked = false;
    std::string text; // comes in as the menu item's own text
};

using Enabler = std::function<void(CommandState&)>;

class CommandTarget {
public:
    struct Handler {
        std::function<void()> execute;
        Enabler enabler;
    };

    virtual ~CommandTarget() = default;
    const Handler* FindHandler(CommandId command) const;

protected:
    void HandleCommand(CommandId command, std::function<void()> execute, Enabler enabler = {});

private:
    std::map<CommandId, Handler> Handlers;
};

} // namespace varlow
