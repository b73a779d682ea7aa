// The one description of every option, from which the defaults, the configuration file and the command line all work.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace varlow {

struct BooleanOption {
    bool* variable;
    bool initial;
};

struct IntegerOption {
    int* variable;
    int initial;
};

struct StringOption {
    std::string* variable;
    std::string_view initial;
};

// Adds one text to a list.
struct AppendOption {
    std::vector<std::string>* variable;
};

// Adds any number of texts to a list.
struct ListOption {
    std::vector<std::string>* variable;
};

using OptionKind = std::variant<BooleanOption, IntegerOption, StringOption, AppendOption, ListOption>;

// A name or text that an option lacks is empty.
struct OptionEntry {
    std::string_view shortName;
    std::string_view longName; // also the key in the configuration file
    OptionKind kind;
    std::string_view text; // the status when a boolean is switched on, or what the status calls any other option
    std::string_view offText;
};

extern const std::span<const OptionEntry> OptionTable;

} // namespace varlow
