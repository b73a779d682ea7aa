// Formatting and comparing texts. Texts are UTF-8; only ASCII letters have a case.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace varlow {

// A printf-style format for these arguments: %s takes a text, %d %u %x %X %c a whole number of any type, with the usual
// flags, width and 'l'. Only a constant converts to it, so a text from a file or from the user is never a format, and
// a format that does not fit its arguments does not compile.
template <class... Args>
class CheckedFormat {
public:
    consteval CheckedFormat(const char* format) : Text(format)
    {
        constexpr std::array<bool, sizeof...(Args)> isNumber{std::is_integral_v<Args>...};
        std::size_t used = 0;
        for (std::size_t at = Text.find('%'); at != std::string_view::npos; at = Text.find('%', at + 1)) {
            at = Text.find_first_not_of("+-0123456789l", at + 1);
            if (Text.at(at) != '%' && isNumber.at(used++) == (Text.at(at) == 's'))
                throw "an argument does not fit its conversion";
        }
        if (used != isNumber.size())
            throw "more arguments than conversions";
    }

    std::string_view Text;
};
template <class... Args>
using FormatFor = CheckedFormat<std::type_identity_t<Args>...>;

namespace detail {

using FormatArgument = std::variant<std::int64_t, std::string_view>;
std::string FormatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

template <class Value>
FormatArgument ToFormatArgument(const Value& value)
{
    if constexpr (std::is_integral_v<Value>)
        return static_cast<std::int64_t>(value);
    else
        return std::string_view(value);
}

} // namespace detail

template <class... Args>
std::string Format(FormatFor<Args...> format, const Args&... args)
{
    return detail::FormatArguments(format.Text, {detail::ToFormatArgument(args)...});
}

// 1234567 gives "1.234.567".
std::string FormatThousands(std::int64_t value);

// At most so many characters, never cut inside one.
std::string_view FirstCharacters(std::string_view text, int count);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

} // namespace varlow
