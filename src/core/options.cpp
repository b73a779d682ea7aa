/*
 * Reads settings from the configuration file and then from the command line, and writes them
 * through the option table into the Opt variables. Both paths look up an entry and end in Switch
 * for a boolean or Assign for the other kinds, which also report the change as status text. The
 * file knows options by their long names and stops the program at a bad line; the command line
 * takes either name and goes on after a bad argument. ParseStartupOptions runs both and then
 * brings the build priority and the grid size into range.
 */
#include "core/options.h"

#include "core/dialog_support.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/option_table.h"
#include "core/shutdown.h"
#include "platform/files.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace varlow {

namespace {

using Arguments = std::span<const std::string>;

constexpr int HelpExitCode = 1;
constexpr int MaxBuildPriority = 1000;
constexpr int FinestGrid = 8;
constexpr int CoarsestGrid = 256;
constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words)
{
    return std::ranges::any_of(words, [&](std::string_view word) { return EqualIgnoringCase(text, word); });
}

template <class Kind>
bool IsOfKind(const OptionEntry& option)
{
    return std::holds_alternative<Kind>(option.kind);
}

void Switch(const OptionEntry& option, bool on)
{
    *std::get<BooleanOption>(option.kind).variable = on;
    if (const std::string_view status = on ? option.text : option.offText; !status.empty())
        SetStatusText("%s", status);
}

// For every kind but the boolean. A list gets one more text.
void Assign(const OptionEntry& option, std::string value)
{
    // The text is read as decimal and kept to 16 bits, so 70000 is stored, and reported, as 4464.
    // Text without a number gives 0.
    if (const auto* integer = std::get_if<IntegerOption>(&option.kind)) {
        *integer->variable = static_cast<std::int16_t>(std::strtol(value.c_str(), nullptr, 10));
        value = std::to_string(*integer->variable);
    } else if (const auto* string = std::get_if<StringOption>(&option.kind)) {
        *string->variable = value;
    } else if (const auto* append = std::get_if<AppendOption>(&option.kind)) {
        append->variable->push_back(value);
    } else {
        std::get<ListOption>(option.kind).variable->push_back(value);
    }
    if (!option.text.empty())
        SetStatusText("%s: %s", option.text, value);
}

std::string_view SkipWhiteSpace(std::string_view text)
{
    // Text of nothing but white space gives npos, which min turns into the end of the text.
    return text.substr(std::min(text.find_first_not_of(WhiteSpace), text.size()));
}

// A line break ends a read, and so does this many characters of a longer line: the rest is read as a line of its own.
constexpr std::int64_t MaxConfigRead = 1023;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Reads from the offset, and moves it past what was read. Nothing at the end of the file.
std::optional<std::string> ReadConfigLine(const InputFile& file, std::int64_t& offset)
{
    std::array<std::uint8_t, MaxConfigRead> buffer{};
    // Reads ahead as far as the buffer allows, but the offset later moves only past the line
    // break, so the next call reads the remainder again.
    const auto piece = std::span(buffer).first(std::clamp<std::int64_t>(file.Size() - offset, 0, MaxConfigRead));
    if (piece.empty() || !file.ReadAt(offset, piece))
        return std::nullopt;
    const auto lineBreak = std::ranges::find(piece, '\n');
    std::string line(piece.begin(), lineBreak == piece.end() ? lineBreak : lineBreak + 1);
    offset += std::ssize(line);
    return line;
}

struct Setting {
    std::string key;
    std::string value;
};

Setting SplitConfigLine(std::string_view line, const std::string& fileName)
{
    line = SkipWhiteSpace(line);
    // npos is the largest value, so min picks whichever comes first and is npos only if both are
    // absent. `main = a.wad` gives the key `main` and the value `a.wad`; white space behind a
    // value stays in it.
    const std::size_t keyEnd = std::min(line.find_first_of(WhiteSpace), line.find('='));
    if (keyEnd == std::string_view::npos)
        FatalError(NamesFiles, "invalid line in %s (ends prematurely)", fileName);
    const std::string_view rest = SkipWhiteSpace(line.substr(keyEnd));
    if (!rest.starts_with('='))
        FatalError(NamesFiles, "invalid line in %s (no '=')", fileName);
    return {std::string(line.substr(0, keyEnd)), std::string(SkipWhiteSpace(rest.substr(1)))};
}

void ApplySetting(const Setting& setting, const std::string& fileName)
{
    const auto option = std::ranges::find_if(
        OptionTable, [&](const OptionEntry& entry) { return EqualIgnoringCase(entry.longName, setting.key); });
    if (option == OptionTable.end())
        FatalError(NamesFiles, "Invalid option in %s: \"%s\"", fileName, setting.key);

    if (IsOfKind<BooleanOption>(*option)) {
        const bool on = IsOneOf(setting.value, {"yes", "true", "on", "1"});
        if (!on && !IsOneOf(setting.value, {"no", "false", "off", "0"}))
            FatalError("Invalid value for option %s: \"%s\"", setting.key, setting.value);
        Switch(*option, on);
    } else if (IsOfKind<ListOption>(*option)) {
        // `file = a.wad b.wad` adds two texts, while `pwad` goes to the branch below and keeps its
        // value whole, spaces included.
        std::istringstream words(setting.value);
        for (std::string word; words >> word;)
            Assign(*option, word);
    } else {
        Assign(*option, setting.value);
    }
}

