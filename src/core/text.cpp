/*
 * Builds text from printf-like formats, and offers helpers for case and for counting characters.
 * FormatArguments copies the plain parts and, for each conversion, lets TakeConversion read the
 * flags, width and letter and Converted turn the next argument into padded text. Characters are
 * counted as UTF-8, so widths and cuts do not go by bytes, while case changes touch only the ASCII
 * letters.
 */
#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace varlow {

namespace {

char UpperCase(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

char LowerCase(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

// Every byte but the continuation bytes of UTF-8.
bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

struct Conversion {
    bool leftAligned = false;
    bool zeroPadded = false;
    bool showsPlus = false;
    int width = 0;
    char letter = 0;
};

// Takes what follows a '%' off the format.
Conversion TakeConversion(std::string_view& format)
{
    // Flags end at the first character that is not one, so the 0 in `%10d` belongs to the width,
    // while `%08lX` gives zero padding, width 8 and the letter X.
    const std::string_view flags = format.substr(0, format.find_first_not_of("+-0"));
    const auto has = [&](char flag) { return flags.find(flag) != std::string_view::npos; };
    const std::size_t letterAt = format.find_first_not_of("+-0123456789l");

    Conversion conversion{has('-'), has('0'), has('+'), 0, format[letterAt]};
    // Without digits the width stays 0. An `l` ends the number and is otherwise ignored.
    std::from_chars(format.data() + flags.size(), format.data() + letterAt, conversion.width);
    format.remove_prefix(letterAt + 1);
    return conversion;
}

std::string UnsignedDigits(std::int64_t value, int base)
{
    // A negative int shows as its 32 bits.
    const bool isNegativeInt = value < 0 && value >= std::numeric_limits<std::int32_t>::min();
    // -1 gives 4294967295, or ffffffff in base 16. A negative value below the range of an int
    // shows all 64 bits.
    const std::uint64_t bits = isNegativeInt ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
    // Twenty digits hold the largest value in base 10; a smaller base could need more.
    std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), bits, base).ptr};
}

std::string NumberText(const Conversion& conversion, std::int64_t value)
{
    switch (conversion.letter) {
    case 'c':
        return {static_cast<char>(value)};
    case 'u':
        return UnsignedDigits(value, 10);
    case 'x':
        return UnsignedDigits(value, 16);
    case 'X':
        return ToUpper(UnsignedDigits(value, 16));
    default:
        // Also serves a number that is given to `%s`.
        return (conversion.showsPlus && value >= 0 ? "+" : "") + std::to_string(value);
    }
}

std::string Converted(const Conversion& conversion, const detail::FormatArgument& argument)
{
    const auto* number = std::get_if<std::int64_t>(&argument);
    std::string text = number ? NumberText(conversion, *number) : std::string(std::get<std::string_view>(argument));

    const auto padding = conversion.width - std::ranges::count_if(text, StartsCharacter);
    if (padding <= 0)
        return text;
    // Left alignment wins over zeros, and zeros go behind a sign: `%05d` turns -42 into -0042.
    if (conversion.leftAligned)
        text.append(padding, ' ');
    else if (conversion.zeroPadded && number)
        text.insert(text.starts_with('-') || text.starts_with('+') ? 1 : 0, padding, '0');
    else
        text.insert(0, padding, ' ');
    return text;
}

} // namespace

std::string detail::FormatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    std::string text;
    const FormatArgument* next = arguments.begin();
    for (std::size_t percent = format.find('%'); percent != std::string_view::npos; percent = format.find('%')) {
        text += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        const Conversion conversion = TakeConversion(format);
        // `%%` uses up no argument, so `%d%%` with 50 gives 50%. Each other conversion needs one.
        text += conversion.letter == '%' ? "%" : Converted(conversion, *next++);
    }
    text += format;
    return text;
}

std::string FormatThousands(std::int64_t value)
{
    constexpr int Thousand = 1000;
    if (value / Thousand == 0)
        return std::to_string(value);
    // The sign comes from the leading group alone, and later groups keep their zeros: -1234007
    // gives -1.234.007.
    return Format("%s.%03d", FormatThousands(value / Thousand), std::abs(value % Thousand));
}

std::string_view FirstCharacters(std::string_view text, int count)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only first bytes count down, so the cut falls in front of a whole character and never
        // inside one.
        if (StartsCharacter(text[at]) && count-- <= 0)
            return text.substr(0, at);
    }
    return text;
}

std::string ToUpper(std::string_view text)
{
    std::string changed(text);
    std::ranges::transform(changed, changed.begin(), UpperCase);
    return changed;
}

std::string ToLower(std::string_view text)
{
    std::string changed(text);
    std::ranges::transform(changed, changed.begin(), LowerCase);
    return changed;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, UpperCase, UpperCase);
}

} // namespace varlow
