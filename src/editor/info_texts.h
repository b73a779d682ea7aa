// What the information windows say about an object, or about NoObject.
#pragma once

#include "core/colours.h"
#include "core/level.h"
#include "platform/device_context.h"

#include <string>
#include <vector>

namespace varlow {

struct InfoLine {
    std::string text;
    Colour colour = Colour::LightBlue;
    TextAlign align = TextAlign::Left;
    bool operator==(const InfoLine&) const = default;
};
using InfoLines = std::vector<InfoLine>;

InfoLines DescribeThing(int number);
InfoLines DescribeVertex(int number);
InfoLines DescribeLineDef(int number);
InfoLines DescribeSideDef(int lineDef, Side side);
InfoLines DescribeSector(int number);

} // namespace varlow