bool LooksLikeOption(std::string_view argument)
{
    return argument.starts_with('-') || argument.starts_with('+');
}

const OptionEntry* FindCommandLineOption(std::string_view name)
{
    const auto option = std::ranges::find_if(OptionTable, [&](const OptionEntry& entry) {
        return IsOneOf(name, {entry.shortName, entry.longName});
    });
    // A lone '-' leaves an empty name, which would otherwise match the first row without a short
    // name.
    return name.empty() || option == OptionTable.end() ? nullptr : &*option;
}

// The reference is to the caller's string, not to the span, so it stays valid when the span moves
// on.
const std::string& TakeFirst(Arguments& arguments)
{
    const std::string& first = arguments.front();
    arguments = arguments.subspan(1);
    return first;
}

// Takes the option's values off the arguments that follow it.
void ApplyArgument(const OptionEntry& option, const std::string& argument, Arguments& following)
{
    if (IsOfKind<BooleanOption>(option)) {
        // `-infobar` switches on and `+infobar` switches off; for the other kinds the sign makes
        // no difference.
        Switch(option, argument.starts_with('-'));
    } else if (following.empty()) {
        if (IsOfKind<StringOption>(option))
            ShowNotification("missing argument after \"%s\"", argument);
        else
            ShowNotification("Missing argument after \"%s\"", argument);
    } else if (IsOfKind<ListOption>(option)) {
        // Stops at the next option, so `-file a.wad b.wad -e` takes two texts.
        while (!following.empty() && !LooksLikeOption(following.front()))
            Assign(option, TakeFirst(following));
    } else {
        // Takes the next argument whatever it begins with, so that `-floorheight -16` works.
        Assign(option, TakeFirst(following));
    }
}

int ReducedGridSize(int size)
{
    // Rounds down to a power of two from 8 to 256: 100 gives 64 and 300 gives 256. Anything below
    // 8, negative numbers too, gives 0.
    return size < FinestGrid ? 0 : static_cast<int>(std::bit_floor<unsigned>(std::min(size, CoarsestGrid)));
}

} // namespace

void ParseStartupOptions(std::span<const std::string> arguments)
{
    // The file's name is needed before the command line is parsed. If the option is absent or is
    // the last argument, the distance is 0 or 1 and the name already set stays.
    if (const auto config = std::ranges::find(arguments, "-config"); arguments.end() - config > 1)
        OptConfigFile = *std::next(config);
    // A copy, because the file may itself set this option.
    ReadConfigFile(std::string(OptConfigFile));
    // Comes second so that it overrides the file. Lists are not replaced but grow, so patch files
    // from both remain.
    ParseCommandLine(arguments);

    OptBuildPriority = std::clamp(OptBuildPriority, 0, MaxBuildPriority);
    OptGridSize = ReducedGridSize(OptGridSize);
    WriteLog(": Welcome to Varlow!\n");
}

void ReadConfigFile(const std::string& fileName)
{
    // Only a regular file ends: a device such as /dev/zero would be read for ever, and a pipe would wait.
    const std::optional<InputFile> file = InputFile::Open(fileName);
    if (!file)
        return ShowNotification(NamesFiles, "Configuration file not found (%s)", fileName);

    // The offset equals the line's length only after the first read, which is why the byte-order
    // mark is sought just there.
    for (std::int64_t offset = 0; std::optional<std::string> line = ReadConfigLine(*file, offset);) {
        // Editors that write UTF-8 often begin the file with a byte-order mark.
        if (offset == std::ssize(*line) && line->starts_with(ByteOrderMark))
            line->erase(0, ByteOrderMark.size());
        // The line break counts, so this is an empty line, or a last one such as the end-of-file mark of DOS editors.
        const bool isShort = line->size() < 2;
        if (line->ends_with('\n'))
            line->pop_back();
        if (line->ends_with('\r'))
            line->pop_back();
        // '#' marks a comment only as the first character.
        if (!isShort && !line->empty() && !line->starts_with('#'))
            ApplySetting(SplitConfigLine(*line, fileName), fileName);
    }
}

void ParseCommandLine(std::span<const std::string> arguments)
{
    while (!arguments.empty()) {
        const std::string& argument = TakeFirst(arguments);
        if (!LooksLikeOption(argument)) {
            ShowNotification("Options must start with '-' or '+'");
        } else if (IsOneOf(argument, {"-?", "-h", "-help"})) {
            ShowCommandLineHelp();
            ShutdownCleanup();
            std::exit(HelpExitCode);
        } else if (const OptionEntry* option = FindCommandLineOption(argument.substr(1))) {
            ApplyArgument(*option, argument, arguments);
        } else {
            ShowNotification("Invalid argument: \"%s\"", argument);
        }
    }
}

} // namespace varlow
