// The name of a lump, a texture or a flat, as files store it.
#pragma once

#include "core/text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace varlow {

// Eight bytes, padded with zeros and not terminated when full. == compares all eight, also any litter behind the first
// zero, which a name read from a file keeps; Is compares the text.
struct Name8 {
    static constexpr std::size_t Length = 8;

    constexpr Name8() = default;
    // Takes the first eight characters.
    constexpr explicit Name8(std::string_view text)
    {
        std::copy_n(text.begin(), std::min(text.size(), Length), bytes.begin());
    }

    constexpr std::string_view Text() const { return {bytes.begin(), std::find(bytes.begin(), bytes.end(), '\0')}; }
    // Both look at no more than eight characters of `text`.
    constexpr bool Is(std::string_view text) const { return Text() == text.substr(0, Length); }
    bool IsIgnoringCase(std::string_view text) const { return EqualIgnoringCase(Text(), text.substr(0, Length)); }

    bool operator==(const Name8&) const = default;

    std::array<char, Length> bytes{};
};

inline constexpr std::string_view NoTexture = "-";

} // namespace varlow
